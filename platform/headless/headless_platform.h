// No window at all: the platform of the automation protocol, tools and benchmarks. Input comes
// from the protocol's commands straight into the engine, nothing is drawn (the engine builds no
// draw list without a presenter), there is no sound output, links count as opened and shares
// are recorded as the phone's intent calls. It needs nothing of the machine.
#pragma once

#include "engine/platform/platform.h"

namespace platform {

class HeadlessPlatform final : public engine::Platform {
 public:
  explicit HeadlessPlatform(engine::Vec2 screenSize) : screenSize_(screenSize) {}

  engine::Vec2 screenSize() const override { return screenSize_; }
  bool pumpEvents(engine::Engine&) override { return true; }
  void present(const engine::DrawList&, const engine::TextureStore&) override {}
  bool saveScreenshot(const std::string&) override { return false; }
  bool startAudio(engine::Mixer&) override { return false; }
  void stopAudio() override {}
  engine::SystemServices services() const override { return engine::SystemServices::headless(); }
  std::string preferencePath() const override { return ""; }

 private:
  engine::Vec2 screenSize_;
};

}  // namespace platform
