#include "game/menus/b_go_share.h"

#include "engine/engine.h"

namespace game {

void B_GO_Share::onButtonClick() {
  if (!isProcessing) startSequence(Delayed_Share());
}

engine::Task B_GO_Share::Delayed_Share() {
  isProcessing = true;
  co_await engine::EndOfFrame{};
  ChangeMessage();
  // A developer's machine has no share sheet to hand the text to.
  if (!engine().isDevEnvironment())
    engine().system().share(engine::ShareRequest{shareSubject, shareMessageAll, kChooserTitle});
  isProcessing = false;
}

}  // namespace game
