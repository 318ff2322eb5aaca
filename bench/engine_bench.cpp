// The engine's frame and object churn, measured. Run with `make bench`.
#include <benchmark/benchmark.h>

#include "engine/assets/asset_library.h"
#include "engine/engine.h"
#include "engine/render/baked_font_file.h"
#include "engine/render/font.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/shown_frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/local_ads_sdk.h"
#include "game/game_components.h"
#include "game/modes/run_state.h"
#include "bench/game_scene.h"
#include "platform/headless/simulated_calendar.h"

namespace {

using namespace engine;

std::unique_ptr<Engine> makeBenchEngine() {
  EngineConfig config{TILVORA_ASSET_DIR, {1080, 1920}, 1, false};
  config.calendar = platform::simulatedCalendar;
  return std::make_unique<Engine>(
      config, SettingsStore::openInMemory(), std::make_unique<LocalAdsSdk>(), SystemServices(),
      game::registerGameComponents);
}

struct Host : Component {};

Task ticking(int period) {
  for (;;) {
    co_await WaitSeconds{0.01 * period};
    co_await NextFrame{};
  }
}

// One frame of a busy scene: 500 sprites, 200 running sequences, 100 live particles.
void BM_FrameOfABusyScene(benchmark::State& state) {
  auto engine = makeBenchEngine();
  World& world = engine->world();
  world.createObject("camera").addComponent<Camera>().orthographicSize = 16;
  Sprite cell = engine->assets().sprite("sprites/cell_3.png");
  for (int i = 0; i < 500; ++i) {
    GameObject& o = world.createObject("sprite");
    o.setPosition({float(i % 25) - 12, float(i / 25) - 10, 0});
    o.addComponent<SpriteRenderer>().sprite = cell;
  }
  Host& host = world.createObject("host").addComponent<Host>();
  for (int i = 0; i < 200; ++i) host.startSequence(ticking(i % 7));
  ParticleEmitter& emitter = world.createObject("burst").addComponent<ParticleEmitter>();
  emitter.count = 100;
  emitter.lifetime = 1e6f;
  emitter.gravity = 0;
  engine->setPresenter([](const DrawList&) {});  // the frame is drawn, as in the window
  engine->frame(1.0 / 60);
  for (auto _ : state) engine->frame(1.0 / 60);
  state.counters["vertices"] = double(engine->drawList().vertices.size());
  state.counters["particles"] = double(emitter.particles().size());
}
BENCHMARK(BM_FrameOfABusyScene);

// A frame of the main menu standing still at 1080 x 1920, as the window runs it: the game's
// frame, its draw list built and found the same as the one on screen, so nothing is drawn.
void BM_IdleFrameOfTheMainMenu(benchmark::State& state) {
  auto engine = bench_support::loadGameScene("MainMenu", false);
  engine->system().setRecording(false);  // the window keeps nothing for tests to read
  engine->settings().setInt("AgreeCount", 1);
  engine->loadSceneNow("MainMenu");
  ShownFrame onScreen;
  int drawn = 0;
  engine->setPresenter([&](const DrawList& list) {
    if (onScreen.same(list, engine->textures(), engine->screenSize())) return;
    onScreen.shown(list, engine->textures(), engine->screenSize());
    ++drawn;
  });
  for (int i = 0; i < 180; ++i) engine->frame(1.0 / 60);  // its animations end
  drawn = 0;
  for (auto _ : state) engine->frame(1.0 / 60);
  state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleFrameOfTheMainMenu)->Unit(benchmark::kMicrosecond);

// Creating 1,000 objects from a template, then destroying them at the end of a frame.
void BM_CreateAndDestroyFromTemplate(benchmark::State& state) {
  auto engine = makeBenchEngine();
  TemplateRef effect = engine->assets().templateByKey("prefab/particleEffect");
  std::vector<GameObject*> made;
  made.reserve(1000);
  for (auto _ : state) {
    made.clear();
    for (int i = 0; i < 1000; ++i) made.push_back(&engine->instantiate(effect, nullptr, Vec3{0, 0, 0}));
    for (GameObject* o : made) engine->destroy(o);
    engine->world().destroyMarked();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CreateAndDestroyFromTemplate);

// A scene's first load, as the player waits for it: its files read and checked, its pictures
// and sounds decoded, its objects made. Each time on a fresh engine, so nothing is cached.
void BM_FirstLoadOfAScene(benchmark::State& state, const char* scene, bool game::RunState::*boardFlag) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = makeBenchEngine();
    if (boardFlag) game::runState(*engine).*boardFlag = true;
    state.ResumeTiming();
    engine->loadSceneNow(scene);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_FirstLoadOfAScene, MainMenu, "MainMenu", nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstLoadOfAScene, Block_12_12, "Block_12_12", &game::RunState::Global_Block_12_12_Game_Bool)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstLoadOfAScene, BrickInv_12_18, "BrickInv_12_18", &game::RunState::Global_BrickInv_Game_Bool)
    ->Unit(benchmark::kMillisecond);

// The font as the game reads it before its first frame: the baked file read and checked, its
// atlas decoded and stored as a texture.
void BM_ReadTheGamesFont(benchmark::State& state) {
  const std::string file = std::string(TILVORA_ASSET_DIR) + "/fonts/game.font";
  for (auto _ : state) {
    TextureStore textures;
    Font font(readBakedFont(file), textures);
    benchmark::DoNotOptimize(&font);
  }
}
BENCHMARK(BM_ReadTheGamesFont)->Unit(benchmark::kMillisecond);

}  // namespace
