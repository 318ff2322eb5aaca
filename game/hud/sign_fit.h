// A sign shown where something happened on the board (a congratulation) keeps its place and is
// made smaller, about that place, until every letter stands inside the screen.
#pragma once

#include "engine/core/game_object.h"

namespace engine {
class Engine;
}

namespace game {

// Space kept between a sign's letters and the screen's edge, world units.
inline constexpr float kSignEdgeMargin = 0.15f;

// Scales the sign (never up) about its own position so that the text labels of it and its
// children lie inside the main camera's view, kSignEdgeMargin in from each edge. Without a
// camera or the font, the sign is left as it is.
void FitSignInsideScreen(engine::Engine& engine, engine::GameObject& sign);

}  // namespace game
