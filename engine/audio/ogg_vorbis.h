// Reading the game's sound effects from Ogg Vorbis files into mono clips.
//
// The samples are decoded by stb_vorbis; the Ogg pages around them are checked first, so that a
// file cut short anywhere, even between two pages, is refused rather than played short. Every
// channel is averaged into one. Anything else wrong raises AssetError.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Loads the Ogg Vorbis file at `path`; the clip is named after the file without its extension.
// Throws AssetError, naming `path`, if the file is missing or not an Ogg Vorbis stream we can play.
AudioClip loadOggVorbis(const std::string& path);

// Decodes a whole Ogg Vorbis file held in memory into a clip called `name`.
// Throws AssetError, naming `name`, if the bytes are not an Ogg Vorbis stream we can play.
AudioClip decodeOggVorbis(const std::vector<uint8_t>& bytes, std::string name);

}  // namespace engine
