// The share button: hands a short challenge with the player's best score in the current game
// to the phone's share sheet (after a daily game: its date, mode, score and streak). The text is built at the end of the click's frame, and a share
// under way swallows further clicks until it has been handed over.
#pragma once

#include <string>

#include "engine/core/sequence.h"
#include "game/menus/push_button.h"

namespace game {

class B_GO_Share : public PushButton {
 public:
  B_GO_Share();

  std::string shareSubject = "I challenge you to beat my high score in Tilvora";
  // One per game and variant; each ends with a blank so the score follows directly.
  std::string shareMessage_BrickInv =
      "I challenge you to beat my high score in Tilvora. My HiScore in Ascendo is ";
  std::string shareMessage_BrickInv_Match3 =
      "I challenge you to beat my high score in Tilvora. My HiScore in Ascendo Match3 is ";
  std::string shareMessage_Block_8_8 =
      "I challenge you to beat my high score in Tilvora. My HiScore in Block 8x8 is ";
  std::string shareMessage_Block_8_8_Match3 =
      "I challenge you to beat my high score in Tilvora. My HiScore in Block 8x8 Match3 is ";
  std::string shareMessage_Block_10_10 =
      "I challenge you to beat my high score in Tilvora. My HiScore in Block 10x10 is ";
  std::string shareMessage_Block_10_10_Match3 =
      "I challenge you to beat my high score in Tilvora. My HiScore in Block 10x10 Match3 is ";
  std::string shareMessage_Block_12_12 =
      "I challenge you to beat my high score in Tilvora. My HiScore in Block 12x12 is ";
  std::string shareMessage_Block_12_12_Match3 =
      "I challenge you to beat my high score in Tilvora. My HiScore in Block 12x12 Match3 is ";
  // After the score: where to get the game, ending with the store's web page (put together
  // where the button is made).
  std::string shareMessage_Common;
  std::string shareMessageAll;  // the full text, built at each share
  bool isProcessing = false;    // true from the click until the share is handed over

  // The title of the share sheet's app chooser.
  static constexpr const char* kChooserTitle = "Share your high score";
  // A daily game's share is no challenge to a high score: its subject and chooser say so.
  static constexpr const char* kDailySubject = "My Tilvora daily game";
  static constexpr const char* kDailyChooserTitle = "Share your daily game";

  // Builds shareMessageAll from the current game's message and stored best (a daily game's
  // own text after a daily game); with no game type set the last text stays.
  void ChangeMessage();
  // The share: waits for the end of the frame, builds the text and hands it to the system
  // (not in the development environment).
  engine::Task Delayed_Share();

 protected:
  void onButtonClick() override;
};

}  // namespace game
