// The desktop's vibration: the rumble of the first game controller that has one, else the
// first haptic device that can rumble. With neither (most desktops), a pulse does nothing.
//
// Devices are looked for again whenever the number of joysticks or haptic devices changes, so
// a controller plugged in during a game rumbles from its next pulse. Made and dropped while SDL
// is initialised (the desktop backend owns it).
#pragma once

#include <SDL.h>

namespace platform {

class SdlRumble {
 public:
  SdlRumble();
  ~SdlRumble();
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  // Rumbles the device found for that many milliseconds; silently nothing without one.
  void pulse(int milliseconds);

 private:
  void findDevice();
  void closeDevice();

  bool initialised_ = false;
  SDL_GameController* controller_ = nullptr;
  SDL_Haptic* haptic_ = nullptr;
  // The device counts of the last search: a search is made again only when they change.
  int joysticksSeen_ = -1;
  int hapticsSeen_ = -1;
};

}  // namespace platform
