// A font once baked: every glyph's measures, the kerning between them and the one-channel atlas
// they are drawn from. Made from a font file by the FreeType baker (tools/bake_font, the tests),
// or read back from the baked font file it wrote (the game); the Font lays text out from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/render/image.h"

namespace engine {

// The limits every baked font keeps, whichever way it was made.
inline constexpr int kMaxFontAtlasSide = 4096;
// How far, in line heights, a glyph's box, advance or kerning may reach from the pen. Real
// fonts stay within two; anything beyond this is a damaged or hostile file.
inline constexpr double kMaxGlyphReach = 8;
// A font for the game holds the few characters it shows; more than this many is not one (and
// would cost a kerning lookup for every pair of them).
inline constexpr size_t kMostCharacters = 1024;

// One glyph's quad, in units of the line height: pen origin at the left of the baseline, y up.
// uv as in the atlas (v from the top row).
struct GlyphQuad {
  Vec2 min, max;
  Vec2 uvMin, uvMax;
};

struct BakedGlyph {
  uint32_t index = 0;     // in the font, for kerning
  float advance = 0;      // line heights
  bool blank = true;      // nothing to draw (space)
  GlyphQuad quad;         // relative to the pen
};

struct BakedFont {
  std::unordered_map<char32_t, BakedGlyph> glyphs;
  // Kerning between two glyph indices (left << 32 | right), in line heights; only the pairs
  // that move the pen are kept.
  std::unordered_map<uint64_t, float> kerning;
  float ascent = 0, descent = 0;  // line heights
  Image atlas;                    // PixelFormat::Coverage
};

inline uint64_t kerningKey(uint32_t left, uint32_t right) { return uint64_t(left) << 32 | right; }

}  // namespace engine
