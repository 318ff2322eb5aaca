/*
 * Turns an Ascendo game into JSON text and back. Reading goes from the shared basics through the
 * counters and the settled cells to the piece in play, which is then laid over those cells to see
 * that it fits. The limits come from KeptBrickRules, apart from the timers' bounds, which are
 * constants here. A value out of range ends the read by an exception, and ReadKeptBrickGame hands
 * back its message in place of a game.
 */
#include "game/kept/kept_brick_game.h"

#include <cstdint>
#include <utility>

#include "game/board/board.h"
#include "game/kept/record_fields.h"

namespace game {

namespace {

using namespace kept_record;

constexpr int kFormat = 1;
constexpr const char* kGame = "brick";

// A frame lasts a second at the most: the rise timer's run lies within half a frame of the span
// from 0 to the slowest step (a second), a gate's timers within a frame past their limits.
constexpr float kLowestRiseTimer = -1, kHighestRiseTimer = 2, kHighestHoldTimer = 2;

json holdRecord(const KeptHold& hold) {
  return json{
      {"movedImmediate", hold.movedImmediate}, {"waitTimer", hold.waitTimer}, {"repeatTimer", hold.repeatTimer}};
}

// The braces fill KeptHold in the order of its fields. The two timers are both floats, so swapping
// them there would still compile and exchange their values.
KeptHold readHold(const json& value, const std::string& what) {
  return {truth(field(value, "movedImmediate"), what + " hold's first move"),
          seconds(field(value, "waitTimer"), what + " hold's wait", 0, kHighestHoldTimer),
          seconds(field(value, "repeatTimer"), what + " hold's repeat timer", 0, kHighestHoldTimer)};
}

// The cells the piece's minos take, each on the board and on no settled cell.
void checkPlace(const KeptRisingPiece& piece, const std::vector<engine::Vec2>& minos,
                const std::vector<std::vector<int>>& cells, const KeptBrickRules& rules) {
  // The minos are local positions, so their cells have to be worked out from the piece's place and
  // turns. A piece at (4, 7) with turns 1 is rotated 90 degrees counter-clockwise: its mino at (1,
  // 0) goes to (0, 1) and lands on cell (4, 8).
  const engine::Affine2 place =
      engine::Affine2::fromTRS({float(piece.x), float(piece.y)}, float(piece.turns) * 90.0f, {1, 1});
  for (engine::Vec2 mino : minos) {
    // Rotation in floating point can leave a coordinate just off a whole number, and the casts
    // below cut towards zero, so 2.9999 would become 2 without the rounding.
    const engine::Vec2 cell = Board::Round(place.apply(mino));
    const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
    const std::string at = " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (x < 0 || y < 0 || x >= rules.width || y >= rules.height)
      throw Unreadable{"the piece in play has a mino off the board, at" + at};
    // Needs the bounds test above, as x and y index the cells directly.
    if (cells[size_t(x)][size_t(y)] != 0) throw Unreadable{"the piece in play has a mino on a settled cell, at" + at};
  }
}

KeptRisingPiece readPiece(const json& value, const std::vector<std::vector<int>>& cells, const KeptBrickRules& rules) {
  const std::string what = "the piece in play";
  std::vector<engine::Vec2> minos;
  NamedPiece named = namedPiece(
      value, what,
      [&](const std::string& name) {
        // Besides giving the count, the call keeps the positions, which checkPlace needs further
        // down.
        minos = rules.minosOf(name);
        return minos.size();
      },
      rules.colourCount);
  KeptRisingPiece piece;
  piece.name = std::move(named.name);
  piece.colours = std::move(named.colours);
  // The origin may lie off the board, where a mino is not; never a board's breadth away.
  piece.x = integer(field(value, "x"), what + "'s column", -rules.width, 2 * rules.width - 1);
  // With a height of 20, y may run from -20 to 39. That bounds the origin alone; checkPlace tests
  // the minos.
  piece.y = integer(field(value, "y"), what + "'s row", -rules.height, 2 * rules.height - 1);
  piece.turns = integer(field(value, "turns"), what + "'s turns", 0, 3);
  checkPlace(piece, minos, cells, rules);
  piece.onBoard = truth(field(value, "onBoard"), "whether the board lists the piece in play");
  piece.riseTimer = seconds(field(value, "riseTimer"), what + "'s rise timer", kLowestRiseTimer, kHighestRiseTimer);
  piece.side = readHold(field(value, "side"), what + "'s side");
  piece.vertical = readHold(field(value, "vertical"), what + "'s vertical");
  return piece;
}

KeptBrickGame read(const json& record, const KeptBrickRules& rules) {
  KeptBrickGame game;
  static_cast<KeptGameBasics&>(game) = basics(record, kFormat, kGame, rules.colourCount);
  game.scoreCount = integer(field(record, "scoreCount"), "the points toward the next speed level", 0, INT32_MAX);
  game.speed = integer(field(record, "speed"), "the speed level", 1, rules.topSpeedLevel);
  // With 5 landings to a line feed, 0 to 4 are accepted and 5 is refused.
  game.tetrominoLandCount =
      integer(field(record, "tetrominoLandCount"), "the landing counter", 0, rules.landingsPerLineFeed - 1);
  game.cells = cells(field(record, "cells"), size_t(rules.width), size_t(rules.height), rules.colourCount);
  // Has to follow the cells: the piece is checked against them, and indexing a list not yet filled
  // would be out of bounds.
  game.piece = readPiece(field(record, "piece"), game.cells, rules);
  const auto minosOf = [&rules](const std::string& name) { return rules.minosOf(name).size(); };
  NamedPiece preview = namedPiece(field(record, "preview"), "the next piece", minosOf, rules.colourCount);
  game.preview = {std::move(preview.name), std::move(preview.colours)};
  return game;
}

}  // namespace

std::string WriteKeptBrickGame(const KeptBrickGame& game) {
  const KeptRisingPiece& piece = game.piece;
  json inPlay = namedPiece(piece.name, piece.colours);
  inPlay.update({{"x", piece.x},
                 {"y", piece.y},
                 {"turns", piece.turns},
                 {"onBoard", piece.onBoard},
                 {"riseTimer", piece.riseTimer},
                 {"side", holdRecord(piece.side)},
                 {"vertical", holdRecord(piece.vertical)}});
  json record = basicsRecord(kFormat, kGame, game);
  record.update({{"scoreCount", game.scoreCount},
                 {"speed", game.speed},
                 {"tetrominoLandCount", game.tetrominoLandCount},
                 {"cells", game.cells},
                 {"piece", inPlay},
                 {"preview", namedPiece(game.preview.name, game.preview.colours)}});
  return record.dump();
}

std::variant<KeptBrickGame, std::string> ReadKeptBrickGame(const std::string& record, const KeptBrickRules& rules) {
  return kept_record::Read<KeptBrickGame>(record, [&rules](const json& parsed) { return read(parsed, rules); });
}

}  // namespace game
