// Bakes the game's font when the game is built: reads a .ttf with the engine's FreeType baker
// and writes the baked font file the game reads.
//   bake_font assets/fonts/game.ttf <assets folder>/fonts/game.font
#include <cstdio>
#include <exception>

#include "engine/render/baked_font_file.h"
#include "engine/render/font_baker/font_baker.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bake_font FONT.ttf OUT.font\n");
    return 2;
  }
  try {
    const engine::BakedFont font = engine::bakeFont(argv[1]);
    engine::writeBakedFont(argv[2], font);
    // Read back as the game will: a font the baker takes but the reader refuses fails here,
    // at build time, rather than when the game starts.
    engine::readBakedFont(argv[2]);
    std::printf("%s: %zu glyphs, %zu kerning pairs, %d x %d atlas\n", argv[2], font.glyphs.size(),
                font.kerning.size(), font.atlas.width, font.atlas.height);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bake_font: %s\n", error.what());
    return 1;
  }
  return 0;
}
