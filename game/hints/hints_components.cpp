/*
 * Adds GameHints to the component registry under its own name and binds its three public fields by
 * name.
 */
#include "game/hints/hints_components.h"

#include "engine/assets/field_codecs.h"
#include "game/hints/game_hints.h"

namespace game {

void registerHintsComponents(engine::ComponentRegistry& registry) {
  registry.add<GameHints>("GameHints", [](engine::FieldList<GameHints>& f) {
    f.field("parent", &GameHints::parent);
    f.field("at", &GameHints::at);
    f.field("showSeconds", &GameHints::showSeconds);
  });
}

}  // namespace game
