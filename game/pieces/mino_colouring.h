// The colouring of a newly made piece: every mino gets a colour index and the matching picture.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"

namespace game {

// Colours the minos (the piece's direct children, in child order): the plain variant gives the
// whole piece one index from 1 to L - 1 (one draw); Match3 gives each mino its own index from
// 1 to L - decreaseCount - 1 (one draw per mino), L being the pool's length. Each mino's
// BrickInvMino::minoIndex and its picture (minoSpritePool at that index) are set together.
// Returns the index drawn last, 0 when there was no draw. The scene's pool must be long enough
// for the draw's range to be non-empty.
int ColourPieceMinos(engine::GameObject& tetromino, const std::vector<engine::Sprite>& minoSpritePool,
                     int minoSpritePool_DecreaseCount, engine::Random& random);

// Colours the minos as a kept game lists them: colours[i] for the i-th child, no draw.
void PaintPieceMinos(engine::GameObject& tetromino, const std::vector<engine::Sprite>& minoSpritePool,
                     const std::vector<int>& colours);

// The problem, or "", of a game controller's entry in a scene file: minoSpritePool must hold
// index 0 (never dealt) and at least one colour after the largest Match3 shortening (4), and
// ParticleColors a colour for every picture. Checked at load, so no colour draw can miss.
std::string ColourPoolProblem(const nlohmann::json& controllerEntry);

}  // namespace game
