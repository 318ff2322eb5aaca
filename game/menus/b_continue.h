// The main menu's Continue button: it shows while a kept game can be continued (the one kept
// last), in the place of the subtitle under the game's name, naming that game and its score; a
// click opens the game as it was.
#pragma once

#include <optional>

#include "game/kept/kept_games.h"
#include "game/menus/push_button.h"

namespace game {

class B_Continue : public PushButton {
 public:
  engine::ObjectRef subtitle;  // the line the button stands in for while it shows

  void start() override;

 protected:
  void onButtonClick() override;

 private:
  std::optional<KeptGameSummary> kept_;
};

}  // namespace game
