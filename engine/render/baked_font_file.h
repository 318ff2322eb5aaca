// The baked font file: the font the game reads, baked from the game's .ttf by `tools/bake_font`
// when the game is built, so that no game loads FreeType or draws glyphs as it starts. One
// binary file, numbers little-endian, floats as their 32 bits, so a font read back lays text
// out exactly as baked:
//
//   header    "TVBF", u32 version (2), f32 ascent, f32 descent, u32 glyph count,
//             u32 kerning pair count, u32 atlas width, u32 atlas height
//   glyphs    by character: u32 character, u32 glyph index, u8 drawn (0 blank, 1 drawn),
//             f32 advance, f32 min x, min y, max x, max y, u min, v min, u max, v max
//   kerning   by pair: u32 left glyph index, u32 right glyph index, f32 amount
//   atlas     the atlas's coverage, a byte a texel, row by row from the top, to the end of the
//             file: read with no decoding, so that the first frame does not wait on it (the
//             download compresses it as well as a PNG would)
#pragma once

#include <string>
#include <vector>

#include "engine/render/baked_font.h"

namespace engine {

// Reads and checks the whole file: every count, size, measure and uv within what a baked font
// holds, and the atlas at most kMaxFontAtlasSide on a side. Throws AssetError naming the file
// and the problem on any fault.
BakedFont readBakedFont(const std::string& path);
// The same of a whole file held in memory; `source` names it in the AssetError.
BakedFont decodeBakedFont(const std::vector<unsigned char>& bytes, const std::string& source);

// Writes `font` as a baked font file; throws AssetError naming the file when it cannot.
void writeBakedFont(const std::string& path, const BakedFont& font);

}  // namespace engine
