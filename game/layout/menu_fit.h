// What the menus share in fitting themselves to the screen, when made and again from their made
// layout whenever the screen takes a new shape: only tall and very tall phones change anything.
// There the camera shows more height at about the width the standard shape shows, and the menu
// spreads into it by a fixed table of moves.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/render/camera.h"
#include "game/layout/made_layout.h"
#include "game/layout/screen_band.h"

namespace game {

// How a move reads the object's place and where it writes the moved place.
enum class MoveKind {
  World,         // the world position, written back as the world position
  Local,         // the local position, written back as the local position
  WorldToLocal,  // the world position, written as the local position: straight up or down
                 // only for an object whose parent sits at the world origin, unscaled, unturned
};

// One row of a menu's table of moves: the controller's field of the object, its record of the
// place last written, and the amounts (world units; the parent's units for a local move).
template <class Controller>
struct VerticalMove {
  engine::ObjectRef Controller::*object;
  engine::Vec3 Controller::*written;
  MoveKind kind;
  float tall, veryTall;
};

// The camera sizes of the two bands; the scenes' own camera serves standard and wide screens.
inline constexpr float kTallMenuCameraSize = 15.0f;
inline constexpr float kVeryTallMenuCameraSize = 16.3333f;

// Moves the object by dy (x and z keep) and stores the place written in `written`.
void MoveVertically(const engine::ObjectRef& object, float dy, MoveKind kind, engine::Vec3& written);

// Measures the screen into the controller (screenWidth, screenHeight, aspectRatio); on a tall
// or very tall screen sets its camera's size and makes its moves in the table's order.
template <class Controller, std::size_t N>
void FitMenuToScreen(Controller& menu, engine::Vec2 screen, const VerticalMove<Controller> (&moves)[N]) {
  menu.screenWidth = screen.x;
  menu.screenHeight = screen.y;
  menu.aspectRatio = menu.screenWidth / menu.screenHeight;
  const ScreenBand band = ScreenBandOf(menu.aspectRatio);
  if (band != ScreenBand::Tall && band != ScreenBand::VeryTall) return;  // shown as made
  const bool veryTall = band == ScreenBand::VeryTall;
  if (menu.mainCamera) menu.mainCamera->orthographicSize = veryTall ? kVeryTallMenuCameraSize : kTallMenuCameraSize;
  for (const VerticalMove<Controller>& move : moves)
    MoveVertically(menu.*move.object, veryTall ? move.veryTall : move.tall, move.kind, menu.*move.written);
}

// Records the menu's camera and every object of its table as the scene made them, for the
// fit to run again from there when the screen's shape changes.
template <class Controller, std::size_t N>
void RecordMenuLayout(const Controller& menu, const VerticalMove<Controller> (&moves)[N], MadeLayout& layout) {
  std::vector<engine::ObjectRef> objects;
  for (const VerticalMove<Controller>& move : moves) objects.push_back(menu.*move.object);
  layout.record(menu.mainCamera, objects);
}

}  // namespace game
