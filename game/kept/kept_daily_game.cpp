/*
 * Wraps a mode's game record, as text, in a JSON object with the daily game's date, mode and line
 * feed state. The inner record is only checked to be a string; reading its contents is left to
 * that mode's own reader.
 */
#include "game/kept/kept_daily_game.h"

#include "game/kept/record_fields.h"
#include "game/modes/play_modes.h"

namespace game {

namespace {
constexpr int kFormat = 1;
}  // namespace

using kept_record::json;

std::string WriteKeptDailyGame(const KeptDailyGame& kept) {
  return json{{"format", kFormat},
              {"date", DateText(kept.date)},
              {"mode", kept.mode},
              {"lineFeed", std::to_string(kept.lineFeed)},
              {"game", kept.record}}
      .dump();
}

std::optional<KeptDailyGame> ReadKeptDailyGame(const std::string& text, std::string& problem) {
  // An empty slot leaves problem untouched, so the caller can tell it from a record that failed to
  // read.
  if (text.empty()) return std::nullopt;
  auto read = kept_record::Read<KeptDailyGame>(text, [](const json& record) {
    using kept_record::field;
    kept_record::integer(field(record, "format"), "the format", kFormat, kFormat);
    KeptDailyGame kept;
    const json& date = field(record, "date");
    const std::optional<DailyDate> day = DateFromText(date.is_string() ? date.get<std::string>() : "");
    if (!day) throw kept_record::Unreadable{"its date is no date"};
    kept.date = *day;
    const json& mode = field(record, "mode");
    // The type is tested first because converting a value that is not a string would throw the
    // JSON library's own exception.
    if (!mode.is_string() || !PlayModeNamed(mode.get<std::string>())) throw kept_record::Unreadable{"no such mode"};
    kept.mode = mode.get<std::string>();
    kept.lineFeed = kept_record::randomState(field(record, "lineFeed"));
    const json& game = field(record, "game");
    if (!game.is_string()) throw kept_record::Unreadable{"its game is no record"};
    kept.record = game.get<std::string>();
    return kept;
  });
  if (KeptDailyGame* kept = std::get_if<KeptDailyGame>(&read)) return std::move(*kept);
  problem = std::get<std::string>(read);
  return std::nullopt;
}

}  // namespace game
