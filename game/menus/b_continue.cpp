/*
 * Looks up the last kept game once at start, and that one result decides whether the button or the
 * subtitle shows, what the label says and what a click opens.
 */
#include "game/menus/b_continue.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "game/menus/mode_names.h"

namespace game {

namespace {

// Both pictures of a push button carry their own label.
void setLabels(engine::GameObject& button, const std::string& text) {
  // Walks exactly two levels, button to picture to part, so a label nested deeper keeps its text.
  for (engine::GameObject* picture : button.children())
    for (engine::GameObject* part : picture->children())
      if (auto* label = part->name() == "label" ? part->getComponent<engine::TextLabel>() : nullptr) label->text = text;
}

}  // namespace

void B_Continue::start() {
  kept_ = ReadKeptGame(engine(), LastKeptGameMode(engine()));
  if (subtitle) subtitle->setActive(!kept_);
  if (!kept_) {
    gameObject().setActive(false);
    return;
  }
  setLabels(gameObject(), "Continue  ·  " + KeptGameName(*kept_) + "  ·  " + std::to_string(kept_->score));
}

void B_Continue::onButtonClick() {
  // Uses the summary read at start, so the game opened is the one named on the label.
  if (kept_) ContinueKeptGame(engine(), *kept_);
}

}  // namespace game
