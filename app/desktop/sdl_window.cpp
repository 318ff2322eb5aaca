/*
 * Opens an SDL window of the asked size, fractions of a pixel cut off, and on failure throws the
 * original message again with a hint about the offscreen driver added.
 */
#include "app/desktop/sdl_window.h"

#include <stdexcept>
#include <string>

#include "platform/sdl/sdl_platform.h"

namespace app {

std::unique_ptr<engine::Platform> openSdlWindow(engine::Vec2 size) {
  try {
    return std::make_unique<platform::SdlPlatform>(platform::SdlPlatform::Options{
        static_cast<int>(size.x), static_cast<int>(size.y), "Tilvora", false});
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string(error.what()) + "; set SDL_VIDEODRIVER=offscreen");
  }
}

}  // namespace app
