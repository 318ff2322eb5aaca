#include "engine/assets/image_file.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
// The PNG writer too (screenshots, the baked font's atlas), one copy for every part of the game.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <climits>

#include "engine/assets/asset_error.h"
#include "engine/assets/whole_file.h"

namespace engine {

namespace {

// Past the largest picture a renderer takes, stored without any compression.
constexpr size_t kMaxFileBytes = size_t(80) << 20;

// What the decoder says of its last failure on this thread. It gives no reason for some damage
// (a chunk that claims 2 GB or more), and keeps the reason of an earlier failure until the next
// one, so the reason is cleared before each decoding and a failure without one is told as what
// it is.
void forgetEarlierFailure() { stbi__g_failure_reason = nullptr; }
std::string failureReason() {
  const char* reason = stbi_failure_reason();
  return reason ? reason : "damaged picture data";
}

// The decoder takes each chunk's length on trust and copies a pixel chunk before it looks at
// it: a first pixel chunk of no bytes has it copy from no memory at all. So the chunks are
// walked first, to the end chunk: each must fit in the file, and pixels must not start empty.
std::string chunkProblem(const std::vector<unsigned char>& bytes) {
  constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return "";  // the decoder tells it
  bool pixels = false;
  for (size_t at = 8; at < bytes.size();) {
    if (bytes.size() - at < 12) return "cut short in a chunk at byte " + std::to_string(at);
    const size_t length = size_t(bytes[at]) << 24 | size_t(bytes[at + 1]) << 16 | size_t(bytes[at + 2]) << 8 | bytes[at + 3];
    const std::string type(bytes.begin() + std::ptrdiff_t(at + 4), bytes.begin() + std::ptrdiff_t(at + 8));
    if (length > bytes.size() - at - 12)
      return "a chunk at byte " + std::to_string(at) + " claims " + std::to_string(length) + " bytes, past the end";
    if (type == "IDAT" && !pixels && length == 0) return "the first pixel chunk is empty";
    if (type == "IDAT") pixels = true;
    if (type == "IEND") return "";
    at += 12 + length;
  }
  return "cut short (no end chunk)";
}

}  // namespace

Image decodeImage(const std::vector<unsigned char>& bytes, const std::string& source) {
  if (bytes.size() > size_t(INT_MAX)) throw AssetError(source + ": larger than any picture");
  const auto* data = bytes.data();
  const int length = int(bytes.size());
  int width = 0, height = 0, channels = 0;
  forgetEarlierFailure();
  // The size first: a picture larger than any texture the renderers take fails before it is
  // decoded.
  if (stbi_info_from_memory(data, length, &width, &height, &channels) &&
      (width > kLargestPictureSide || height > kLargestPictureSide))
    throw AssetError(source + ": " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels; a picture may have at most " + std::to_string(kLargestPictureSide) +
                     " on a side");
  if (const std::string problem = chunkProblem(bytes); !problem.empty())
    throw AssetError(source + ": cannot read picture (" + problem + ")");
  forgetEarlierFailure();
  unsigned char* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
  if (!pixels) throw AssetError(source + ": cannot read picture (" + failureReason() + ")");
  Image image{width, height, std::vector<uint8_t>(pixels, pixels + size_t(width) * size_t(height) * 4)};
  stbi_image_free(pixels);
  return image;
}

Image loadImage(const std::string& path) { return decodeImage(readWholeFile(path, "picture", kMaxFileBytes), path); }

}  // namespace engine
