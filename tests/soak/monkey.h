// The monkey: from a fixed seed, random events of every kind the player, the phone and the
// automation can send (pointer, touches, arrow keys, the app's pause and focus, clicks on named
// objects, advert answers, mode flags, settings writes, screen sizes, scene loads, state dumps),
// each a line of the headless protocol run by a session on the game's engine, with frames in
// between. The same seed gives the same lines, so `tilvora --headless --seed SEED --script
// TRACE` replays a run from its trace.
#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include "app/game_engine.h"
#include "app/headless/headless_protocol.h"

namespace soak {

struct MonkeyFigures {
  long long events = 0;
  long long frames = 0;
  long long gameOvers = 0;  // times the game over screen came up
};

class Monkey {
 public:
  // The game as `tilvora --headless --seed SEED` has it. Every line goes to `trace` and every
  // answer to `answers`.
  Monkey(uint64_t seed, std::ostream& trace, std::ostream& answers);

  // Loads the first scene, as the game does at start.
  void start();
  // One random event and the frames after it.
  void act();
  const MonkeyFigures& figures() const { return figures_; }

 private:
  int below(int n);
  float between(float low, float high);
  void run(const std::string& line);
  void frames(int count);
  std::string worldPoint();
  // The name of a random shown object with a hit area that `click` can name, or "".
  std::string randomTarget();

  void pointer();
  void click();
  void key();
  void touches();
  void appEvent();
  void adsMode();
  void flag();
  void setting();
  void screen();
  void load();

  app::HeadlessGame game_;
  std::mt19937_64 random_;
  std::ostream& trace_;
  app::HeadlessSession session_;
  int lineNumber_ = 0;
  bool onGameOver_ = false;
  MonkeyFigures figures_;
};

}  // namespace soak
