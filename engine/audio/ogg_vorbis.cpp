#include "engine/audio/ogg_vorbis.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>

// The decoder, compiled once for the whole game: reading from memory only, into floats.
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb_vorbis.h>

#include "engine/assets/asset_error.h"
#include "engine/assets/whole_file.h"

namespace engine {

namespace {

// Far more than any sound effect: a larger file is refused before any memory is taken for it,
// and a stream that decodes to more than a minute is damaged (a few bytes can stand for a long
// silence) and stopped before it fills the memory.
constexpr size_t kMaxFileBytes = size_t(16) << 20;
constexpr size_t kLongestSeconds = 60;
constexpr unsigned kHighestSampleRate = 1'000'000;
// The decoder works in memory of its own, this much: several times what a sound effect's stream
// needs, and a damaged stream that asks for more is refused instead of taking what it asks, nor
// can it leave any behind when the decoder gives up on it half set up.
constexpr size_t kDecoderMemory = size_t(1) << 20;

// An Ogg page's header: "OggS", the version, the flags, then numbers up to the segment count.
constexpr size_t kPageHeaderBytes = 27;
constexpr uint8_t kLastPageFlag = 4;

[[noreturn]] void fail(const std::string& source, const std::string& problem) {
  throw AssetError(source + ": " + problem);
}

// The decoder takes the comment header's lengths on trust: a damaged one would have it take
// gigabytes or write past what it took. Each must fit in the packet (type, "vorbis", the
// vendor's name, the comment count, then each comment's length and text).
void checkComments(const std::vector<uint8_t>& packet, const std::string& source) {
  size_t at = 7;
  auto length = [&] {
    if (packet.size() < at + 4) fail(source, "damaged comment header");
    const size_t value = size_t(packet[at]) | size_t(packet[at + 1]) << 8 | size_t(packet[at + 2]) << 16 |
                         size_t(packet[at + 3]) << 24;
    at += 4;
    return value;
  };
  auto skipText = [&] {
    const size_t text = length();
    if (text > packet.size() - at) fail(source, "damaged comment header");
    at += text;
  };
  skipText();  // the vendor
  for (size_t comments = length(); comments > 0; --comments) skipText();
}

// Walks the Ogg pages: each must fit in the file, and the file must end with the page that ends
// the stream. The decoder reads a stream cut between two pages as a shorter sound; this tells it.
// The second packet, the comment header, is gathered on the way and checked.
void checkPages(const std::vector<uint8_t>& bytes, const std::string& source) {
  if (bytes.empty()) fail(source, "not an Ogg file (empty)");
  size_t at = 0, packet = 0;
  std::vector<uint8_t> comments;
  bool ended = false;
  while (at < bytes.size()) {
    const size_t left = bytes.size() - at;
    const bool capture = left >= 4 && std::equal(bytes.begin() + std::ptrdiff_t(at),
                                                 bytes.begin() + std::ptrdiff_t(at) + 4, "OggS");
    if (!capture && at == 0) fail(source, "not an Ogg file (no OggS capture pattern)");
    if (ended) fail(source, "bytes after the end of the stream at byte " + std::to_string(at));
    if (left < kPageHeaderBytes) fail(source, "cut short inside the page at byte " + std::to_string(at));
    if (!capture) fail(source, "no Ogg page at byte " + std::to_string(at));
    const size_t segments = bytes[at + 26];
    if (left < kPageHeaderBytes + segments)
      fail(source, "cut short inside the page at byte " + std::to_string(at));
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += bytes[at + kPageHeaderBytes + i];
    if (left < kPageHeaderBytes + segments + body)
      fail(source, "cut short inside the page at byte " + std::to_string(at));
    for (size_t i = 0, segment = at + kPageHeaderBytes + segments; i < segments && packet <= 1; ++i) {
      const size_t lacing = bytes[at + kPageHeaderBytes + i];
      if (packet == 1) comments.insert(comments.end(), bytes.begin() + std::ptrdiff_t(segment),
                                       bytes.begin() + std::ptrdiff_t(segment + lacing));
      segment += lacing;
      if (lacing < 255) ++packet;  // a packet ends at its first segment shorter than 255 bytes
    }
    ended = (bytes[at + 5] & kLastPageFlag) != 0;
    at += kPageHeaderBytes + segments + body;
  }
  if (!ended) fail(source, "cut short (no page ends the stream)");
  checkComments(comments, source);
}

std::string reasonOf(int error) {
  switch (error) {
    case VORBIS_outofmem: return "needs more memory than any sound effect";
    case VORBIS_feature_not_supported: return "an old Vorbis encoding (floor 0) that is not supported";
    case VORBIS_too_many_channels: return "too many channels";
    case VORBIS_unexpected_eof: return "cut short";
    case VORBIS_invalid_setup: return "damaged Vorbis setup header";
    case VORBIS_invalid_stream: return "damaged Vorbis audio";
    case VORBIS_missing_capture_pattern: return "damaged Ogg page (no capture pattern)";
    case VORBIS_invalid_stream_structure_version: return "unknown Ogg version";
    case VORBIS_continued_packet_flag_invalid: return "damaged Ogg page (continued packet)";
    case VORBIS_incorrect_stream_serial_number: return "more than one stream";
    case VORBIS_invalid_first_page: return "not a Vorbis stream (damaged first page)";
    case VORBIS_bad_packet_type: return "damaged Vorbis header";
    case VORBIS_ogg_skeleton_not_supported: return "an Ogg skeleton stream, not Vorbis";
    default: return "Vorbis error " + std::to_string(error);
  }
}

struct Closer {
  void operator()(stb_vorbis* decoder) const { stb_vorbis_close(decoder); }
};

// Every opening of a stream fills the decoder's one table of checksums, shared by all streams
// (with the same values each time): as sounds are decoded side by side, openings take turns.
stb_vorbis* openInTurn(const std::vector<uint8_t>& bytes, int& error, const stb_vorbis_alloc& arena) {
  static std::mutex turns;
  const std::lock_guard turn(turns);
  return stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, &arena);
}

// Decodes bytes into a clip called `clipName`; `source` heads every error message.
AudioClip decode(const std::vector<uint8_t>& bytes, const std::string& source, std::string clipName) {
  if (bytes.size() > kMaxFileBytes) fail(source, "larger than any sound effect");
  checkPages(bytes, source);
  int error = VORBIS__no_error;
  std::vector<char> memory(kDecoderMemory);
  const stb_vorbis_alloc arena{memory.data(), int(memory.size())};
  const std::unique_ptr<stb_vorbis, Closer> decoder(openInTurn(bytes, error, arena));
  if (!decoder) fail(source, "cannot be decoded (" + reasonOf(error) + ")");
  const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
  if (info.sample_rate > kHighestSampleRate) fail(source, "bad sample rate " + std::to_string(info.sample_rate));

  AudioClip clip;
  clip.name = std::move(clipName);
  clip.sampleRate = int(info.sample_rate);
  const size_t longest = kLongestSeconds * info.sample_rate;
  int channels = 0;
  float** frame = nullptr;
  while (const int length = stb_vorbis_get_frame_float(decoder.get(), &channels, &frame)) {
    if (clip.samples.size() + size_t(length) > longest)
      fail(source, "longer than " + std::to_string(kLongestSeconds) + " seconds");
    for (int i = 0; i < length; ++i) {
      float sum = 0.0f;
      for (int channel = 0; channel < channels; ++channel) sum += frame[channel][i];
      // Damaged audio decodes to anything: it reaches the mixer as silence or full scale.
      const float sample = sum / float(channels);
      clip.samples.push_back(std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f));
    }
  }
  if (const int failure = stb_vorbis_get_error(decoder.get()); failure != VORBIS__no_error)
    fail(source, "cannot be decoded (" + reasonOf(failure) + ")");
  return clip;
}

}  // namespace

AudioClip loadOggVorbis(const std::string& path) {
  const std::vector<uint8_t> bytes = readWholeFile(path, "sound file", kMaxFileBytes);
  return decode(bytes, path, std::filesystem::path(path).stem().string());
}

AudioClip decodeOggVorbis(const std::vector<uint8_t>& bytes, std::string name) {
  const std::string source = name;
  return decode(bytes, source, std::move(name));
}

}  // namespace engine
