/*
 * Turns a block game into JSON text and back. Reading takes the shared basics first, then the
 * cells and the tray's three slots, checking them against KeptBlockRules; the first misfit ends
 * the read, and ReadKeptBlockGame returns its description instead of a game.
 */
#include "game/kept/kept_block_game.h"

#include <utility>

#include "game/kept/record_fields.h"

namespace game {

namespace {

using namespace kept_record;

// Raise this when the record's layout changes, so that records in the former layout are refused
// rather than misread.
constexpr int kFormat = 1;
constexpr const char* kGame = "block";

KeptTrayPiece readPiece(const json& value, const KeptBlockRules& rules) {
  KeptTrayPiece piece;
  // A placed slot is written as null and comes back as the default piece with an empty name, so
  // the other pieces keep their slot numbers.
  if (value.is_null()) return piece;
  const std::string what = "a tray piece";
  NamedPiece named = namedPiece(value, what, rules.minosOf, rules.colourCount);
  piece.name = std::move(named.name);
  piece.colours = std::move(named.colours);
  piece.turns = integer(field(value, "turns"), what + "'s turns", 0, 3);
  return piece;
}

KeptBlockGame read(const json& record, const KeptBlockRules& rules) {
  KeptBlockGame game;
  static_cast<KeptGameBasics&>(game) = basics(record, kFormat, kGame, rules.colourCount);
  const auto size = static_cast<size_t>(rules.boardSize);
  game.cells = cells(field(record, "cells"), size, size, rules.colourCount);
  const json& tray = list(field(record, "tray"), "the tray", 3);
  for (size_t slot = 0; slot < 3; ++slot) game.tray[slot] = readPiece(tray[slot], rules);
  return game;
}

}  // namespace

std::string WriteKeptBlockGame(const KeptBlockGame& game) {
  json tray = json::array();
  for (const KeptTrayPiece& piece : game.tray) {
    if (piece.name.empty()) {
      tray.push_back(nullptr);
      continue;
    }
    json entry = namedPiece(piece.name, piece.colours);
    entry["turns"] = piece.turns;
    tray.push_back(entry);
  }
  json record = basicsRecord(kFormat, kGame, game);
  record["cells"] = game.cells;
  record["tray"] = tray;
  return record.dump();
}

std::variant<KeptBlockGame, std::string> ReadKeptBlockGame(const std::string& record, const KeptBlockRules& rules) {
  return kept_record::Read<KeptBlockGame>(record, [&rules](const json& parsed) { return read(parsed, rules); });
}

}  // namespace game
