/*
 * Runs the engine for a fixed number of frames in an SDL window and prints one line with the mean
 * cost of a frame. The window opens first; then a presenter is set on the engine that measures
 * each draw list, adds to the running totals and passes the list on to the window. Wall and CPU
 * clocks run around the loop. The totals are divided by the frame count at the end, so that count
 * must not be 0.
 */
#include "app/bench_frames.h"

#include <SDL.h>

#include <ctime>
#include <iostream>
#include <memory>

#include "engine/platform/sdl/sdl_backend.h"
#include "engine/render/draw_list.h"

namespace app {

int runBenchFrames(engine::Engine& engine, int frames, double frameLength, std::ostream& out) {
  std::unique_ptr<engine::SdlBackend> backend;
  try {
    const engine::Vec2 size = engine.screenSize();
    backend = std::make_unique<engine::SdlBackend>(
        engine::SdlBackend::Options{static_cast<int>(size.x), static_cast<int>(size.y), "Tilvora"});
  } catch (const std::exception& error) {
    std::cerr << "tilvora: no window to draw the benchmark frames in (" << error.what() << ")\n";
    return 1;
  }
  double quads = 0, pixels = 0;
  clock_t measuring = 0;  // the counting is ours, not the frame's: it is taken out of the CPU time
  engine.setPresenter([&](const engine::DrawList& list) {
    clock_t start = clock();
    engine::DrawStats stats = engine::measure(list, engine.screenSize());
    quads += stats.quads;
    pixels += stats.coveredPixels;
    measuring += clock() - start;
    backend->present(list, engine.textures());
  });
  Uint64 wallStart = SDL_GetPerformanceCounter();
  clock_t cpuStart = clock();
  for (int frame = 0; frame < frames && backend->pumpEvents(engine); ++frame) engine.frame(frameLength);
  double wall = double(SDL_GetPerformanceCounter() - wallStart) / double(SDL_GetPerformanceFrequency());
  double cpu = double(clock() - cpuStart - measuring) / CLOCKS_PER_SEC;
  // The presenter refers to this function's locals, backend included, so the engine must let go of
  // it before they are destroyed.
  engine.setPresenter(nullptr);
  out << "scene=" << engine.sceneName() << " frames=" << frames << " quads=" << quads / frames
      << " covered_px=" << pixels / frames << " wall_ms_per_frame=" << wall * 1000 / frames
      << " cpu_ms_per_frame=" << cpu * 1000 / frames << std::endl;
  return 0;
}

}  // namespace app
