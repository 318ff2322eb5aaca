// The first game of each mode teaches itself: a short banner at the moment a rule first
// matters (the first tray or piece: how to play a piece; the first clear: what clears; in plain
// Ascendo the first line fed in: what brings it). Each shows once per mode, kept in the
// settings so that it never comes back, and goes by itself or at the next touch.
//
// It only watches the game: the banner takes no press (it has no hit area) and draws nothing
// from the random source, so a game plays the same with or without it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/hints/hint_moments.h"

namespace game {

class GameHints : public engine::Component {
 public:
  engine::ObjectRef parent;  // where the banner is made (the game's Canvas)
  engine::Vec3 at;           // the banner's place under it
  float showSeconds = 6.0f;  // game time a banner stays without a touch

  void start() override;
  void update() override;

 private:
  void show(Hint hint);
  void hide();

  const char* mode_ = nullptr;  // the mode's key; null: no hints in this scene
  bool match3_ = false;
  bool ascendo_ = false;
  int shown_ = 0;               // the hints this mode has shown, as stored
  int clearedAtStart_ = 0;      // the game's clears when it began (a continued game has some)
  int landCount_ = 0;           // Ascendo's landings without a clear, as last seen
  int lastCleared_ = 0;         // the game's clears, as last seen
  engine::ObjectRef banner_;
  float bannerSeconds_ = 0;
  bool started_ = false;
};

}  // namespace game
