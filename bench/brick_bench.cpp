// The brick game's heavy moments, measured. Run with `make bench`.
#include <benchmark/benchmark.h>

#include "bench/game_scene.h"

#include "engine/engine.h"
#include "game/board/brick_inv_mino.h"
#include "game/brick/brick_inv_in_game.h"
#include "game/modes/run_state.h"

namespace {

using namespace engine;
using bench_support::kFrame;

game::BrickInvInGame& controllerOf(Engine& engine) {
  return *engine.world().findObjectOfType<game::BrickInvInGame>();
}

// Settled cells wherever `where` says, in colours by `colour`.
template <class Where, class Colour>
void settle(Engine& engine, game::BrickInvInGame& game, Where where, Colour colour) {
  for (int x = 0; x < game.gridWidth(); ++x)
    for (int y = 0; y < game.gridHeight(); ++y) {
      if (!where(x, y)) continue;
      GameObject& cell = engine.instantiate("prefab/BL_Tetromino/block_pole", game.tetromino_Pole_gr.get(),
                                            Vec3{float(x), float(y), 0}, 0.0f);
      cell.getComponent<game::BrickInvMino>()->minoIndex = colour(x, y);
      game.GridAdd(float(x), float(y), cell);
    }
}

// The frame of a four-row clear: 48 cells removed with their bursts, the pile beneath moved
// up, and the frame that draws it all.
void BM_BrickFourRowClearFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = bench_support::loadGameScene("BrickInv_12_18", false);
    game::BrickInvInGame& game = controllerOf(*engine);
    settle(*engine, game, [](int x, int y) { return y >= 14 || (y >= 8 && x % 3 != 0); },
           [](int x, int) { return 1 + x % 8; });
    state.ResumeTiming();
    game.DeleteRow();
    engine->frame(kFrame);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BrickFourRowClearFrame)->Unit(benchmark::kMicrosecond);

// A headless game of 10 minutes of game time: the up arrow held, the piece sent left and
// right in turn, a new game whenever one ends. The rate counter is frames per wall second.
void BM_BrickHeadlessTenMinutes(benchmark::State& state) {
  constexpr int kFrames = 10 * 60 * 60;
  int games = 0;
  for (auto _ : state) {
    auto engine = bench_support::loadGameScene("BrickInv_12_18", false);
    engine->rawInput().keyEvent(Key::Up, true);
    for (int frame = 0; frame < kFrames; ++frame) {
      const bool left = (frame / 90) % 2 == 0;
      engine->rawInput().keyEvent(left ? Key::Left : Key::Right, frame % 90 < 20);
      engine->frame(kFrame);
      if (engine->sceneName() != "BrickInv_12_18") {
        game::runState(*engine).Global_Match3_Bool = false;
        engine->loadSceneNow("BrickInv_12_18");
        ++games;
      }
    }
  }
  state.counters["frames"] = benchmark::Counter(double(kFrames) * double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["games"] = games;
}
BENCHMARK(BM_BrickHeadlessTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

// One Match3 removal pass over a full board in large groups (bands of three columns).
void BM_BrickMatch3RemovalPassFull(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = bench_support::loadGameScene("BrickInv_12_18", true);
    game::BrickInvInGame& game = controllerOf(*engine);
    settle(*engine, game, [](int, int) { return true; }, [](int x, int) { return 1 + (x / 3); });
    state.ResumeTiming();
    benchmark::DoNotOptimize(game.FindWhatToDelete());
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BrickMatch3RemovalPassFull)->Unit(benchmark::kMicrosecond);

// One frame while 100 cells rise, each taking a step of its climb.
void BM_BrickMatch3RiseFrame100Cells(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = bench_support::loadGameScene("BrickInv_12_18", true);
    game::BrickInvInGame& game = controllerOf(*engine);
    settle(*engine, game, [](int x, int y) { return y < 8 || (y == 8 && x < 4); },
           [](int x, int y) { return 1 + (x + y) % 4; });
    game.DropAllMinosDown();
    state.ResumeTiming();
    engine->frame(kFrame);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BrickMatch3RiseFrame100Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
