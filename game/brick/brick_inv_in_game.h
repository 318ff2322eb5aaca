// The controller of one brick game ("BrickInv_12_18"): a board 12 cells wide and 18 high, one
// piece at a time entering at the bottom and travelling up, settled cells piling from the top
// row down, full rows clearing and a new line fed in at the top after every fifth landing
// without a clear (plain), or the cells rising and groups of four or more of one colour
// clearing (Match3), the speed levels, pause, score and the game over hand-over.
//
// Coordinates are world units of one cell: cell (x, y) is centred on the world point (x, y);
// x = 0 is the left column, y = 0 the entry row at the bottom, y = 17 the top row.
//
// The operations are spread over files by concern: board, set-up and speed (brick_inv_in_game.cpp),
// rows and the line feed (rows_and_line_feed.cpp), the Match3 rise and colour groups
// (match3_rising.cpp), pause, score and game over
// (pause_and_game_over.cpp), the preview and the spawn (spawn.cpp), the game kept and continued
// (keeping.cpp), the screen layout (game/layout/brick_layout.cpp).
#pragma once

#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/text_label.h"
#include "game/board/board.h"
#include "game/layout/made_layout.h"
#include "game/statistics/game_tally.h"

namespace game {

class AdController;
class GameMode;
class SoundController;
struct KeptBrickGame;

class BrickInvInGame : public engine::Component {
 public:
  static constexpr int kGridWidth = 12, kGridHeight = 18;  // the board's columns and rows
  static constexpr int kTopSpeedLevel = 10;                // speed levels run from 1 to this
  static constexpr int kLandingsPerLineFeed = 5;           // landings without a clear that bring a line

  // --- collaborators, found when the object is created ------------------------------------
  engine::Ref<AdController> adController;        // the full-screen advert at game over
  engine::Ref<GameMode> gameMode;                // the mode flags' component
  engine::Ref<SoundController> soundController;  // the sound effects

  // --- the board ---------------------------------------------------------------------------
  // grid[x][y]: the cell object there (a cell of the piece in play or a settled cell), or null;
  // 12 columns by 18 rows, made at set-up.
  Board grid;

  // --- score and speed -----------------------------------------------------------------------
  engine::Ref<engine::TextLabel> scoreHud;    // shows score
  engine::Ref<engine::TextLabel> hiScoreHud;  // shows the mode's stored best, read once at start
  int score = 0;                              // points of this game
  int scoreAdd = 0;                           // points per cell of the colour-group removal under way
  int scoreCount = 0;                         // points gathered toward the next speed level
  int scoreCountMax = 5000;                   // points per speed level
  int speed = 1;                              // speed level, 1 to 10, then 1 again
  float fallSpeed = 1.0f;                     // seconds between two timer steps of the piece
  int scoreForOneMino_01 = 15, scoreForOneMino_02 = 20, scoreForOneMino_03 = 30,
      scoreForOneMino_04 = 45;  // points per removed cell of a colour group, by the pass's size
  int scoreOneLine = 100, scoreTwoLine = 400, scoreThreeLine = 700,
      scoreFourLine = 1000;      // points for one to four rows cleared by one landing
  int numberOfRowsThisTurn = 0;  // full rows found after the current landing
  GameTally tally;               // rows or groups cleared and time played, for the statistics

  // --- pieces ---------------------------------------------------------------------------------
  engine::ObjectRef previewTetromino;       // the next piece, shown in the preview
  engine::ObjectRef nextTetromino;          // the piece in play
  engine::ObjectRef addTetromino;           // the cell the line feed made last
  engine::ObjectRef tetromino_Preview_gr;   // parent of the preview piece
  engine::ObjectRef tetromino_Falling_gr;   // parent of the piece in play
  engine::ObjectRef tetromino_Pole_gr;      // the board group ("Pole": the field): parent of every settled cell
  engine::Vec2 previewTetrominoPosition{7.05f, 14.05f};  // where a preview piece is made
  engine::Vec2 spawnTetrominoPosition{5, 0};             // the entry cell, column 5 of row 0
  int tetrominoLandCount = 0;               // landings since the last row clear or line feed
  int minoSpritePool_DecreaseCount = 0;     // colours at the end of the pool that Match3 leaves out

  engine::ObjectRef b_pause, b_resume;      // the pause button and the resume button
  engine::ObjectRef b_soundOn, b_soundOff;  // the sound switch's faces; one of the two is shown
  engine::TemplateRef particleEffect;       // the burst made where a cell is removed
  int spriteIndex = 0;                      // the colour index drawn last
  std::vector<engine::Sprite> minoSpritePool;  // cell picture by colour index (0 is never dealt)
  std::vector<engine::Color> ParticleColors;   // removal-effect colour by colour index

  // --- the game's course ---------------------------------------------------------------------
  bool gameStarted = false;          // the first piece has been made
  bool brickInvInGame_bool = true;   // the game is running; false from game over on
  bool NewHiScoreSignBool = true;    // the new-best sign may still be shown in this game
  engine::ObjectRef pozdr_NewBestScore;  // the new-best sign ("pozdr": a congratulation)
  engine::ObjectRef zaglushka_For_UI;    // the cover ("zaglushka") over the controls, shown at game over
  engine::ObjectRef gameover_blackFade;  // the fade before the game over screen
  bool isPaused = false;             // the game is paused (only the resume button resumes it)
  bool Global_Pause = false;         // the system has paused the app
  std::string playerPrefs_HiScore_String;  // the stored key of this mode's best score

  // --- screen layout ---------------------------------------------------------------------------
  engine::Ref<engine::Camera> mainCamera;
  float screenWidth = 0, screenHeight = 0, aspectRatio = 0;  // as the layout pass measured them
  engine::ObjectRef scoreUI_gr, b_sound_gr, b_pause_gr;      // placed in their parents' units
  engine::ObjectRef bottom_gr;                                // the controls, placed in world units
  engine::Vec3 tempPos_scoreUI_gr, tempPos_b_sound_gr, tempPos_b_pause_gr,
      tempPos_bottom_gr;  // what the pass wrote last
  engine::Vec3 tempScale_scoreUI_gr, tempScale_b_sound_gr, tempScale_b_pause_gr;

  // --- lifecycle -------------------------------------------------------------------------------
  void awake() override;
  void start() override;
  // Counts the time played while the game runs (a paused game's time stands still).
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;
  // Lays the scene out again, from its made layout, for the screen's new shape; the board, the
  // piece and the preview keep their places, and nothing of the game changes.
  void onScreenSizeChanged(engine::Vec2 size) override;

  // --- board queries ---------------------------------------------------------------------------
  int gridWidth() const { return grid.width(); }    // columns
  int gridHeight() const { return grid.height(); }  // rows
  // Each coordinate to the nearest integer, an exact half to the even one.
  static engine::Vec2 Round(engine::Vec2 pos) { return Board::Round(pos); }
  bool CheckIsInsideGrid(engine::Vec2 pos) const { return grid.inside(pos); }
  // The cell at a position on the board, its coordinates truncated; null below row 0 (and
  // anywhere off the board).
  engine::GameObject* GetTransformAtGridPosition(engine::Vec2 pos) const;
  // Whether (x, y) lies on the board or just one cell short of it, z ignored.
  bool WithinBorders(engine::Vec3 target) const;
  // False off the board (outside counts as occupied); on it, whether the cell is empty.
  bool GridIsEmpty(int x, int y) const { return grid.empty(x, y); }
  void GridClear(float x, float y);
  void GridAdd(float x, float y, engine::GameObject& mino);
  // Re-enters the piece's cells into the board after it moved or turned.
  void UpdateGrid(engine::GameObject& tetromino);

  // --- speed -------------------------------------------------------------------------------------
  // fallSpeed by the speed level and the variant; a level outside 1..10 leaves it.
  void AssignSpeedAttributes();
  // One level up (10 is followed by 1) once scoreCount has reached scoreCountMax.
  void Update_Level_Speed();

  // --- rows and the line feed --------------------------------------------------------------------
  // A landed piece's minos become settled cells of the board, then the after-landing sequence
  // starts (the landing piece asks, a frame after it stopped).
  void Settle(const engine::GameObject& piece);
  // Starts the after-landing sequence.
  void CheckPoleAfterLanded();
  void DeleteRow();
  bool IsFullRowAt(int y);
  void DeleteMinoAt(int y);
  void MoveRowUp(int y);
  void MoveAllRowsUp(int y);
  void UpdateScore();
  void MoveAllRowsDown();
  void AddMinos_TopLine_RandomPositions();
  // The removal effect of the cell at (x, y), made while the cell is still there.
  void ParticleSpawn(int x, int y);

  // --- Match3: rising cells and colour groups ---------------------------------------------------
  // Starts the rise of every cell on the board, from the top row down, left to right.
  void DropAllMinosDown();
  bool AnyFallingMinos() const;
  // Removes and scores every group of four or more; true when anything was removed.
  bool FindWhatToDelete();
  void FindAndAddNeighbors(engine::GameObject& currentMino, std::vector<engine::ObjectRef>& currentMinoGroup);
  bool MinoColorMatches(int x, int y, engine::GameObject& mino) const;
  void DeleteAllMinosInGroup(const std::vector<engine::ObjectRef>& deleteGroup);
  void DeleteMino(engine::GameObject& mino);
  engine::Task CheckWhatToDo();
  engine::Task DelayDelete();
  engine::Task DelaySpawn();

  // --- pause, score display and game over ----------------------------------------------------------
  void PauseGame();
  void ResumeGame();
  engine::Task ScoreScale();
  void ShowNewHiScoreSign();
  engine::Task StartNewHiScoreSign();
  void GameOver();
  engine::Task GameOver_Coroutine();
  engine::Task LoadGameOverFade();
  engine::Task LoadGameOverScene();

  // --- a kept game ------------------------------------------------------------------------------
  // Whether the game stands still: running, its piece in play rising (its landing is not being
  // handled, no rise or clearing pass is under way, the next piece is in the "Next" box).
  bool StandsStill() const;
  // Keeps the game in its mode's slot, when it stands still (otherwise the slot holds it as it
  // last stood still).
  void KeepGame();
  // At the start: continues the kept game the main menu chose (the run state's continueMode),
  // paused, when it is this mode's; false when there is none, or when its record cannot be
  // continued (then it is dropped, with a message naming its slot), and a new game starts.
  bool ContinueKeptGame();

  // --- piece supply ---------------------------------------------------------------------------------
  // The key of the next piece from the difficulty's table, or "" when no difficulty is set.
  std::string GetRandomTetromino();
  void GetRandomMinoForTetromino(engine::GameObject& tetromino);
  engine::Task SpawnNextTetromino();

 private:
  void AssignStartGameAttributes();
  void CheckSoundOnStart();
  void ChangeResolution();
  engine::Task AfterLanding();
  MadeLayout madeLayout_;  // the groups and camera as the scene made them

  void RePositionSpawnTetromino(engine::GameObject& instant);
  void RePositionPreviewTetromino(engine::GameObject& instant);
  void ScaleDownPreviewTetromino();
  void ScaleUPPreviewTetromino();
  void MemoryCleanUp();
  engine::Task InstatiatePrefabsInStart();
  // A piece from the template `key` at the world point `at` under `group`, named as its template.
  engine::GameObject& MakeTetromino(const std::string& key, engine::GameObject* group, engine::Vec2 at);
  // Makes the next preview piece from the table, named, coloured, centred and scaled.
  void MakePreviewTetromino();
  // Centres and scales the new preview piece in the "Next" box.
  void ArrangePreviewTetromino();
  void ContinueOnBoard(const KeptBrickGame& kept);
  // Moves the cell at (x, y) by `rows` (its object and its place in the board).
  void MoveCell(int x, int y, int rows);
};

}  // namespace game
