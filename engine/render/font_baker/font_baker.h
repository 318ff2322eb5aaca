// Bakes a TrueType or OpenType file with FreeType: the one place FreeType is read, a library of
// its own that tools/bake_font and the tests link (the game reads the baked font file).
#pragma once

#include <string>

#include "engine/render/baked_font.h"

namespace engine {

// Decodes the font file and bakes every character it maps, at `pixelHeight` (the height of a
// line), into one atlas: the game's font is cut to the characters the game shows, so the atlas
// holds just those. Throws AssetError naming the file and the problem when it is missing,
// damaged, not a font, maps no characters or more than a game's font would, or has glyphs too
// large for the atlas.
BakedFont bakeFont(const std::string& path, float pixelHeight = 64);

}  // namespace engine
