#include "game/kept/kept_block_game.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using nlohmann::json;

constexpr int kFormat = 1;
constexpr const char* kGame = "block";
const char* const kDifficulties[] = {"Classic", "Easy", "Hard"};

// Thrown by the readers below with what is wrong; caught once, in ReadKeptBlockGame.
struct Unreadable {
  std::string why;
};

const json& field(const json& record, const char* name) {
  if (!record.is_object() || !record.contains(name)) throw Unreadable{std::string("no \"") + name + "\""};
  return record.at(name);
}

int integer(const json& value, const char* what, int low, int high) {
  if (!value.is_number_integer()) throw Unreadable{std::string(what) + " is not a whole number"};
  const auto n = value.get<int64_t>();
  if (n < low || n > high)
    throw Unreadable{std::string(what) + " " + std::to_string(n) + " is outside " + std::to_string(low) + " to " +
                     std::to_string(high)};
  return static_cast<int>(n);
}

const json& list(const json& value, const char* what, size_t size) {
  if (!value.is_array()) throw Unreadable{std::string(what) + " is not a list"};
  if (value.size() != size)
    throw Unreadable{std::string(what) + " has " + std::to_string(value.size()) + " entries, not " +
                     std::to_string(size)};
  return value;
}

KeptTrayPiece readPiece(const json& value, const KeptBlockRules& rules) {
  KeptTrayPiece piece;
  if (value.is_null()) return piece;
  const json& name = field(value, "piece");
  if (!name.is_string()) throw Unreadable{"a tray piece's name is not text"};
  piece.name = name.get<std::string>();
  const int minos = rules.minosOf(piece.name);
  if (minos <= 0) throw Unreadable{"no piece is named \"" + piece.name + "\""};
  piece.turns = integer(field(value, "turns"), "a tray piece's turns", 0, 3);
  for (const json& colour : list(field(value, "colours"), "a tray piece's colours", size_t(minos)))
    piece.colours.push_back(integer(colour, "a tray piece's colour", 1, rules.colourCount - 1));
  return piece;
}

KeptBlockGame read(const json& record, const KeptBlockRules& rules) {
  if (integer(field(record, "format"), "the format", 0, INT32_MAX) != kFormat)
    throw Unreadable{"format " + field(record, "format").dump() + " is not this game's " + std::to_string(kFormat)};
  if (field(record, "game") != kGame) throw Unreadable{"it is not a block game"};
  KeptBlockGame game;
  const json& difficulty = field(record, "difficulty");
  for (const char* known : kDifficulties)
    if (difficulty == known) game.difficulty = known;
  if (game.difficulty.empty()) throw Unreadable{"no difficulty is called " + difficulty.dump()};
  game.score = integer(field(record, "score"), "the score", 0, INT32_MAX);
  const auto size = static_cast<size_t>(rules.boardSize);
  for (const json& column : list(field(record, "cells"), "the board", size)) {
    game.cells.emplace_back();
    for (const json& colour : list(column, "a board column", size))
      game.cells.back().push_back(integer(colour, "a board cell's colour", 0, rules.colourCount - 1));
  }
  const json& tray = list(field(record, "tray"), "the tray", 3);
  for (size_t slot = 0; slot < 3; ++slot) game.tray[slot] = readPiece(tray[slot], rules);
  const json& sign = field(record, "newBestSignDue");
  if (!sign.is_boolean()) throw Unreadable{"the new-best sign's state is not true or false"};
  game.newBestSignDue = sign.get<bool>();
  game.spriteIndex = integer(field(record, "spriteIndex"), "the last colour", 0, rules.colourCount - 1);
  game.tally.cleared = integer(field(record, "cleared"), "the lines cleared", 0, INT32_MAX);
  const json& seconds = field(record, "seconds");
  if (!seconds.is_number() || !(seconds.get<double>() >= 0) || seconds.get<double>() > 1e9)
    throw Unreadable{"the seconds played are not a time"};
  game.tally.seconds = seconds.get<double>();
  // As text: the state takes all 64 bits, more than a number of a JSON reader may hold.
  const json& random = field(record, "random");
  const std::string digits = random.is_string() ? random.get<std::string>() : "";
  if (digits.empty() || digits.size() > 20 || digits.find_first_not_of("0123456789") != std::string::npos)
    throw Unreadable{"the random source's state is not a number"};
  try {
    game.random = std::stoull(digits);
  } catch (const std::out_of_range&) {
    throw Unreadable{"the random source's state is too large"};
  }
  return game;
}

}  // namespace

std::string WriteKeptBlockGame(const KeptBlockGame& game) {
  json tray = json::array();
  for (const KeptTrayPiece& piece : game.tray)
    tray.push_back(piece.name.empty() ? json(nullptr)
                                      : json{{"piece", piece.name}, {"turns", piece.turns}, {"colours", piece.colours}});
  return json{{"format", kFormat},
              {"game", kGame},
              {"difficulty", game.difficulty},
              {"score", game.score},
              {"cells", game.cells},
              {"tray", tray},
              {"newBestSignDue", game.newBestSignDue},
              {"spriteIndex", game.spriteIndex},
              {"cleared", game.tally.cleared},
              {"seconds", game.tally.seconds},
              {"random", std::to_string(game.random)}}
      .dump();
}

std::variant<KeptBlockGame, std::string> ReadKeptBlockGame(const std::string& record, const KeptBlockRules& rules) {
  const json parsed = json::parse(record, nullptr, false);
  if (parsed.is_discarded()) return std::string("it is not a readable record");
  try {
    return read(parsed, rules);
  } catch (const Unreadable& problem) {
    return problem.why;
  }
}

}  // namespace game
