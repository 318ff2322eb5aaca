/*
 * Reads and writes the parts of a kept game's record that both games share. Each reader takes a
 * JSON value, checks its type and range and returns a plain value, or throws Unreadable with a
 * phrase naming the fault; basics, cells and namedPiece are built from the smaller readers, so the
 * first bad field ends the reading. Nothing here catches Unreadable, so the readers have to run
 * inside Read, which turns it into its returned message.
 */
#include "game/kept/record_fields.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace game::kept_record {

namespace {

// Matched exactly, case included. basicsRecord writes the difficulty unchecked, so a name missing
// from this list can be stored but is refused when read.
const char* const kDifficulties[] = {"Classic", "Easy", "Hard"};

}  // namespace

uint64_t randomState(const json& random) {
  const std::string digits = random.is_string() ? random.get<std::string>() : "";
  // The digits are checked first because std::stoull would take a sign or leading spaces and stop
  // at a stray letter: "-1" would read as 18446744073709551615.
  if (digits.empty() || digits.size() > 20 || digits.find_first_not_of("0123456789") != std::string::npos)
    throw Unreadable{"the random source's state is not a number"};
  // That largest 64-bit value has 20 digits, so a text such as "99999999999999999999" passes the
  // length test and still overflows here.
  try {
    return std::stoull(digits);
  } catch (const std::out_of_range&) {
    throw Unreadable{"the random source's state is too large"};
  }
}

// Returns a reference into the record, which must outlive it. A missing name is caught here
// because at() would throw the library's own exception, which Read does not catch.
const json& field(const json& record, const char* name) {
  if (!record.is_object() || !record.contains(name)) throw Unreadable{std::string("no \"") + name + "\""};
  return record.at(name);
}

int integer(const json& value, const std::string& what, int low, int high) {
  if (!value.is_number_integer()) throw Unreadable{what + " is not a whole number"};
  // Compared at 64 bits, so 4294967296 is refused instead of wrapping to 0 as an int.
  const auto n = value.get<int64_t>();
  if (n < low || n > high)
    throw Unreadable{what + " " + std::to_string(n) + " is outside " + std::to_string(low) + " to " +
                     std::to_string(high)};
  return static_cast<int>(n);
}

float seconds(const json& value, const std::string& what, float low, float high) {
  if (!value.is_number()) throw Unreadable{what + " is not a number"};
  const auto s = value.get<double>();
  // Negated so that a NaN, which fails both comparisons, is refused too.
  if (!(s >= low && s <= high))
    throw Unreadable{what + " " + value.dump() + " is outside " + json(low).dump() + " to " + json(high).dump() +
                     " seconds"};
  return static_cast<float>(s);
}

bool truth(const json& value, const std::string& what) {
  if (!value.is_boolean()) throw Unreadable{what + " is not true or false"};
  return value.get<bool>();
}

// Hands back the reference it was given, so a range-for can check a list and walk it in one
// expression.
const json& list(const json& value, const std::string& what, size_t size) {
  if (!value.is_array()) throw Unreadable{what + " is not a list"};
  if (value.size() != size)
    throw Unreadable{what + " has " + std::to_string(value.size()) + " entries, not " + std::to_string(size)};
  return value;
}

// These keys are the ones basics looks up; a key renamed on one side alone makes new records
// unreadable.
json basicsRecord(int format, const char* game, const KeptGameBasics& basics) {
  // As text: the random state takes all 64 bits, more than a number of a JSON reader may hold.
  return json{{"format", format},
              {"game", game},
              {"difficulty", basics.difficulty},
              {"score", basics.score},
              {"newBestSignDue", basics.newBestSignDue},
              {"spriteIndex", basics.spriteIndex},
              {"cleared", basics.tally.cleared},
              {"seconds", basics.tally.seconds},
              {"random", std::to_string(basics.random)}};
}

KeptGameBasics basics(const json& record, int format, const char* game, int colourCount) {
  // Checked before the rest, so a record of another format is refused for that and not for some
  // field it lacks.
  if (integer(field(record, "format"), "the format", 0, INT32_MAX) != format)
    throw Unreadable{"format " + field(record, "format").dump() + " is not this game's " + std::to_string(format)};
  if (field(record, "game") != game) throw Unreadable{std::string("it is not a ") + game + " game"};
  KeptGameBasics basics;
  const json& difficulty = field(record, "difficulty");
  for (const char* known : kDifficulties)
    if (difficulty == known) basics.difficulty = known;
  if (basics.difficulty.empty()) throw Unreadable{"no difficulty is called " + difficulty.dump()};
  basics.score = integer(field(record, "score"), "the score", 0, INT32_MAX);
  basics.newBestSignDue = truth(field(record, "newBestSignDue"), "the new-best sign's state");
  basics.spriteIndex = integer(field(record, "spriteIndex"), "the last colour", 0, colourCount - 1);
  basics.tally.cleared = integer(field(record, "cleared"), "the lines cleared", 0, INT32_MAX);
  // Not read through seconds(), which would narrow the time to a float.
  const json& played = field(record, "seconds");
  if (!played.is_number() || !(played.get<double>() >= 0) || played.get<double>() > 1e9)
    throw Unreadable{"the seconds played are not a time"};
  basics.tally.seconds = played.get<double>();
  basics.random = randomState(field(record, "random"));
  return basics;
}

std::vector<std::vector<int>> cells(const json& value, size_t columns, size_t rows, int colourCount) {
  std::vector<std::vector<int>> board;
  for (const json& column : list(value, "the board", columns)) {
    board.emplace_back();
    for (const json& colour : list(column, "a board column", rows))
      board.back().push_back(integer(colour, "a board cell's colour", 0, colourCount - 1));
  }
  return board;
}

NamedPiece namedPiece(const json& value, const std::string& what, const MinosOf& minosOf, int colourCount) {
  NamedPiece piece;
  const json& name = field(value, "piece");
  if (!name.is_string()) throw Unreadable{what + "'s name is not text"};
  piece.name = name.get<std::string>();
  // The name comes before the colours because it fixes how many colours the list must hold.
  const size_t minos = minosOf(piece.name);
  if (minos == 0) throw Unreadable{"the game deals no piece named \"" + piece.name + "\""};
  // Colours start at 1 because 0 stands for an empty cell: with 8 pictures, 1 to 7 pass.
  for (const json& colour : list(field(value, "colours"), what + "'s colours", minos))
    piece.colours.push_back(integer(colour, what + "'s colour", 1, colourCount - 1));
  return piece;
}

json namedPiece(const std::string& name, const std::vector<int>& colours) {
  return json{{"piece", name}, {"colours", colours}};
}

}  // namespace game::kept_record
