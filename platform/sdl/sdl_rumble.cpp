/*
 * Plays vibration pulses on one lazily opened SDL device, a controller or else a haptic device.
 * Each pulse drops a detached controller, searches if nothing is open, then plays. The remembered
 * device counts keep fruitless searches from being repeated.
 */
#include "platform/sdl/sdl_rumble.h"

namespace platform {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;
// Firm enough to feel in the hand, short of the full shake a controller keeps for crashes.
constexpr Uint16 kControllerStrength = 0xA000;
constexpr float kHapticStrength = 0.6f;

}  // namespace

SdlRumble::SdlRumble() : initialised_(SDL_InitSubSystem(kSubsystems) == 0) {}

SdlRumble::~SdlRumble() {
  // Devices must be closed while their subsystems are still up.
  closeDevice();
  if (initialised_) SDL_QuitSubSystem(kSubsystems);
}

void SdlRumble::pulse(int milliseconds) {
  if (!initialised_ || milliseconds <= 0) return;
  // Closing first lets this same pulse find a replacement.
  if (controller_ && !SDL_GameControllerGetAttached(controller_)) closeDevice();
  if (!controller_ && !haptic_) findDevice();
  const auto length = static_cast<Uint32>(milliseconds);
  if (controller_) {
    SDL_GameControllerRumble(controller_, kControllerStrength, kControllerStrength, length);
  } else if (haptic_ && SDL_HapticRumblePlay(haptic_, kHapticStrength, length) != 0) {
    closeDevice();  // unplugged: looked for again when the devices change
  }
}

void SdlRumble::findDevice() {
  const int joysticks = SDL_NumJoysticks(), haptics = SDL_NumHaptics();
  // With 1 joystick that cannot rumble, later pulses stop here until a count changes.
  if (joysticks == joysticksSeen_ && haptics == hapticsSeen_) return;
  joysticksSeen_ = joysticks;
  hapticsSeen_ = haptics;
  for (int i = 0; i < joysticks && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    // Back to null, so the loop tries the next controller.
    if (controller_ && !SDL_GameControllerHasRumble(controller_)) {
      SDL_GameControllerClose(controller_);
      controller_ = nullptr;
    }
  }
  for (int i = 0; i < haptics && !controller_ && !haptic_; ++i) {
    haptic_ = SDL_HapticOpen(i);
    if (haptic_ && (SDL_HapticRumbleSupported(haptic_) != SDL_TRUE || SDL_HapticRumbleInit(haptic_) != 0)) {
      SDL_HapticClose(haptic_);
      haptic_ = nullptr;
    }
  }
}

void SdlRumble::closeDevice() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (haptic_) SDL_HapticClose(haptic_);
  controller_ = nullptr;
  haptic_ = nullptr;
  // Forgetting the counts forces a search at the next pulse, even if a swapped device leaves them
  // equal.
  joysticksSeen_ = hapticsSeen_ = -1;
}

}  // namespace platform
