// The block game's board, its set-up, the time played, and what it does on the system's pause
// and focus.
#include "game/block/block_in_game.h"

#include <string>

#include "engine/engine.h"
#include "game/ads/ad_controller.h"
#include "game/game_over/game_over_hand_over.h"
#include "game/modes/game_mode.h"
#include "game/modes/scene_names.h"
#include "game/modes/settings_keys.h"
#include "game/sound/sound_buttons.h"
#include "game/sound/sound_controller.h"
#include "game/modes/run_state.h"
#include "game/daily/daily_game.h"

namespace game {

namespace {

// The board sizes and where their tray sits, by board flag.
struct BoardSetUp {
  // Cells along each side, as the boards are square.
  int size;
  engine::Vec2 slot1, slot2, slot3;
  // Scale on all three axes; half of it becomes the centring shift, so 0.4 gives 0.2.
  float trayScale;
  const char* plainKey;
  const char* match3Key;
  // How many colours at the end of the pool Match3 leaves out: 3 on the largest board, 4 on the
  // others.
  int match3DecreaseCount;
};

constexpr BoardSetUp kBoard_8_8{8, {0.9f, -2.98f}, {3.5f, -2.98f}, {6.1f, -2.98f}, 0.4f,
                                keys::kBlock_8_8_HiScore, keys::kBlock_8_8_Match3_HiScore, 4};
constexpr BoardSetUp kBoard_10_10{10, {1.25f, -3.6f}, {4.5f, -3.6f}, {7.75f, -3.6f}, 0.5f,
                                  keys::kBlock_10_10_HiScore, keys::kBlock_10_10_Match3_HiScore, 4};
constexpr BoardSetUp kBoard_12_12{12, {1.6f, -4.22f}, {5.5f, -4.22f}, {9.4f, -4.22f}, 0.6f,
                                  keys::kBlock_12_12_HiScore, keys::kBlock_12_12_Match3_HiScore, 3};

const BoardSetUp* BoardSetUpOf(const RunState& run) {
  return run.Global_Block_8_8_Game_Bool     ? &kBoard_8_8
         : run.Global_Block_10_10_Game_Bool ? &kBoard_10_10
         : run.Global_Block_12_12_Game_Bool ? &kBoard_12_12
                                            : nullptr;
}

// Pause and focus leave the banner alone this soon after the scene was loaded.
constexpr double kBannerCalmSeconds = 1.1;

}  // namespace

void BlockInGame::awake() {
  adController = world().findObjectOfType<AdController>();
  gameMode = world().findObjectOfType<GameMode>();
  soundController = world().findObjectOfType<SoundController>();
  ChooseAndSetGlobalGameMode();
  if (gameMode) gameMode->Check_Error_Game_Mode_Classic_Easy_Hard();
  StartDailyDeal(engine());
  RecordMadeLayout();
  ChangeResolution();
}

void BlockInGame::start() {
  AssignStartGameAttributes();
  BlockInGame_bool = true;
  CheckSoundOnStart();
  startSequence(LoadBannerBlock());
  if (!ContinueKeptGame()) SpawnNextTetromino();
  if (zaglushka_For_UI) zaglushka_For_UI->setActive(false);
  startSequence(InstatiatePrefabsInStart());
}

void BlockInGame::update() {
  if (BlockInGame_bool && !Global_Pause) tally.seconds += engine().time().deltaTime;
}

void BlockInGame::ChooseAndSetGlobalGameMode() {
  if (!gameMode) return;
  const std::string& scene = engine().sceneName();
  if (scene == scenes::kBlock_8_8) gameMode->Set_Block_8_8_Game_Global_State();
  else if (scene == scenes::kBlock_10_10) gameMode->Set_Block_10_10_Game_Global_State();
  else if (scene == scenes::kBlock_12_12) gameMode->Set_Block_12_12_Game_Global_State();
}

void BlockInGame::AssignStartGameAttributes() {
  const RunState& run = runState(engine());
  const BoardSetUp* row = BoardSetUpOf(run);
  const int boardSize = row ? row->size : 0;
  AssignBoardTraySlots();
  if (row) {
    SpawnTetrominoScale = {row->trayScale, row->trayScale, row->trayScale};
    reposition_delta = row->trayScale / 2;
    playerPrefs_HiScore_String = run.Global_Match3_Bool ? row->match3Key : row->plainKey;
    if (run.Global_Match3_Bool &&
        (run.Global_Classic_Bool || run.Global_Easy_Bool || run.Global_Hard_Bool))
      minoSpritePool_DecreaseCount = row->match3DecreaseCount;
  }
  score = 0;
  if (scoreHud) scoreHud->text = std::to_string(score);
  if (hiScoreHud) hiScoreHud->text = std::to_string(engine().settings().getInt(playerPrefs_HiScore_String));
  // A daily game is a game of its own: it never reaches for the mode's best.
  NewHiScoreSignBool = !DailyGameInPlay(engine());
  grid = Board(boardSize, boardSize);
  ClearFinalScore(engine());
}

void BlockInGame::AssignBoardTraySlots() {
  const BoardSetUp* row = BoardSetUpOf(runState(engine()));
  if (!row || narrowScreen()) return;
  SpawnTetrominoPosition_01 = row->slot1;
  SpawnTetrominoPosition_02 = row->slot2;
  SpawnTetrominoPosition_03 = row->slot3;
}

void BlockInGame::CheckSoundOnStart() { ShowSoundButtonFace(runState(engine()).isSound, b_soundOn, b_soundOff); }

engine::Task BlockInGame::LoadBannerBlock() {
  co_await engine::WaitSeconds{1};
  // The reference is tested after the wait, since the controller may have gone during that second.
  if (adController) adController->LoadBannerV_Block();
}

engine::Task BlockInGame::ShowBannerBlock() {
  co_await engine::WaitSeconds{0.3};
  if (adController) adController->ShowBannerV();
}

void BlockInGame::onApplicationPause(bool paused) {
  Global_Pause = paused;
  if (paused) KeepGame();
  if (paused && engine().time().timeSinceSceneLoad() > kBannerCalmSeconds && BlockInGame_bool &&
      adController)
    adController->HideBannerV();
}

void BlockInGame::onApplicationFocus(bool focused) {
  if (!focused) KeepGame();
  if (engine().time().timeSinceSceneLoad() <= kBannerCalmSeconds || !BlockInGame_bool) return;
  if (focused) {
    if (movesCount > 5 && adController && adController->bannerVBool) startSequence(ShowBannerBlock());
  } else if (!Global_Pause && adController) {
    adController->HideBannerV();
  }
}

engine::GameObject* BlockInGame::GetTransformAtGridPosition(engine::Vec2 pos) const {
  // Only a position between the first and the last cells' centres names a cell: one just off an
  // edge (x = -0.5) is off the board, not taken onto its edge cell.
  if (pos.x < 0 || pos.y < 0 || pos.x > float(gridWidth() - 1) || pos.y > float(gridHeight() - 1)) return nullptr;
  return grid.at(static_cast<int>(pos.x), static_cast<int>(pos.y));
}

// Minos are compared with the board, not with each other, and a piece without minos counts as
// valid.
bool BlockInGame::CheckIsValidPosition(const engine::GameObject& piece) const {
  // Asked for every place a lifted piece passes over: its cells are read in place, not listed.
  for (size_t i = 0; i < piece.childCount(); ++i) {
    const engine::GameObject* mino = piece.child(i);
    if (!mino) continue;
    engine::Vec2 cell = Round(mino->position().xy());
    // This must come before the occupancy test, which gives null off the board just as for an
    // empty cell.
    if (!CheckIsInsideGrid(cell)) return false;
    if (GetTransformAtGridPosition(cell)) return false;
  }
  return true;
}

}  // namespace game
