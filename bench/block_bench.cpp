// The block game's heavy moments, measured. Run with `make bench`.
#include <benchmark/benchmark.h>

#include "bench/game_scene.h"

#include "engine/engine.h"
#include "game/block/block_in_game.h"
#include "game/block/block_tetromino.h"
#include "game/board/brick_inv_mino.h"
#include "game/modes/run_state.h"
#include "game/pieces/cell_symbols.h"
#include "game/preview/block_landing_preview.h"

namespace {

using namespace engine;
using bench_support::kFrame;

// Fills every cell of the board but those `keep` says to leave empty, in colours by `colour`.
template <class Keep, class Colour>
void fillBoard(Engine& engine, game::BlockInGame& game, Keep keep, Colour colour) {
  for (int x = 0; x < game.gridWidth(); ++x)
    for (int y = 0; y < game.gridHeight(); ++y) {
      if (keep(x, y)) continue;
      GameObject& cell = engine.instantiate("prefab/BL_Tetromino/block_pole", game.tetromino_Pole_gr.get(),
                                            Vec3{float(x), float(y), 0.5f}, 0.0f);
      cell.getComponent<game::BrickInvMino>()->minoIndex = colour(x, y);
      game.grid[size_t(x)][size_t(y)] = cell.ref();
    }
}

// The filled cells of the board.
int boardCells(const game::BlockInGame& game) {
  int filled = 0;
  for (int x = 0; x < game.gridWidth(); ++x)
    for (int y = 0; y < game.gridHeight(); ++y) filled += game.grid.at(x, y) ? 1 : 0;
  return filled;
}

// Puts three nine-cell pieces in the tray, in three different turns, in place of the dealt ones.
void nineCellTray(Engine& engine, game::BlockInGame& game) {
  // The dealt pieces go only once the large ones stand in the tray, so that no moves check
  // ever sees an empty tray and ends the game.
  std::vector<GameObject*> dealt = game.tetromino_Spawn_gr->children();
  float x = 1.6f, turn = 0;
  for (int i = 0; i < 3; ++i) {
    engine.instantiate("prefab/BL_Tetromino/Bl_Tet_O_3", game.tetromino_Spawn_gr.get(), Vec3{x, -4.22f, 0}, turn);
    x += 3.9f;
    turn += 90;
  }
  for (GameObject* piece : dealt) engine.destroy(piece);
  engine.frame(kFrame);
}

// One moves check on an empty 12 x 12 board with three nine-cell tray pieces, with the frame it
// runs in: every piece is tried at every cell, and most of them fit.
void BM_MovesCheck12x12(benchmark::State& state) {
  auto engine = bench_support::loadGameScene("Block_12_12", false);
  auto* game = engine->world().findObjectOfType<game::BlockInGame>();
  nineCellTray(*engine, *game);
  for (auto _ : state) {
    game->startSequence(game->CheckSpawnInstances_Coroutine());
    engine->frame(kFrame);  // the check runs after its one-frame wait
  }
  state.counters["movesCount"] = game->movesCount;
  state.SetLabel("goal <= 20 us");
}
BENCHMARK(BM_MovesCheck12x12);

// The frames of a six-line clear on 12 x 12: rows 0 to 2 and columns 0 to 2 are full but for
// their shared corner, and a 3 x 3 piece fills it. The three rows and three columns sweep at once,
// with all their particles, until the board is empty and the moves checks that follow have found
// the game still going. The figure is one frame, averaged over those frames.
void BM_SixLineClearFrame12x12(benchmark::State& state) {
  constexpr int kFrames = 25;  // the last sweep ends in frame 24, its moves check runs in 25
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = bench_support::loadGameScene("Block_12_12", false);
    auto* game = engine->world().findObjectOfType<game::BlockInGame>();
    fillBoard(*engine, *game, [](int x, int y) { return (x < 3) == (y < 3); }, [](int, int) { return 3; });
    // The dealt pieces stay in the tray: they fit once the lines are gone.
    GameObject& piece = engine->instantiate("prefab/BL_Tetromino/Bl_Tet_O_3", game->tetromino_Spawn_gr.get(),
                                            Vec3{1, 1, 0}, 0.0f);
    piece.getComponent<game::BlockTetromino>()->setEnabled(true);
    engine->frame(kFrame);
    piece.setPosition({1, 1, -1});
    piece.getComponent<game::BlockTetromino>()->onPointerUp(PointerEvent{{1, 1}});
    if (game->score != game->scoreForMinoLand + game->scoreSixLine) {
      state.SkipWithError("the placement did not complete six lines");
      break;
    }
    game->movesCount = -1;
    state.ResumeTiming();
    for (int i = 0; i < kFrames; ++i) engine->frame(kFrame);
    state.PauseTiming();
    if (boardCells(*game) != 0 || game->movesCount <= 0 || !game->BlockInGame_bool) {
      state.SkipWithError("the lines were not all swept, or the game did not go on");
      break;
    }
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["frame"] = benchmark::Counter(double(state.iterations()) * kFrames,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel("frame: goal <= 1 ms");
}
BENCHMARK(BM_SixLineClearFrame12x12)->Unit(benchmark::kMillisecond);

// The Match3 scan of a full 12 x 12 board in two colours (long bands: the flood fill's worst).
void BM_Match3ScanFull12x12(benchmark::State& state) {
  auto engine = bench_support::loadGameScene("Block_12_12", true);
  auto* game = engine->world().findObjectOfType<game::BlockInGame>();
  fillBoard(*engine, *game, [](int, int) { return false; }, [](int x, int) { return 1 + (x / 6); });
  for (auto _ : state) {
    game->FindWhatToDelete();
    state.PauseTiming();
    game->stopAllSequences();  // keep the board full for the next scan
    state.ResumeTiming();
  }
  state.SetLabel("goal <= 20 us");
}
BENCHMARK(BM_Match3ScanFull12x12);

// One drag frame's landing preview on 12 x 12, the board full but for the 3 x 3 corner that a
// dragged O of nine fills: plain (every row and column to light) and Match3 (a board in two
// colours, whose scan is the flood fill's worst); with the colour symbols off and on.
void BM_LandingPreview12x12(benchmark::State& state) {
  const bool match3 = state.range(0) != 0;
  auto engine = bench_support::loadGameScene("Block_12_12", match3);
  game::runState(*engine).symbolsShown = state.range(1) != 0;
  auto* game = engine->world().findObjectOfType<game::BlockInGame>();
  fillBoard(*engine, *game, [](int x, int y) { return x < 3 && y < 3; }, [](int x, int) { return 1 + (x / 6); });
  GameObject& piece = engine->instantiate("prefab/BL_Tetromino/Bl_Tet_O_3", game->tetromino_Spawn_gr.get(),
                                          Vec3{1, 1, -1}, 0.0f);
  for (GameObject* mino : piece.children()) game::PaintCell(*mino, game->minoSpritePool, 1);
  auto* preview = engine->world().findObjectOfType<game::BlockLandingPreview>();
  for (auto _ : state) preview->Show(piece);
  state.counters["lit"] = double(preview->clearingCells().size());
}
BENCHMARK(BM_LandingPreview12x12)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"match3", "symbols"});

}  // namespace
