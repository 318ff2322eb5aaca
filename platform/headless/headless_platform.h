// No window at all: the platform of the automation protocol, tools and benchmarks. Its input is
// what the protocol's commands queue (input()), handed to the engine at the next frame; its
// calendar is simulated, so a script gives the same answers every time. Nothing is drawn (the
// engine builds no draw list without a presenter), there is no sound output, links count as
// opened and shares are recorded as the phone's intent calls. It needs nothing of the machine.
#pragma once

#include "engine/input/input_queue.h"
#include "engine/platform/platform.h"
#include "platform/headless/simulated_calendar.h"

namespace platform {

class HeadlessPlatform final : public engine::Platform {
 public:
  explicit HeadlessPlatform(engine::Vec2 screenSize) : screenSize_(screenSize) {}

  // Where the protocol puts the pointer, touches, keys and the system's notifications.
  engine::InputQueue& input() { return input_; }

  engine::Vec2 screenSize() const override { return screenSize_; }
  bool pumpEvents(engine::Engine& engine) override {
    input_.deliverTo(engine);
    return true;
  }
  void present(const engine::DrawList&, const engine::TextureStore&) override {}
  bool showsLastPresented() const override { return false; }
  bool saveScreenshot(const std::string&) override { return false; }
  bool startAudio(engine::Mixer&) override { return false; }
  void stopAudio() override {}
  engine::SystemServices services() const override { return engine::SystemServices::headless(); }
  engine::Calendar calendar() const override { return simulatedCalendar; }
  std::string preferencePath() const override { return ""; }

 private:
  engine::Vec2 screenSize_;
  engine::InputQueue input_;
};

}  // namespace platform
