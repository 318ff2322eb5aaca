// The controller of one block-puzzle game: the board, the tray of three pieces, clearing,
// score, the moves check and the game over hand-over. One object of each block scene
// ("Block_8_8", "Block_10_10", "Block_12_12") carries it for the life of the scene.
//
// Coordinates are world units of one board cell: cell (x, y) is centred on the world point
// (x, y); the tray lies below the board. Depths: a placed piece 0.5, a dragged piece -1,
// removal effects -1, congratulations -0.9.
//
// The operations are spread over files by concern: board and set-up (block_in_game.cpp), the
// placement of a released piece (placement.cpp), row and column clearing (line_clearing.cpp),
// colour groups (match3_clearing.cpp), score and game over (score_and_game_over.cpp), the tray
// (tray.cpp), the screen layout (game/layout/block_layout.cpp). The board itself is a Board
// (game/board/board.h). The moves check and the colour-group scan read the board through a
// snapshot taken for each check (board_snapshot.h); the moves check counts with piece_places.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/object_tree.h"
#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/text_label.h"
#include "game/board/board.h"
#include "game/layout/made_layout.h"
#include "game/layout/screen_band.h"
#include "game/statistics/game_tally.h"

namespace game {

class AdController;
class GameMode;
class SoundController;
struct KeptBlockGame;

class BlockInGame : public engine::Component {
 public:
  // --- collaborators, found when the object is created ------------------------------------
  engine::Ref<AdController> adController;        // the banner and the full-screen advert
  engine::Ref<GameMode> gameMode;                // the mode flags' component
  engine::Ref<SoundController> soundController;  // the sound effects

  // --- the board ---------------------------------------------------------------------------
  // grid[x][y]: the board cell object there, or null when the cell is empty; 8, 10 or 12 cells
  // square by the board flag, made at set-up.
  Board grid;

  engine::Ref<engine::TextLabel> scoreHud;    // shows score
  engine::Ref<engine::TextLabel> hiScoreHud;  // shows the mode's stored best, read once at start
  int score = 0;                              // points of this game
  int scoreAdd = 0;                           // points per cell of the colour-group removal under way
  const int scoreForMinoLand = 15;            // points for every placement
  const int scoreForOneMino_01 = 15, scoreForOneMino_02 = 20, scoreForOneMino_03 = 30,
            scoreForOneMino_04 = 45;          // points per removed cell of a group, by its size
  const int scoreOneLine = 100, scoreTwoLine = 400, scoreThreeLine = 700, scoreFourLine = 1000,
            scoreFiveLine = 1500, scoreSixLine = 2500;  // points for one to six lines of a placement
  int numberOfRowsThisTurn = 0;  // rows plus columns completed by the current placement
  GameTally tally;               // lines or groups cleared and time played, for the statistics

  // --- the tray ------------------------------------------------------------------------------
  engine::ObjectRef SpawnTetromino_01, SpawnTetromino_02, SpawnTetromino_03;  // the latest deal
  engine::ObjectRef tetromino_Spawn_gr;  // parent of the tray pieces
  engine::ObjectRef tetromino_Pole_gr;   // parent of the board cells ("Pole": the playing field)
  engine::Vec2 SpawnTetrominoPosition_01, SpawnTetrominoPosition_02,
      SpawnTetrominoPosition_03;         // the tray's three slots, world units
  engine::Vec3 SpawnTetrominoScale;      // a tray piece's scale (a placed piece has scale 1)
  float reposition_delta = 0;            // half a tray cell: the shift that centres a piece on its slot
  int movesCount = 1;                    // places where the tray pieces fit, from the last moves check
  // Removals counted by the line sweeps ("Del": delete), one count shared by all of them: each
  // sweep sets it to 0 as it starts and adds 1 after each removal's wait; above 0, a sweep is
  // under way.
  int DelCount = 0;
  int globalX = 0;                       // the tray count: pieces of the deal not yet placed (3 after a deal)
  int minoSpritePool_DecreaseCount = 0;  // colours at the end of the pool that Match3 leaves out
  int N1 = 0, N2 = 0, N3 = 0;            // the quarter turns (0 to 3) drawn for the deal's slots 1, 2 and 3

  engine::ObjectRef b_soundOn, b_soundOff;     // the sound switch's faces; one of the two is shown
  engine::TemplateRef particleEffect;          // the burst made where a cell is removed
  int spriteIndex = 0;                         // the colour index drawn last
  std::vector<engine::Sprite> minoSpritePool;  // cell picture by colour index (0 is never dealt)
  std::vector<engine::Color> ParticleColors;   // removal-effect colour by colour index

  bool IsFullRowAtBool = false;     // a scan found a full row since the last moves check
  bool IsFullStolbAtBool = false;   // a scan found a full column ("Stolb") since the last moves check
  bool IsFindWhatToDelete = false;  // a colour-group removal is under way
  int sweepsUnderWay = 0;           // the row and column sweeps that have not yet ended
  bool BlockInGame_bool = true;     // the game is running; false from game over on
  bool NewHiScoreSignBool = true;   // the new-best sign may still be shown in this game
  bool Global_Pause = false;        // the system has paused the app
  std::string playerPrefs_HiScore_String;  // the stored key of this mode's best score

  engine::ObjectRef pozdr_NewBestScore;  // the new-best sign ("pozdr": a congratulation)
  engine::TemplateRef particle_pozdr;    // the sparkle under a congratulation for two lines or more
  engine::ObjectRef zaglushka_For_UI;    // the cover ("zaglushka") over the buttons, shown when no piece fits
  engine::ObjectRef gameover_blackFade;  // the fade before the game over screen

  // --- screen layout ---------------------------------------------------------------------------
  engine::Ref<engine::Camera> mainCamera;
  float screenWidth = 0, screenHeight = 0, aspectRatio = 0;  // as the layout pass measured them
  engine::ObjectRef scoreUI_gr, top_button_gr;  // placed in their parents' units
  engine::ObjectRef bottom_gr;                  // the tray's panel, placed in world units
  engine::Vec3 tempPos_scoreUI_gr, tempPos_top_button_gr, tempPos_bottom_gr;  // what the pass wrote last
  engine::Vec3 tempScale_scoreUI_gr, tempScale_top_button_gr;

  // --- lifecycle -------------------------------------------------------------------------------
  void awake() override;
  void start() override;
  // Counts the time played while the game runs and the app is not paused.
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;
  // Lays the scene out again, from its made layout, for the screen's new shape; the pieces
  // waiting in the tray move with their slots. Nothing of the game changes.
  void onScreenSizeChanged(engine::Vec2 size) override;

  // --- board queries ---------------------------------------------------------------------------
  int gridWidth() const { return grid.width(); }    // columns
  int gridHeight() const { return grid.height(); }  // rows
  // Each coordinate to the nearest integer, an exact half to the even one.
  static engine::Vec2 Round(engine::Vec2 pos) { return Board::Round(pos); }
  bool CheckIsInsideGrid(engine::Vec2 pos) const { return grid.inside(pos); }
  // The board cell at a position, or null where the cell is empty or the position lies outside
  // the span of the cells' centres (off the board).
  engine::GameObject* GetTransformAtGridPosition(engine::Vec2 pos) const;
  // False off the board; on it, whether the cell is empty.
  bool GridIsEmpty(int x, int y) const { return grid.empty(x, y); }
  // Whether every mino of the piece, rounded to its cell, lies on an empty cell of the board.
  bool CheckIsValidPosition(const engine::GameObject& piece) const;

  // --- placement ----------------------------------------------------------------------------------
  // The board's part of a turn, for a tray piece released where it fits: the snap; then the
  // colour-group scan (Match3), or the row and column scans, the move sound and the moves check
  // when no line is full, the score and the congratulation (plain); then a new deal once the
  // tray is empty. The piece's object is destroyed: its board cells take its place.
  void Place(engine::GameObject& piece);
  // Snaps the piece to the cells and writes its minos into the board as board cells.
  void MathfRoundPosition(engine::GameObject& piece);
  // Shows the congratulation ("Pozdravlenie") for the lines this placement completed, by the
  // snapped piece.
  void PozdravlenieShow(const engine::GameObject& piece);

  // --- row and column clearing -------------------------------------------------------------------
  // Whether every cell of row y (column x) holds a board cell; nothing is counted.
  bool RowComplete(int y) const;
  bool ColumnComplete(int x) const;
  // Scans every row; when any is full, scans the columns (DeleteStolb) and starts their sweeps,
  // then the full rows' sweeps: every line is found on the board as the placement left it.
  void DeleteRow();
  // Whether row y is full; a full one is counted and flagged.
  bool IsFullRowAt(int y);
  // Scans every column ("Stolb") and starts a sweep for each full one.
  void DeleteStolb();
  // Whether column x is full; a full one is counted and flagged.
  bool IsFullStolbAt(int x);
  // The timed sweeps of row y and of column x, one cell every 0.03 seconds.
  engine::Task DeleteMinoAtRowDelay(int y);
  engine::Task DeleteMinoAtStolbDelay(int x);
  // The removal effect of the board cell at (x, y), made while the cell is still there.
  void ParticleSpawn(int x, int y);

  // --- Match3 group clearing ---------------------------------------------------------------------
  // Finds every side-connected group of three or more cells of one colour, on a snapshot of
  // the board, and starts their removal; or scores a placement that formed none.
  void FindWhatToDelete();
  struct ColourGroups {
    // The cells of every group, in the order the removal takes them (top row first, each group
    // grown from its first cell down, up, right, left); the landing preview shows the same.
    std::vector<engine::ObjectRef> cells;
    int count = 0;  // the groups
  };
  ColourGroups CellsInColourGroups() const;
  engine::Task DeleteAllMinosInGroup_Coroutine(std::vector<engine::ObjectRef> deleteGroup);
  void DeleteMino(engine::GameObject& mino);

  // --- score, moves check and game over ----------------------------------------------------------
  void UpdateScore();
  engine::Task ScoreScale();
  void ShowNewHiScoreSign();
  engine::Task StartNewHiScoreSign();
  engine::Task CheckSpawnInstances_Coroutine();
  void CheckIsGameOver();
  engine::Task GameOver_Coroutine();
  engine::Task LoadGameOverFade();
  engine::Task LoadGameOverScene();

  // --- a kept game ------------------------------------------------------------------------------
  // Whether the game stands still: running, with no line or group clearing under way.
  bool StandsStill() const;
  // Keeps the game in its mode's slot, when it stands still (otherwise the slot holds it as it
  // last stood still).
  void KeepGame();
  // At the start: continues the kept game the main menu chose (the run state's continueMode),
  // when it is this mode's; false when there is none, or when its record cannot be continued
  // here (then it is dropped, with a message naming its slot), and a new game is dealt.
  bool ContinueKeptGame();

  // --- the tray -------------------------------------------------------------------------------
  // Deals three new pieces once the tray count has reached 0.
  void ReSpawnNextTetromino();
  // Lowers the tray count, globalX, by one: a piece has been placed.
  void globalXSum();
  engine::Task Check_For_Error_Minos_Coroutine();
  // The key of the next piece to deal, or "" when the flags select no table.
  std::string GetRandomTetromino();
  void GetRandomMinoForTetromino(engine::GameObject& tetromino);

 private:
  // A tray slot: the member that holds its piece, its place and the turns drawn for it.
  struct TraySlot {
    engine::ObjectRef& piece;
    engine::Vec2 position;
    int turns;
  };
  std::array<TraySlot, 3> TraySlots();
  engine::ObjectRef MakeTrayPiece(const std::string& key, const TraySlot& slot);
  // Renames, places, scales and readies the pieces just made in the tray's slots.
  void ArrangeTray();
  void ContinueOnBoard(const KeptBlockGame& kept);

  void ChooseAndSetGlobalGameMode();
  void AssignStartGameAttributes();
  void CheckSoundOnStart();
  void ChangeResolution();
  // What the layout pass changes, as the scene made it: recorded before its first run.
  void RecordMadeLayout();
  // The board's own tray slots, where the layout pass leaves them to the board (standard and
  // wide screens).
  void AssignBoardTraySlots();
  // Each tray piece's place in its slot, for slots that moved: a waiting piece goes there, a
  // dragged one goes back there if it is dropped where it does not fit.
  void FollowTraySlots();
  engine::Task LoadBannerBlock();
  engine::Task ShowBannerBlock();

  void SpawnNextTetromino();
  void randomRotation();
  void RenameSpawnInstances();
  void RePositionSpawnInstance(engine::GameObject& SpawnTetromino);
  void ReScaleSpawnInstances();
  void RotationEachMinoInTetrominoSpawnGr();
  void EnableComponentsInTetrominoSpawnGr();
  engine::Task MemoryCleanUp();
  engine::Task InstatiatePrefabsInStart();

  // Sweeps one line: `cells` in visiting order, each tested as many times as the line has cells,
  // so that a cell a placement fills again during one of the sweep's waits goes too.
  engine::Task sweepLine(std::vector<engine::Vec2> cells);
  // Whether the layout pass wrote narrow-screen tray slots (below a ratio of 0.55).
  bool narrowScreen() const { return ScreenBandOf(aspectRatio) <= ScreenBand::Tall; }

  MadeLayout madeLayout_;  // the groups and camera as the scene made them
  engine::Vec2 madeTraySlots_[3];
};

}  // namespace game
