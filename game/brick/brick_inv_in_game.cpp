// The brick game's board, its set-up and the speed levels.
#include "game/brick/brick_inv_in_game.h"

#include <string>

#include "engine/engine.h"
#include "game/ads/ad_controller.h"
#include "game/game_over/game_over_hand_over.h"
#include "game/modes/game_mode.h"
#include "game/modes/settings_keys.h"
#include "game/pieces/deal_tables.h"
#include "game/pieces/mino_colouring.h"
#include "game/sound/sound_buttons.h"
#include "game/sound/sound_controller.h"
#include "game/modes/run_state.h"
#include "game/pieces/deal_random.h"
#include "game/daily/daily_game.h"

namespace game {

namespace {

// Seconds between two timer steps by speed level 1..10. Match3 slows less at the top levels:
// its rising cells take their own time after every landing.
constexpr int kLevels = BrickInvInGame::kTopSpeedLevel;
constexpr float kPlainFallSpeed[kLevels] = {1.0f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.23f, 0.17f, 0.13f};
constexpr float kMatch3FallSpeed[kLevels] = {1.0f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f};

}  // namespace

void BrickInvInGame::awake() {
  adController = world().findObjectOfType<AdController>();
  gameMode = world().findObjectOfType<GameMode>();
  soundController = world().findObjectOfType<SoundController>();
  if (gameMode) {
    gameMode->Set_BrickInv_Game_Global_State();
    gameMode->Check_Error_Game_Mode_Classic_Easy_Hard();
  }
  StartDailyDeal(engine());
  madeLayout_.record(mainCamera, {scoreUI_gr, b_sound_gr, b_pause_gr, bottom_gr});
  ChangeResolution();
}

void BrickInvInGame::start() {
  AssignStartGameAttributes();
  brickInvInGame_bool = true;
  CheckSoundOnStart();
  if (!ContinueKeptGame()) startSequence(SpawnNextTetromino());
  if (zaglushka_For_UI) zaglushka_For_UI->setActive(false);
  startSequence(InstatiatePrefabsInStart());
}

void BrickInvInGame::AssignStartGameAttributes() {
  const RunState& run = runState(engine());
  grid = Board(kGridWidth, kGridHeight);
  score = 0;
  scoreCount = 0;
  if (scoreHud) scoreHud->text = std::to_string(score);
  speed = 1;
  AssignSpeedAttributes();
  if (run.Global_Match3_Bool) {
    playerPrefs_HiScore_String = keys::kBrickInv_12_18_Match3_HiScore;
    // Tested in this order, so a later true flag wins.
    if (run.Global_Classic_Bool) minoSpritePool_DecreaseCount = 4;
    if (run.Global_Easy_Bool) minoSpritePool_DecreaseCount = 4;
    if (run.Global_Hard_Bool) minoSpritePool_DecreaseCount = 3;
  } else {
    playerPrefs_HiScore_String = keys::kBrickInv_12_18_HiScore;
  }
  if (hiScoreHud) hiScoreHud->text = std::to_string(engine().settings().getInt(playerPrefs_HiScore_String));
  // A daily game is a game of its own: it never reaches for the mode's best.
  NewHiScoreSignBool = !DailyGameInPlay(engine());
  ClearFinalScore(engine());
}

void BrickInvInGame::CheckSoundOnStart() { ShowSoundButtonFace(runState(engine()).isSound, b_soundOn, b_soundOff); }

engine::GameObject* BrickInvInGame::GetTransformAtGridPosition(engine::Vec2 pos) const {
  if (pos.y < 0) return nullptr;
  // Truncated: callers ask only on the board; a position past it holds nothing rather than
  // reading outside the array.
  return grid.at(static_cast<int>(pos.x), static_cast<int>(pos.y));
}

bool BrickInvInGame::WithinBorders(engine::Vec3 target) const {
  return target.x > -1 && target.x < float(gridWidth()) && target.y > -1 && target.y < float(gridHeight());
}

// Neither this nor GridAdd checks bounds, so callers must pass a cell on the board. Only the entry
// is emptied; the object is not destroyed here.
void BrickInvInGame::GridClear(float x, float y) {
  grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = {};
}

void BrickInvInGame::GridAdd(float x, float y, engine::GameObject& mino) {
  grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = mino.ref();
}

void BrickInvInGame::UpdateGrid(engine::GameObject& tetromino) {
  for (int y = 0; y < gridHeight(); ++y)
    for (int x = 0; x < gridWidth(); ++x) {
      engine::ObjectRef& entry = grid[static_cast<size_t>(x)][static_cast<size_t>(y)];
      if (entry && entry->parent() == &tetromino) entry = {};
    }
  for (engine::GameObject* mino : tetromino.children()) {
    engine::Vec2 cell = Round(mino->position().xy());
    // A cell below the entry row is not on the board yet; the moves enter only valid places.
    if (cell.y >= 0 && CheckIsInsideGrid(cell)) GridAdd(cell.x, cell.y, *mino);
  }
}

void BrickInvInGame::AssignSpeedAttributes() {
  if (speed < 1 || speed > kTopSpeedLevel) return;
  const float* table = runState(engine()).Global_Match3_Bool ? kMatch3FallSpeed : kPlainFallSpeed;
  fallSpeed = table[speed - 1];
}

// Climbs at most one level a call, however many points have gathered.
void BrickInvInGame::Update_Level_Speed() {
  if (scoreCount < scoreCountMax) return;
  speed += 1;
  if (speed > kTopSpeedLevel) speed = 1;
  AssignSpeedAttributes();
  // The surplus carries over: 5200 points at a threshold of 5000 leave 200 toward the next level.
  scoreCount -= scoreCountMax;
}

std::string BrickInvInGame::GetRandomTetromino() { return ChooseBrickPieceKey(engine()); }

void BrickInvInGame::GetRandomMinoForTetromino(engine::GameObject& tetromino) {
  spriteIndex = ColourPieceMinos(tetromino, minoSpritePool, minoSpritePool_DecreaseCount, PieceRandom(engine()));
}

}  // namespace game
