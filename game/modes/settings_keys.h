// The one table of stored-settings keys. Nothing else in the game names a key.
//
//   key                              type     written by                 read by
//   <game>_HiScore, <game>_Match3_HiScore    game over screen only      game scenes, game over,
//     for BrickInv_12_18, Block_8_8,                                     share text, statistics
//     Block_10_10, Block_12_12 (integer; best score of that game and variant, all difficulties)
//   ScoreTmp                         integer  0 when a game starts,      game over screen
//                                             final score when it ends
//   RateCount                        integer  rate button, +1 a click    retry button
//   AgreeCount                       integer  agree button, +1 a click   main menu start-up
//   AgreeDate                        string   agree button               nothing (a record)
//   SymbolsOn                        integer  "Symbols" switch, 1 on,    "Symbols" switch at
//                                             0 off                      main menu start-up
//   VibrationOn                      integer  "Vibration" switch, 1 on,  the switch, and every
//                                             0 off; never written       vibration (game/haptics);
//                                             until first switched       missing reads as on
//   EffectsVolume                    integer  the settings panel's      every scene's sound
//                                             volume, 0 (silent) to 5    controller (the mixer's
//                                             (full); never written      master gain)
//                                             until first changed
//   ReducedMotion                    integer  the settings panel's       game/settings'
//                                             switch, 1 on, 0 off        ReducedMotion()
//   Kept_<mode>, for each mode       string   the game, at each point    the main menu's
//     Block_8_8, Block_8_8_Match3, ...        it stands still; "" once   Continue button, the
//     BrickInv_12_18_Match3 (a kept           it has ended               game it continues
//     game's record, see game/kept)
//   KeptLast                         string   the game, as it is kept    the main menu's
//                                             (the mode last kept)       Continue button
//   HintsShown_<mode>, for each     integer  the game, as a first game's  the game, as it starts
//     mode (Block_8_8, ...)                   hint shows (its bits, game/hints/hint_moments.h)
//   <game>_Stats, <game>_Match3_Stats        the end of every game      statistics screen,
//     for the same four games (text; the statistics of that game and     the automation dump
//     variant, all difficulties, in the record of game/statistics/mode_statistics.h)
//   DailyResult_<date>, for each     integer  the end of that date's    the daily screen, the
//     date "YYYY-MM-DD" with one              first finished daily game  chart, the share text,
//     (its final score)                       (game/daily)               the automation dump
//   DailyStreak                      integer  as a date gets its result  the same
//   DailyStreakLast                  string   the same (the newest date  the same
//                                             with a result)
//   KeptDaily                        string   the daily game, at each    the daily screen
//                                             point it stands still; ""  (continue, or finish
//                                             once it has ended          it on a later date)
//   Daily_Stats                      text     the end of every daily     the automation dump
//                                             game (as <game>_Stats)
// A key never written reads 0 (or ""), VibrationOn 1 and EffectsVolume 5. The game never deletes a key.
#pragma once

namespace game::keys {

inline constexpr const char* kBrickInv_12_18_HiScore = "BrickInv_12_18_HiScore";
inline constexpr const char* kBrickInv_12_18_Match3_HiScore = "BrickInv_12_18_Match3_HiScore";
inline constexpr const char* kBlock_8_8_HiScore = "Block_8_8_HiScore";
inline constexpr const char* kBlock_8_8_Match3_HiScore = "Block_8_8_Match3_HiScore";
inline constexpr const char* kBlock_10_10_HiScore = "Block_10_10_HiScore";
inline constexpr const char* kBlock_10_10_Match3_HiScore = "Block_10_10_Match3_HiScore";
inline constexpr const char* kBlock_12_12_HiScore = "Block_12_12_HiScore";
inline constexpr const char* kBlock_12_12_Match3_HiScore = "Block_12_12_Match3_HiScore";
inline constexpr const char* kScoreTmp = "ScoreTmp";
inline constexpr const char* kRateCount = "RateCount";
inline constexpr const char* kAgreeCount = "AgreeCount";
inline constexpr const char* kAgreeDate = "AgreeDate";
inline constexpr const char* kSymbolsOn = "SymbolsOn";
inline constexpr const char* kVibrationOn = "VibrationOn";
inline constexpr const char* kEffectsVolume = "EffectsVolume";
inline constexpr const char* kReducedMotion = "ReducedMotion";
inline constexpr const char* kKeptGamePrefix = "Kept_";
inline constexpr const char* kKeptLast = "KeptLast";
inline constexpr const char* kHintsShownPrefix = "HintsShown_";
inline constexpr const char* kDailyResultPrefix = "DailyResult_";
inline constexpr const char* kDailyStreak = "DailyStreak";
inline constexpr const char* kDailyStreakLast = "DailyStreakLast";
inline constexpr const char* kKeptDaily = "KeptDaily";
inline constexpr const char* kDailyStatistics = "Daily_Stats";

// A best-score key is the game's scene name followed by one of these.
inline constexpr const char* kPlainBestSuffix = "_HiScore";
inline constexpr const char* kMatch3BestSuffix = "_Match3_HiScore";
// A statistics key is a best-score key with this in place of "_HiScore".
inline constexpr const char* kStatisticsSuffix = "_Stats";

}  // namespace game::keys
