#include "game/statistics/mode_statistics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace game {

namespace {

constexpr int kVersion = 1;
constexpr char kFieldSeparator = ';', kScoreSeparator = ',';
constexpr size_t kFields = 7;  // the version, five figures, the scores

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// A whole number in decimal (an optional minus, then digits only), held to 0..INT_MAX however
// many digits it has; nothing for any other text.
std::optional<int> wholeNumber(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min<int64_t>(value * 10 + (c - '0'), INT_MAX);
  }
  return negative ? 0 : static_cast<int>(value);
}

int wholeSeconds(double seconds) {
  if (!(seconds > 0)) return 0;  // NaN too
  if (seconds >= double(INT_MAX)) return INT_MAX;
  return static_cast<int>(std::lround(seconds));
}

int saturatingProduct(int a, int b) {
  int product = 0;
  return __builtin_mul_overflow(a, b, &product) ? INT_MAX : product;
}

// The figures brought into line with the scores kept: every score is a game played, none is
// above the best, and the total lies between the kept scores' sum and the best of every game.
void agreeWithScores(ModeStatistics& s) {
  if (s.recent.size() > size_t(ModeStatistics::kRecentScores))
    s.recent.erase(s.recent.begin(), s.recent.end() - ModeStatistics::kRecentScores);
  int sum = 0;
  for (int score : s.recent) {
    s.best = std::max(s.best, score);
    sum = engine::saturatingAdd(sum, score);
  }
  s.played = std::max(s.played, static_cast<int>(s.recent.size()));
  s.total = std::clamp(s.total, sum, std::max(sum, saturatingProduct(s.best, s.played)));
}

}  // namespace

int ModeStatistics::average() const {
  if (played <= 0) return 0;
  return static_cast<int>((int64_t(total) + played / 2) / played);
}

void ModeStatistics::addGame(int score, const GameTally& tally) {
  score = std::max(score, 0);
  played = engine::saturatingAdd(played, 1);
  best = std::max(best, score);
  total = engine::saturatingAdd(total, score);
  cleared = engine::saturatingAdd(cleared, std::max(tally.cleared, 0));
  seconds = engine::saturatingAdd(seconds, wholeSeconds(tally.seconds));
  recent.push_back(score);
  agreeWithScores(*this);
}

std::string StatisticsRecord(const ModeStatistics& s) {
  std::string record = std::to_string(kVersion);
  for (int figure : {s.played, s.best, s.total, s.cleared, s.seconds})
    record += kFieldSeparator + std::to_string(figure);
  record += kFieldSeparator;
  for (size_t i = 0; i < s.recent.size(); ++i) {
    if (i > 0) record += kScoreSeparator;
    record += std::to_string(s.recent[i]);
  }
  return record;
}

ModeStatistics StatisticsFromRecord(std::string_view record) {
  const std::vector<std::string_view> fields = split(record, kFieldSeparator);
  if (fields.size() != kFields || wholeNumber(fields[0]) != kVersion) return {};
  ModeStatistics s;
  int* figures[] = {&s.played, &s.best, &s.total, &s.cleared, &s.seconds};
  for (size_t i = 0; i < std::size(figures); ++i) *figures[i] = wholeNumber(fields[i + 1]).value_or(0);
  for (std::string_view score : split(fields[6], kScoreSeparator))
    if (std::optional<int> value = wholeNumber(score)) s.recent.push_back(*value);
  agreeWithScores(s);
  return s;
}

}  // namespace game
