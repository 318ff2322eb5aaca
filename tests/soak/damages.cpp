#include "soak/damages.h"

#include <algorithm>
#include <fstream>

#include "soak/json_damage.h"

namespace soak {

namespace fs = std::filesystem;

namespace {

using Kinds = std::vector<AssetKind>;
const Kinds kFiles = {AssetKind::Json, AssetKind::Png, AssetKind::Ogg, AssetKind::Font};
const Kinds kJson = {AssetKind::Json};

// Binary mode keeps newline bytes as they are on every platform. The parent folder must exist
// already, as a stream creates none.
void write(const fs::path& target, const std::string& bytes) {
  std::ofstream(target, std::ios::binary) << bytes;
}

std::string randomBytes(size_t count, std::mt19937& random) {
  std::string bytes(count, '\0');
  for (char& c : bytes) c = char(random());
  return bytes;
}

// `original` with a few bytes changed at random places.
std::string flipped(const std::string& original, std::mt19937& random, int count) {
  std::string bytes = original;
  // An empty file has no byte to change, and the remainder by its size below would divide by zero.
  if (bytes.empty()) return bytes;
  // The XOR mask runs from 1 to 255, so each round does change the byte it hits. Rounds may hit
  // the same place, so `count` is an upper limit on the bytes that differ.
  for (int i = 0; i < count; ++i)
    bytes[random() % bytes.size()] ^= char(1 + random() % 255);
  return bytes;
}

// `original` with the little-endian field of `width` bytes at `offset` set to `value`.
std::string withField(const std::string& original, size_t offset, int width, uint32_t value) {
  std::string bytes = original;
  // Lowest byte first: 0x1234 in a width of 2 is written 34 12. Bytes that would fall past the end
  // are dropped, so a short file keeps its length.
  for (int i = 0; i < width && offset + i < bytes.size(); ++i) bytes[offset + i] = char(value >> (8 * i));
  return bytes;
}

// As withField, big-endian (PNG and TrueType write their numbers so).
std::string withBigField(const std::string& original, size_t offset, int width, uint32_t value) {
  std::string bytes = original;
  // Highest byte first: in a width of 4 the shifts are 24, 16, 8 and 0, so 0x80000000 is written
  // 80 00 00 00.
  for (int i = 0; i < width && offset + i < bytes.size(); ++i) bytes[offset + i] = char(value >> (8 * (width - 1 - i)));
  return bytes;
}

// Where the `index`-th Ogg page of a file begins (its "OggS"), or past the end; index -1 is
// the last page.
size_t pageAt(const std::string& ogg, int index) {
  std::vector<size_t> starts;
  for (size_t at = 0; at + 27 <= ogg.size() && ogg.compare(at, 4, "OggS") == 0;) {
    starts.push_back(at);
    const size_t segments = uint8_t(ogg[at + 26]);
    size_t body = 0;
    for (size_t i = 0; i < segments && at + 27 + i < ogg.size(); ++i) body += uint8_t(ogg[at + 27 + i]);
    at += 27 + segments + body;
  }
  const size_t wanted = index < 0 ? starts.size() - std::min(starts.size(), size_t(-index)) : size_t(index);
  return wanted < starts.size() ? starts[wanted] : ogg.size();
}

// `original` with every `from` written as `to`.
std::string everyOccurrence(std::string original, const std::string& from, const std::string& to) {
  for (size_t at = original.find(from); at != std::string::npos; at = original.find(from, at + to.size()))
    original.replace(at, from.size(), to);
  return original;
}

std::string longList(int count) {
  std::string list = "[0";
  for (int i = 1; i < count; ++i) list += ",0";
  return list + "]";
}

std::string deepArray(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

// A field of an Ogg page's header, by the page and the field's place in it.
#define PAGE_FIELD(page, offset, width, value) \
  [](const fs::path& t, const std::string& o, std::mt19937&) { write(t, withField(o, pageAt(o, page) + offset, width, value)); }
// A field of the Vorbis identification header, the first page's one packet (after the 27 bytes
// of the page's header and its one lacing value).
#define IDENTIFICATION_FIELD(offset, width, value) PAGE_FIELD(0, 28 + offset, width, value)
#define FILE_DAMAGE(expression) [](const fs::path& t, const std::string& o, std::mt19937& r) { write(t, expression); (void)o; (void)r; }

}  // namespace

AssetKind kindOf(const fs::path& relativePath) {
  const std::string extension = relativePath.extension().string();
  if (extension == ".json") return AssetKind::Json;
  if (extension == ".png") return AssetKind::Png;
  if (extension == ".ogg") return AssetKind::Ogg;
  if (extension == ".ttf") return AssetKind::Font;
  return AssetKind::Folder;
}

const char* kindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Json: return "JSON";
    case AssetKind::Png: return "PNG";
    case AssetKind::Ogg: return "Ogg";
    case AssetKind::Font: return "font";
    case AssetKind::Folder: return "folder";
  }
  return "?";
}

const std::vector<Damage>& damages() {
  static const std::vector<Damage> table = {
      // Any file, and any folder, can go missing or be of the other kind.
      {"missing", {AssetKind::Json, AssetKind::Png, AssetKind::Ogg, AssetKind::Font, AssetKind::Folder},
       [](const fs::path&, const std::string&, std::mt19937&) {}},
      {"a folder in its place", kFiles, [](const fs::path& t, const std::string&, std::mt19937&) { fs::create_directory(t); }},
      {"a file in its place", {AssetKind::Folder}, FILE_DAMAGE("not a folder")},
      {"empty folder", {AssetKind::Folder}, [](const fs::path& t, const std::string&, std::mt19937&) { fs::create_directory(t); }},
      // Whatever a file holds, a copy can be cut short or have bytes changed.
      {"empty", kFiles, FILE_DAMAGE("")},
      {"first 8 bytes only", kFiles, FILE_DAMAGE(o.substr(0, 8))},
      {"first half only", kFiles, FILE_DAMAGE(o.substr(0, o.size() / 2))},
      {"last byte cut", kFiles, FILE_DAMAGE(o.substr(0, o.size() - 1))},
      {"one byte changed", kFiles, FILE_DAMAGE(flipped(o, r, 1))},
      {"eight bytes changed", kFiles, FILE_DAMAGE(flipped(o, r, 8))},
      {"a hundred bytes changed", kFiles, FILE_DAMAGE(flipped(o, r, 100))},
      {"random bytes", kFiles, FILE_DAMAGE(randomBytes(o.size(), r))},
      {"junk after the end", kFiles, FILE_DAMAGE(o + randomBytes(4096, r))},
      {"a NUL byte inside", kFiles, FILE_DAMAGE(o.substr(0, o.size() / 3) + '\0' + o.substr(o.size() / 3))},
      // JSON: the wrong thing at the top, wrong types, huge numbers, deep nesting, odd text.
      {"a list at the top", kJson, FILE_DAMAGE("[1, 2, 3]")},
      {"a number at the top", kJson, FILE_DAMAGE("42")},
      {"null at the top", kJson, FILE_DAMAGE("null")},
      {"an empty object", kJson, FILE_DAMAGE("{}")},
      {"objects not a list", kJson, FILE_DAMAGE("{\"objects\": {\"a\": 1}}")},
      {"an empty objects list", kJson, FILE_DAMAGE("{\"objects\": []}")},
      {"nested 100000 deep at the top", kJson, FILE_DAMAGE(deepArray(100000))},
      {"one value nested 100000 deep", kJson, FILE_DAMAGE(replaceOneValue(o, r, deepArray(100000)))},
      {"one value nested 200 deep", kJson, FILE_DAMAGE(replaceOneValue(o, r, deepArray(200)))},
      {"one value of another type (a)", kJson, FILE_DAMAGE(oneValueOfAnotherType(o, r))},
      {"one value of another type (b)", kJson, FILE_DAMAGE(oneValueOfAnotherType(o, r))},
      {"one value of another type (c)", kJson, FILE_DAMAGE(oneValueOfAnotherType(o, r))},
      {"one value null", kJson, FILE_DAMAGE(replaceOneValue(o, r, "null"))},
      {"one value a huge number", kJson, FILE_DAMAGE(replaceOneValue(o, r, "1e308"))},
      {"one value a 1 MB string", kJson, FILE_DAMAGE(replaceOneValue(o, r, "\"" + std::string(1 << 20, 'a') + "\""))},
      {"one value text that is not UTF-8", kJson, FILE_DAMAGE(replaceOneValue(o, r, "\"\xff\xfe\xc0\x80\""))},
      {"one value a list of 100000", kJson, FILE_DAMAGE(replaceOneValue(o, r, longList(100000)))},
      {"one key left out (a)", kJson, FILE_DAMAGE(oneKeyRemoved(o, r))},
      {"one key left out (b)", kJson, FILE_DAMAGE(oneKeyRemoved(o, r))},
      {"every number 1e308", kJson, FILE_DAMAGE(everyNumberAs(o, "1e308"))},
      {"every number -1e308", kJson, FILE_DAMAGE(everyNumberAs(o, "-1e308"))},
      {"every number beyond double", kJson, FILE_DAMAGE(everyNumberAs(o, "1e999"))},
      {"every number the largest integer", kJson, FILE_DAMAGE(everyNumberAs(o, "18446744073709551615"))},
      {"every number the most negative integer", kJson, FILE_DAMAGE(everyNumberAs(o, "-9223372036854775808"))},
      {"every number 2147483648", kJson, FILE_DAMAGE(everyNumberAs(o, "2147483648"))},
      {"every number -1", kJson, FILE_DAMAGE(everyNumberAs(o, "-1"))},
      {"every number 0", kJson, FILE_DAMAGE(everyNumberAs(o, "0"))},
      {"every number 0.5", kJson, FILE_DAMAGE(everyNumberAs(o, "0.5"))},
      // Numbers a float cannot hold, or transforms far past any screen.
      {"one value -1e39", kJson, FILE_DAMAGE(replaceOneValue(o, r, "-1e39"))},
      {"one value 1e30", kJson, FILE_DAMAGE(replaceOneValue(o, r, "1e30"))},
      {"every number 1e30", kJson, FILE_DAMAGE(everyNumberAs(o, "1e30"))},
      {"every number 100001", kJson, FILE_DAMAGE(everyNumberAs(o, "100001"))},
      // Paths that lead out of the assets folder.
      {"every picture's path out of the assets", kJson, FILE_DAMAGE(everyOccurrence(o, "\"sprites/", "\"../sprites/"))},
      {"every sound's path absolute", kJson, FILE_DAMAGE(everyOccurrence(o, "\"sounds/", "\"/sounds/"))},
      {"every template's key out of the assets", kJson, FILE_DAMAGE(everyOccurrence(o, "\"prefab/", "\"prefab/../../"))},
      // PNG: the header's numbers (width, height, bit depth, colour type).
      {"width 2^31", {AssetKind::Png}, FILE_DAMAGE(withBigField(o, 16, 4, 0x80000000u))},
      {"width and height 65535", {AssetKind::Png}, FILE_DAMAGE(withBigField(withBigField(o, 16, 4, 65535), 20, 4, 65535))},
      {"height 0", {AssetKind::Png}, FILE_DAMAGE(withBigField(o, 20, 4, 0))},
      {"bit depth 3", {AssetKind::Png}, FILE_DAMAGE(withBigField(o, 24, 1, 3))},
      {"colour type 7", {AssetKind::Png}, FILE_DAMAGE(withBigField(o, 25, 1, 7))},
      {"first chunk 4 GB long", {AssetKind::Png}, FILE_DAMAGE(withBigField(o, 8, 4, 0xffffffffu))},
      // The forms the fuzzers found: a chunk after the header claiming 2 GB (the decoder gives
      // no reason for it), and a first pixel chunk emptied (the decoder copies it from nowhere).
      {"second chunk 2 GB long", {AssetKind::Png}, FILE_DAMAGE(withBigField(o, 33, 4, 0x80000000u))},
      {"an empty pixel chunk first", {AssetKind::Png},
       FILE_DAMAGE(o.substr(0, 33) + std::string("\0\0\0\0IDAT\0\0\0\0", 12) + o.substr(33))},
      // Ogg: the pages' headers (capture pattern, version, flags, positions, sizes), then the
      // Vorbis identification header's numbers.
      {"no capture pattern on the first page", {AssetKind::Ogg}, PAGE_FIELD(0, 0, 4, 0)},
      {"no capture pattern on the last page", {AssetKind::Ogg}, PAGE_FIELD(-1, 0, 4, 0)},
      {"stream version 255", {AssetKind::Ogg}, PAGE_FIELD(0, 4, 1, 255)},
      {"last page not flagged as the end", {AssetKind::Ogg}, PAGE_FIELD(-1, 5, 1, 0)},
      {"every flag on the headers' page", {AssetKind::Ogg}, PAGE_FIELD(1, 5, 1, 0xff)},
      {"last page's position 2^32 - 1", {AssetKind::Ogg}, PAGE_FIELD(-1, 6, 4, 0xffffffffu)},
      {"last page's position unknown", {AssetKind::Ogg}, FILE_DAMAGE(withField(withField(o, pageAt(o, -1) + 6, 4, 0xffffffffu), pageAt(o, -1) + 10, 4, 0xffffffffu))},
      {"another stream's serial number on the headers' page", {AssetKind::Ogg}, PAGE_FIELD(1, 14, 4, 0x12345678)},
      {"255 segments on the first page", {AssetKind::Ogg}, PAGE_FIELD(0, 26, 1, 255)},
      {"no segments on the headers' page", {AssetKind::Ogg}, PAGE_FIELD(1, 26, 1, 0)},
      {"no channels", {AssetKind::Ogg}, IDENTIFICATION_FIELD(11, 1, 0)},
      {"255 channels", {AssetKind::Ogg}, IDENTIFICATION_FIELD(11, 1, 255)},
      {"sample rate 0", {AssetKind::Ogg}, IDENTIFICATION_FIELD(12, 4, 0)},
      {"sample rate 4 GHz", {AssetKind::Ogg}, IDENTIFICATION_FIELD(12, 4, 0xffffffffu)},
      {"block sizes 2^15", {AssetKind::Ogg}, IDENTIFICATION_FIELD(28, 1, 0xff)},
      {"block sizes the wrong way round", {AssetKind::Ogg}, IDENTIFICATION_FIELD(28, 1, 0x8b)},
      // TrueType: the table directory.
      {"65535 tables", {AssetKind::Font}, FILE_DAMAGE(withBigField(o, 4, 2, 65535))},
      {"no tables", {AssetKind::Font}, FILE_DAMAGE(withBigField(o, 4, 2, 0))},
      {"first table far past the end", {AssetKind::Font}, FILE_DAMAGE(withBigField(o, 12 + 8, 4, 0x7fffffffu))},
      {"first table 4 GB long", {AssetKind::Font}, FILE_DAMAGE(withBigField(o, 12 + 12, 4, 0xffffffffu))},
  };
  return table;
}

}  // namespace soak
