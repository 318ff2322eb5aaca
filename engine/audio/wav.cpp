#include "engine/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/assets/asset_error.h"
#include "engine/assets/whole_file.h"

namespace engine {

namespace {

// Over ten minutes of stereo float samples: no sound effect comes near it, and a larger file is
// refused before any memory is taken for it.
constexpr size_t kMaxFileBytes = size_t(256) << 20;
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t bitsPerSample = 0;
};

// A chunk's body as an offset and length inside the file's bytes.
struct Span {
  size_t offset = 0;
  size_t size = 0;
};

// Little-endian reads; callers have checked that the bytes are there.
uint16_t readU16(const std::vector<uint8_t>& bytes, size_t at) {
  return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

uint32_t readU32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

bool hasTag(const std::vector<uint8_t>& bytes, size_t at, const char (&tag)[5]) {
  return std::equal(tag, tag + 4, bytes.begin() + std::ptrdiff_t(at));
}

// Decodes bytes into a clip called `clipName`; `source` heads every error message.
class WavDecoder {
 public:
  WavDecoder(const std::vector<uint8_t>& bytes, const std::string& source)
      : bytes_(bytes), source_(source) {}

  AudioClip decode(std::string clipName) {
    if (bytes_.size() < 12) fail("not a WAV file (too short for a RIFF header)");
    if (!hasTag(bytes_, 0, "RIFF")) fail("not a WAV file (no RIFF header)");
    if (!hasTag(bytes_, 8, "WAVE")) fail("not a WAV file (RIFF but not WAVE)");
    findChunks();
    if (!format_) fail("no fmt chunk");
    if (!data_) fail("no data chunk");
    checkFormat();

    AudioClip clip;
    clip.name = std::move(clipName);
    clip.sampleRate = int(format_->sampleRate);
    clip.samples = samples();
    return clip;
  }

 private:
  [[noreturn]] void fail(const std::string& problem) const {
    throw AssetError(source_ + ": " + problem);
  }

  // Walks the chunks after the WAVE tag; "fmt " and "data" may come in either order.
  void findChunks() {
    size_t at = 12;
    while (bytes_.size() - at >= 8) {
      const size_t size = readU32(bytes_, at + 4);
      const size_t body = at + 8;
      const bool fits = size <= bytes_.size() - body;
      if (hasTag(bytes_, at, "fmt ")) {
        if (!fits) fail("fmt chunk runs past the end of the file");
        readFormat(Span{body, size});
      } else if (hasTag(bytes_, at, "data")) {
        if (!fits) fail("data chunk is longer than the file");
        data_ = Span{body, size};
      } else if (!fits) {
        break;  // cut-off trailing metadata; what came before may still be complete
      }
      // Chunks are padded to an even length; the pad byte may be missing at the very end.
      at = body + size + (size & 1);
      if (at > bytes_.size()) break;
    }
  }

  void readFormat(Span chunk) {
    if (chunk.size < 16) fail("fmt chunk is too short");
    Format format;
    format.tag = readU16(bytes_, chunk.offset);
    format.channels = readU16(bytes_, chunk.offset + 2);
    format.sampleRate = readU32(bytes_, chunk.offset + 4);
    format.bitsPerSample = readU16(bytes_, chunk.offset + 14);
    if (format.tag == kFormatExtensible) {
      // The real format is the first two bytes of the sub-format id, after the extension.
      if (chunk.size < 40) fail("extensible fmt chunk is too short");
      format.tag = readU16(bytes_, chunk.offset + 24);
    }
    format_ = format;
  }

  void checkFormat() const {
    const Format& format = *format_;
    const bool pcm = format.tag == kFormatPcm &&
                     (format.bitsPerSample == 8 || format.bitsPerSample == 16);
    const bool floating = format.tag == kFormatFloat && format.bitsPerSample == 32;
    if (!pcm && !floating) {
      fail("unsupported sample format (tag " + std::to_string(format.tag) + ", " +
           std::to_string(format.bitsPerSample) +
           " bits; only 8/16-bit PCM and 32-bit float)");
    }
    if (format.channels != 1 && format.channels != 2) {
      fail("unsupported channel count " + std::to_string(format.channels) +
           " (only mono or stereo)");
    }
    if (format.sampleRate == 0 || format.sampleRate > 1'000'000) {
      fail("bad sample rate " + std::to_string(format.sampleRate));
    }
  }

  // The data chunk's whole frames, stereo averaged to mono; a trailing partial frame is dropped.
  // The sample format is chosen once for the whole chunk, not again for every sample.
  std::vector<float> samples() const {
    switch (format_->bitsPerSample) {
      case 8:
        return framesOf(1, [](const uint8_t* at) { return float(int(at[0]) - 128) / 128.0f; });
      case 16:
        return framesOf(2, [](const uint8_t* at) {
          return float(int16_t(uint16_t(at[0] | at[1] << 8))) / 32768.0f;
        });
      default:
        // Broken float values read as silence or full scale.
        return framesOf(4, [](const uint8_t* at) {
          const uint32_t bits =
              uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
          float value;
          std::memcpy(&value, &bits, sizeof value);
          return std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
        });
    }
  }

  // `sample` reads one sample, `sampleBytes` long, as -1..1; a frame holds one or two (checked).
  template <typename ReadSample>
  std::vector<float> framesOf(size_t sampleBytes, ReadSample sample) const {
    const size_t channels = format_->channels;
    const size_t frameBytes = sampleBytes * channels;
    const size_t frames = data_->size / frameBytes;
    const uint8_t* first = bytes_.data() + data_->offset;
    std::vector<float> out(frames);
    if (channels == 1) {
      for (size_t frame = 0; frame < frames; ++frame) out[frame] = sample(first + frame * frameBytes);
    } else {
      for (size_t frame = 0; frame < frames; ++frame) {
        const uint8_t* at = first + frame * frameBytes;
        out[frame] = (sample(at) + sample(at + sampleBytes)) / 2.0f;
      }
    }
    return out;
  }

  const std::vector<uint8_t>& bytes_;
  const std::string& source_;
  std::optional<Format> format_;
  std::optional<Span> data_;
};

}  // namespace

AudioClip loadWav(const std::string& path) {
  const std::vector<uint8_t> bytes = readWholeFile(path, "sound file", kMaxFileBytes);
  return WavDecoder(bytes, path).decode(std::filesystem::path(path).stem().string());
}

AudioClip decodeWav(const std::vector<uint8_t>& bytes, std::string name) {
  const std::string source = name;
  return WavDecoder(bytes, source).decode(std::move(name));
}

}  // namespace engine
