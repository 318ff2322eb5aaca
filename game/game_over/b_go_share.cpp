/*
 * Turns a click into one share sequence, which raises the busy flag, waits out the frame, builds
 * the text and hands it to the system.
 */
#include "game/game_over/b_go_share.h"

#include "build_settings.h"
#include "engine/engine.h"
#include "game/daily/daily_game.h"

namespace game {

B_GO_Share::B_GO_Share()
    : shareMessage_Common(std::string(".\nGet the Tilvora app from the link below. \nCheers\n\n") +
                          build_settings::kStoreWebUrl) {}

void B_GO_Share::onButtonClick() {
  if (!isProcessing) startSequence(Delayed_Share());
}

engine::Task B_GO_Share::Delayed_Share() {
  isProcessing = true;
  co_await engine::EndOfFrame{};
  ChangeMessage();
  // A developer's machine has no share sheet to hand the text to.
  if (!engine().isDevEnvironment()) {
    // Makes the same test as ChangeMessage, so the subject and chooser title match the text just
    // built.
    const bool daily = EndedDailyGame(engine()) != nullptr;
    engine().system().share(engine::ShareRequest{daily ? kDailySubject : shareSubject, shareMessageAll,
                                                 daily ? kDailyChooserTitle : kChooserTitle});
  }
  isProcessing = false;
}

}  // namespace game
