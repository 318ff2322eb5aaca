#include "game/daily/daily_choice.h"

#include <array>

namespace game {

namespace {

// Indices into PlayModes(): 10 x 10, Ascendo, 8 x 8 Match3, 12 x 12, Ascendo Match3,
// 10 x 10 Match3, 8 x 8, 12 x 12 Match3.
constexpr std::array<int, 8> kModeOrder{2, 6, 1, 4, 7, 3, 0, 5};
constexpr std::array<const char*, 3> kDifficultyOrder{"Classic", "Easy", "Hard"};

// Positive remainder, for dates before the epoch too.
int cycle(int days, int length) { return ((days % length) + length) % length; }

// splitmix64's finalizer: neighbouring dates get unrelated seeds (the random source's own steps
// would make the deal of one date the deal of the next, shifted by a draw).
uint64_t mixed(uint64_t value) {
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

}  // namespace

DailyChoice DailyChoiceOn(DailyDate date) {
  return {&PlayModes()[size_t(kModeOrder[size_t(cycle(date.days, int(kModeOrder.size())))])],
          kDifficultyOrder[size_t(cycle(date.days, int(kDifficultyOrder.size())))]};
}

uint64_t DailyDealSeed(DailyDate date, DealStream stream) {
  return mixed(mixed(static_cast<uint64_t>(static_cast<uint32_t>(date.days))) ^ static_cast<uint64_t>(stream));
}

}  // namespace game
