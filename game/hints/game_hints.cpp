/*
 * Shows each hint once per mode, as a banner that goes after showSeconds or at the next touch or
 * arrow key. Start records the mode, the hints already shown and the current counts; update then
 * compares fresh counts with the last ones to spot a clear or a fed line.
 */
#include "game/hints/game_hints.h"

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/leave/game_pause.h"
#include "game/modes/play_modes.h"

namespace game {

namespace {

// The game's clears so far and, in Ascendo, its landings without a clear.
struct GameWatch {
  int cleared = 0;
  int landCount = 0;
};

// With neither game in the world both counts are 0; a block game has no landings to report.
GameWatch Watch(const engine::World& world) {
  if (auto* brick = world.findObjectOfType<BrickInvInGame>()) return {brick->tally.cleared, brick->tetrominoLandCount};
  if (auto* block = world.findObjectOfType<BlockInGame>()) return {block->tally.cleared, 0};
  return {};
}

bool TouchedNow(const engine::Input& input) {
  if (input.buttonDown()) return true;
  for (engine::Key key : {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down})
    if (input.keyDown(key)) return true;
  return false;
}

}  // namespace

void GameHints::start() {
  const PlayMode* mode = CurrentPlayMode(engine());
  if (!mode) return;
  mode_ = mode->key;
  match3_ = mode->match3;
  // A board size of 0 marks Ascendo among the play modes.
  ascendo_ = mode->boardSize == 0;
  shown_ = engine().settings().getInt(HintsShownKey(mode_));
  const GameWatch watch = Watch(world());
  // Clears already counted at the start do not bring up the clear hint; with 4 here, it takes a
  // fifth.
  clearedAtStart_ = watch.cleared;
  landCount_ = watch.landCount;
  lastCleared_ = watch.cleared;
}

void GameHints::update() {
  if (!mode_) return;
  if (banner_.get()) {
    bannerSeconds_ += static_cast<float>(engine().time().deltaTime);
    if (bannerSeconds_ >= showSeconds || TouchedNow(engine().input())) hide();
  }
  const GameWatch watch = Watch(world());
  // A line fed in sets the count of landings back without a clear; a clear sets it back too.
  const bool lineFed = watch.landCount < landCount_ && watch.cleared == lastCleared_;
  // Taken over only after lineFed is worked out, which needs the previous values: landings going
  // from 3 to 0 with clears still at 12 mean a fed line.
  landCount_ = watch.landCount;
  lastCleared_ = watch.cleared;
  if (GameIsOver(world())) return;
  if (!started_) {
    started_ = true;
    show(Hint::Start);
  }
  if (watch.cleared > clearedAtStart_) show(Hint::Clear);
  if (lineFed && ascendo_ && !match3_) show(Hint::LineFeed);
}

void GameHints::show(Hint hint) {
  // Each hint is one bit of the stored number: with 1 stored, a hint of bit 4 makes it 5, and
  // later calls for it return early.
  const int bit = static_cast<int>(hint);
  if (shown_ & bit) return;
  shown_ |= bit;
  engine().settings().setInt(HintsShownKey(mode_), shown_);
  // Removes the banner still up, so there is only one at a time.
  hide();
  engine::GameObject* under = parent.get();
  banner_ = engine::ObjectRef(&engine().instantiate(HintBanner(hint, ascendo_, match3_), under));
  banner_.get()->setLocalPosition(at);
  bannerSeconds_ = 0;
}

void GameHints::hide() {
  if (banner_.get()) engine().destroy(banner_.get());
  banner_ = {};
}

}  // namespace game
