// The main menu under test: its engine, the scene's first frame at a chosen moment of the
// run, and the pointer as a player uses it (a press on a button, a drag, a release).
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"

namespace testing_support {

class MainMenuScene {
 public:
  // A fresh engine (flags and sound switch as at app start) on the assets under `assetRoot`.
  explicit MainMenuScene(const std::string& assetRoot = TILVORA_ASSET_DIR);

  // Stores "AgreeCount", loads the main menu and runs its first frame, whose start phase sees
  // `startRealtime` seconds of real time since app start (a multiple of 0.5).
  void load(int agreeCount = 1, double startRealtime = 0.5);

  // The first object of that name or path, hidden ones included; throws when there is none.
  engine::GameObject& object(const std::string& name) const;
  bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
  // The centre of the object's hit area, in world units.
  engine::Vec2 centreOf(const std::string& name) const;

  // The pointer's moves, each taking effect at the next frame.
  void pointerAt(engine::Vec2 world);
  void pointerAt(const std::string& name) { pointerAt(centreOf(name)); }
  void press() { engine->rawInput().press(); }
  void release() { engine->rawInput().release(); }
  void frames(int n = 1);
  // As the automation's click: press at the button's centre, a frame, release there, a frame.
  void click(const std::string& name);

  std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support
