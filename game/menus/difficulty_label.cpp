/*
 * Rebuilds the difficulty text on each update and copies it to the labels, so a new choice shows
 * without any notification.
 */
#include "game/menus/difficulty_label.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/text_label.h"
#include "game/menus/mode_names.h"

namespace game {

void DifficultyLabel::update() {
  const std::string name = DifficultyName(engine());
  const std::string text = name.empty() ? "Difficulty" : "Difficulty: " + name;
  for (const engine::ObjectRef& ref : labels) {
    engine::GameObject* object = ref.get();
    auto* label = object ? object->getComponent<engine::TextLabel>() : nullptr;
    // Written only on a difference, so an unchanged label is left untouched.
    if (label && label->text != text) label->text = text;
  }
}

}  // namespace game
