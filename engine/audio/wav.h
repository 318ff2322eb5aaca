// Reading the game's sound effects from WAV files into mono clips.
//
// Accepts RIFF/WAVE with PCM 8- or 16-bit or IEEE float 32-bit samples (also when wrapped in the
// extensible format header), mono or stereo; stereo is averaged to mono. Chunks other than
// "fmt " and "data" are skipped. Anything else, or a file cut short, raises AssetError.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Loads the WAV file at `path`; the clip is named after the file without its extension.
// Throws AssetError, naming `path`, if the file is missing or not a WAV we can play.
AudioClip loadWav(const std::string& path);

// Decodes a whole WAV file held in memory into a clip called `name`.
// Throws AssetError, naming `name`, if the bytes are not a WAV we can play.
AudioClip decodeWav(const std::vector<uint8_t>& bytes, std::string name);

}  // namespace engine
