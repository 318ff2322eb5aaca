// The best score as it stands once a game has ended, before the game over screen stores it:
// what that screen shows under the score, and whether the game set a new best.
#pragma once

#include <string>

namespace engine {
class SettingsStore;
}

namespace game {

struct BestAfterGame {
  bool newBest = false;  // the score beats the stored best (matching it, or a first 0, does not)
  std::string shown;     // the best to show: the score when it is new, else the stored best
};

// The best after a game of `score` whose mode keeps its best under `key`. A best that cannot be
// read is shown as "-" and never beaten: a failed read never lets a lower score replace it.
BestAfterGame BestAfter(const engine::SettingsStore& settings, const std::string& key, int score);

}  // namespace game
