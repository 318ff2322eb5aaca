// A question over the screen (leave this game? quit the app?), or a page read over a menu (How
// to play): the root of a dialog template, with a cover that takes every press, its content and
// its buttons. Over a game it holds the game while it is open, and lets go when it closes.
#pragma once

#include "engine/core/component.h"

namespace game {

class Dialog : public engine::Component {
 public:
  bool holdsGame = false;  // set in the template: the question stops the game under it
  bool heldGame = false;   // the game was running and this dialog holds it

  void awake() override;
  // Removes the dialog and lets the game go on as it was before the question.
  void Close();
};

}  // namespace game
