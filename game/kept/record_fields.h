// The parts that the records of both games' kept games share: a format version and the game's
// name, the basics (difficulty, score, the new-best sign, the last colour, the statistics'
// tally, the random source's state), a board of colour indices, pieces named with their minos' colours; and the readers
// that refuse a record saying what is wrong with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/kept/kept_game_basics.h"

namespace game::kept_record {

using nlohmann::json;

// Thrown by the readers below with what is wrong; caught once, by Read.
struct Unreadable {
  std::string why;
};

const json& field(const json& record, const char* name);
int integer(const json& value, const std::string& what, int low, int high);
float seconds(const json& value, const std::string& what, float low, float high);
bool truth(const json& value, const std::string& what);
// A random source's state, written as decimal text (all 64 bits, more than a JSON reader's
// number may hold).
uint64_t randomState(const json& value);
// A list of exactly `size` entries.
const json& list(const json& value, const std::string& what, size_t size);

// A record holding the format version, the game's name ("block", "brick") and the basics.
json basicsRecord(int format, const char* game, const KeptGameBasics& basics);
// The basics of a record of this format version and game (others are refused), their colour
// indices 0 to colourCount - 1.
KeptGameBasics basics(const json& record, int format, const char* game, int colourCount);

// cells[x][y]: the colour index there, 0 where empty, 0 to colourCount - 1.
std::vector<std::vector<int>> cells(const json& value, size_t columns, size_t rows, int colourCount);

// A piece by its template's name and the colour of each of its minos, in child order.
struct NamedPiece {
  std::string name;
  std::vector<int> colours;
};
// The number of minos of a piece the game deals, 0 for any other name.
using MinosOf = std::function<size_t(const std::string& piece)>;
// `what` names the piece in what is said ("a tray piece", "the next piece").
NamedPiece namedPiece(const json& value, const std::string& what, const MinosOf& minosOf, int colourCount);
json namedPiece(const std::string& name, const std::vector<int>& colours);

// The game `read` makes of the record's text, or what is wrong with it.
template <class Game, class ReadParsed>
std::variant<Game, std::string> Read(const std::string& record, ReadParsed read) {
  const json parsed = json::parse(record, nullptr, false);
  if (parsed.is_discarded()) return std::string("it is not a readable record");
  try {
    return read(parsed);
  } catch (const Unreadable& problem) {
    return problem.why;
  }
}

}  // namespace game::kept_record
