// Whole games played headless, as the automation protocol plays them: how many seconds of game
// a wall second simulates. Run with `make bench` (or --benchmark_filter=WholeGame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "engine/services/local_ads_sdk.h"
#include "game/block/block_in_game.h"
#include "game/block/block_tetromino.h"
#include "game/game_components.h"
#include "game/modes/run_state.h"
#include "game/modes/scene_names.h"
#include "platform/headless/simulated_calendar.h"

namespace {

using namespace engine;
constexpr double kFrame = 1.0 / 60;
constexpr double kGoal = 2000;  // simulated seconds per wall second

std::unique_ptr<Engine> makeHeadlessEngine() {
  EngineConfig config{TILVORA_ASSET_DIR, {1080, 1920}, 7, false};
  config.calendar = platform::simulatedCalendar;
  return std::make_unique<Engine>(config, SettingsStore::openInMemory(),
                                  std::make_unique<LocalAdsSdk>(LocalAdsSdk::Mode::Offline),
                                  SystemServices::headless(), game::registerGameComponents);
}

// Runs frames and counts the game time they simulate.
struct Clock {
  Engine& engine;
  double simulated = 0;
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.frame(kFrame);
      simulated += kFrame;
    }
  }
};

// Plays whole games of `scene`, each from its load to the scene that follows it, `move` making
// one move at a time, and reports the simulated seconds per wall second of all of them.
template <class Move>
void playWholeGames(benchmark::State& state, bool game::RunState::*boardFlag, const char* scene, Move move) {
  double simulated = 0, wall = 0;
  int games = 0;
  for (auto _ : state) {
    auto engine = makeHeadlessEngine();
    game::runState(*engine).*boardFlag = true;
    game::runState(*engine).Global_Classic_Bool = true;
    engine->loadSceneNow(scene);
    Clock clock{*engine};
    const auto begin = std::chrono::steady_clock::now();
    while (engine->sceneName() == scene) move(clock);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    simulated += clock.simulated;
    ++games;
  }
  state.counters["sim_s_per_s"] = simulated / wall;
  state.counters["games"] = games;
  state.counters["sim_s_per_game"] = simulated / games;
  state.SetLabel("goal >= " + std::to_string(int(kGoal)) + " sim s / s");
}

// ---- the block game ---------------------------------------------------------------------------

GameObject* pressablePiece(const game::BlockInGame& game, int slot) {
  const ObjectRef* slots[] = {&game.SpawnTetromino_01, &game.SpawnTetromino_02, &game.SpawnTetromino_03};
  GameObject* piece = slots[slot]->get();
  if (!piece || piece->markedForDestruction() || !piece->activeInHierarchy()) return nullptr;
  auto* drag = piece->getComponent<game::BlockTetromino>();
  auto* area = piece->getComponent<HitArea>();
  return drag && drag->started() && drag->enabled() && area && area->enabled() ? piece : nullptr;
}

// One legal move, chosen at random among the places where some tray piece fits, made through
// the engine's pointer: press on the piece, drag it there, let go (a frame each). False when
// no piece can be placed now.
bool playOneMove(Clock& clock, game::BlockInGame& game, std::mt19937& choose) {
  Engine& engine = clock.engine;
  Camera* camera = engine.mainCamera();
  std::vector<int> slots;
  for (int slot = 0; slot < 3; ++slot)
    if (pressablePiece(game, slot)) slots.push_back(slot);
  std::shuffle(slots.begin(), slots.end(), choose);
  for (int slot : slots) {
    GameObject* piece = pressablePiece(game, slot);
    if (!piece) continue;
    engine.rawInput().pointerScreen = camera->worldToScreen(piece->position().xy());
    engine.rawInput().press();
    clock.frames(1);
    auto* drag = piece->getComponent<game::BlockTetromino>();
    // Where the lifted piece fits: tried by standing it there between frames.
    const Vec3 lifted = piece->position();
    std::vector<Vec2> fits;
    for (int x = -3; x < game.gridWidth() + 3; ++x)
      for (int y = -3; y < game.gridHeight() + 3; ++y) {
        piece->setPosition({float(x), float(y), lifted.z});
        if (drag->CheckIsValidPosition()) fits.push_back({float(x), float(y)});
      }
    piece->setPosition(lifted);
    const Vec2 target = fits.empty()
                            ? lifted.xy()
                            : fits[std::uniform_int_distribution<size_t>(0, fits.size() - 1)(choose)];
    engine.rawInput().pointerScreen = camera->worldToScreen(target - drag->offset.xy());
    clock.frames(1);
    engine.rawInput().release();
    clock.frames(1);
    if (!fits.empty()) return true;
  }
  return false;
}

// Whole 8 x 8 block games, from the first deal to the game over screen, a random legal move
// about every half second of game time.
void BM_WholeGameBlock8x8(benchmark::State& state) {
  std::mt19937 choose(11);
  playWholeGames(state, &game::RunState::Global_Block_8_8_Game_Bool, game::scenes::kBlock_8_8,
                 [&choose](Clock& clock) {
                   auto* game = clock.engine.world().findObjectOfType<game::BlockInGame>();
                   if (!playOneMove(clock, *game, choose)) clock.frames(1);
                   clock.frames(27);
                 });
}
BENCHMARK(BM_WholeGameBlock8x8)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- the brick game ---------------------------------------------------------------------------

// Whole plain brick games, to the game over screen: every so often a random arrow key is
// pressed and held for a random while, as a player would.
void BM_WholeGameBrick(benchmark::State& state) {
  std::mt19937 choose(5);
  playWholeGames(state, &game::RunState::Global_BrickInv_Game_Bool, game::scenes::kBrickInv_12_18,
                 [&choose](Clock& clock) {
                   constexpr Key kKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down};
                   const Key key = kKeys[std::uniform_int_distribution<int>(0, 3)(choose)];
                   clock.engine.rawInput().keyEvent(key, true);
                   clock.frames(std::uniform_int_distribution<int>(1, 20)(choose));
                   clock.engine.rawInput().keyEvent(key, false);
                   clock.frames(std::uniform_int_distribution<int>(1, 30)(choose));
                 });
}
BENCHMARK(BM_WholeGameBrick)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
