// The scene names: every scene load names one of these.
#pragma once

namespace game::scenes {

inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kBlock_8_8 = "Block_8_8";
inline constexpr const char* kBlock_10_10 = "Block_10_10";
inline constexpr const char* kBlock_12_12 = "Block_12_12";
inline constexpr const char* kBrickInv_12_18 = "BrickInv_12_18";
inline constexpr const char* kGameOver = "GameOver";
inline constexpr const char* kRateMenu = "RateMenu";
inline constexpr const char* kStatistics = "Statistics";
inline constexpr const char* kDaily = "Daily";

}  // namespace game::scenes
