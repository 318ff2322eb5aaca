// Score, the new-best sign, the moves check and the game over hand-over of the block game.
#include <string>

#include "engine/engine.h"
#include "game/ads/ad_controller.h"
#include "game/game_over/game_over_hand_over.h"
#include "game/block/block_in_game.h"
#include "game/block/board_snapshot.h"
#include "game/block/piece_places.h"
#include "game/haptics/vibration.h"
#include "game/hud/score_feedback.h"
#include "game/kept/kept_games.h"
#include "game/sound/sound_controller.h"

namespace game {

void BlockInGame::UpdateScore() {
  score = engine::saturatingAdd(score, scoreForMinoLand);
  // Points for the placement as a whole: two lines give 400, not 2 x 100.
  switch (numberOfRowsThisTurn) {
    case 1: score = engine::saturatingAdd(score, scoreOneLine); break;
    case 2: score = engine::saturatingAdd(score, scoreTwoLine); break;
    case 3: score = engine::saturatingAdd(score, scoreThreeLine); break;
    case 4: score = engine::saturatingAdd(score, scoreFourLine); break;
    case 5: score = engine::saturatingAdd(score, scoreFiveLine); break;
    case 6: score = engine::saturatingAdd(score, scoreSixLine); break;
    default: break;
  }
  if (numberOfRowsThisTurn > 0 && soundController)
    soundController->Play_LineDelete();
  if (numberOfRowsThisTurn > 0) Vibrate(engine(), Pulse::Clear);
  if (scoreHud) scoreHud->text = std::to_string(score);
  startSequence(ScoreScale());
  ShowNewHiScoreSign();
}

engine::Task BlockInGame::ScoreScale() { return PulseScoreLabel(scoreHud); }

void BlockInGame::ShowNewHiScoreSign() {
  if (!NewBestSignDue(NewHiScoreSignBool, engine().settings().getInt(playerPrefs_HiScore_String), score)) return;
  NewHiScoreSignBool = false;
  startSequence(StartNewHiScoreSign());
}

engine::Task BlockInGame::StartNewHiScoreSign() { return ShowNewBestSign(pozdr_NewBestScore, soundController); }

engine::Task BlockInGame::CheckSpawnInstances_Coroutine() {
  // A piece placed in the frame that started the check is gone from the tray by then.
  co_await engine::NextFrame{};
  movesCount = 0;
  if (tetromino_Spawn_gr) {
    const BoardSnapshot board = BoardSnapshot::Filled(grid);
    const PiecePlaces places(board, tetromino_Spawn_gr->localToWorld());
    for (engine::GameObject* piece : tetromino_Spawn_gr->children()) {
      // A piece placed in this very frame (a check started by a clearing may fall on the frame
      // of a placement) still stands in the tray until the frame ends, but it is no longer one
      // of the pieces to place: counting it could keep a lost game going for ever.
      if (piece->markedForDestruction()) continue;
      movesCount += places.count(*piece);
      // The piece is tested in place; it comes back to its x and y at depth 0, as if it had
      // been moved over the board and back (a dragged piece too).
      const engine::Vec3 position = piece->position();
      piece->setPosition({position.x, position.y, 0});
    }
  }
  IsFullRowAtBool = false;
  IsFullStolbAtBool = false;
  CheckIsGameOver();
}

void BlockInGame::CheckIsGameOver() {
  if (movesCount == 0 && BlockInGame_bool) {
    if (const PlayMode* mode = CurrentPlayMode(engine())) DropKeptGame(engine(), mode->key);
    CoverAndStoreScore(engine(), zaglushka_For_UI, score, tally);
    Vibrate(engine(), Pulse::GameOver);
    startSequence(GameOver_Coroutine());
  } else if (movesCount > 0) {
    if (zaglushka_For_UI) zaglushka_For_UI->setActive(false);
    KeepGame();
  }
}

engine::Task BlockInGame::GameOver_Coroutine() {
  BlockInGame_bool = false;
  if (adController) adController->HideBannerV();
  auto dropBanner = [this] {
    if (adController) adController->DestroyBannerV_Block();
  };
  return RequestAdvertThenLeave(*this, adController, dropBanner, [this] { return LoadGameOverFade(); },
                                [this] { return LoadGameOverScene(); });
}

engine::Task BlockInGame::LoadGameOverFade() { return ShowFadeLater(gameover_blackFade); }

engine::Task BlockInGame::LoadGameOverScene() { return ShowGameOverLater(adController); }

}  // namespace game
