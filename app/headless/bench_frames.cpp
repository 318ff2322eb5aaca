/*
 * Steps the engine through a number of frames in a window handed in by the caller and prints their
 * mean cost on one line. The presenter set here counts each draw list before passing it to the
 * window.
 */
#include "app/headless/bench_frames.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "app/tick.h"
#include "engine/render/draw_list.h"

namespace app {

int runBenchFrames(engine::Platform& window, engine::Engine& engine, int frames, double frameLength,
                   std::ostream& out) {
  double quads = 0, pixels = 0;
  clock_t measuring = 0;  // the counting is ours, not the frame's: it is taken out of the CPU time
  engine.setPresenter([&](const engine::DrawList& list) {
    clock_t start = clock();
    engine::DrawStats stats = engine::measure(list, engine.screenSize());
    quads += stats.quads;
    pixels += stats.coveredPixels;
    measuring += clock() - start;
    window.present(list, engine.textures());
  });
  auto wallStart = std::chrono::steady_clock::now();
  clock_t cpuStart = clock();
  // The body is empty because the condition does the work; a false answer from tick ends the loop
  // early.
  for (int frame = 0; frame < frames && tick(window, engine, frameLength); ++frame) {
  }
  std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
  double cpu = double(clock() - cpuStart - measuring) / CLOCKS_PER_SEC;
  // The presenter refers to the totals above, which end with this function.
  engine.setPresenter(nullptr);
  // Only the CPU figure has the counting removed. As an example, 0.5 s of wall time over 100
  // frames prints as 5 ms.
  out << "scene=" << engine.sceneName() << " frames=" << frames << " quads=" << quads / frames
      << " covered_px=" << pixels / frames << " wall_ms_per_frame=" << wall.count() * 1000 / frames
      << " cpu_ms_per_frame=" << cpu * 1000 / frames << std::endl;
  return 0;
}

}  // namespace app
