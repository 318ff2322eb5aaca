// Saying what is being played: the game's name and difficulty on the game screens and the game
// over screen, and each mode's best score on its button in the main menu.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/kept/kept_games.h"

namespace game {

// The chosen difficulty: "Classic", "Easy" or "Hard" (the first whose flag is set); "" before
// the first choice.
const char* DifficultyName(engine::Engine& engine);

// The current game by the mode flags, e.g. "10 x 10 · Match3 · Hard" or "Ascendo · Plain ·
// Classic" (a part whose flag is unset is left out); a daily game says so in its difficulty's
// place: "10 x 10 · Plain · Daily: Classic", "... · Daily practice: Classic".
std::string CurrentModeName(engine::Engine& engine);

// A kept game's game type and variant, short enough for one line of a button: "10 x 10 Match3".
std::string KeptGameName(const KeptGameSummary& kept);

// Sets the text label of its object to CurrentModeName(engine) when it starts (after the scene has
// set the game type and its fallbacks), and in a daily game again whenever that changes: its
// practice is known once the game scene has started, and its end is counted before its game over
// screen.
// With `widest` set (the label's own units), a name wider than that is drawn smaller to fit.
class ModeLabel : public engine::Component {
 public:
  float widest = 0;

  void start() override;

 private:
  void Show();
  float madeSize_ = 0;
};

// Sets the text label of its object to the stored best score of the mode button it sits in
// ("★ 4210"), or "—" while that mode has none.
class ModeBest : public engine::Component {
 public:
  void start() override;
};

}  // namespace game
