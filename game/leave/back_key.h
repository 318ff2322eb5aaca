// The back key (Escape on the desktop and the web, the back key on a phone) presses one button
// of the screen: of the shown buttons that carry this component, the one nearest the viewer
// (an open dialog before the menu under it; among equals the one made last). Each screen puts
// it on its way back: a dialog's "Keep playing", the mode menu's close button, a game's home
// button, the main menu's quit question, the game over screen's main menu, the rate menu's
// close button. While a finger is down nothing happens: the drag under way finishes first; nor while a piece
// is picked by keys, which Escape puts back.
#pragma once

#include "engine/core/component.h"

namespace game {

class PushButton;

class BackKey : public engine::Component {
 public:
  void update() override;

 private:
  // Whether this is the back key's button of the screen now.
  bool isFrontmost() const;
};

}  // namespace game
