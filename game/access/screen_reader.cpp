/*
 * Each frame sets the engine's motion flag first, then hands over the reachable buttons if the
 * system takes them, and last speaks the lines announcements_ returns, in their order.
 */
#include "game/access/screen_reader.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "game/access/button_names.h"
#include "game/access/motion.h"
#include "game/access/screen_buttons.h"

namespace game {

void ScreenReader::update() {
  engine().setMotionReduced(MotionReduced(engine()));
  if (engine().system().takesScreenButtons()) showButtons();
  for (const std::string& line : announcements_.update(engine())) engine().system().announce(line);
}

void ScreenReader::showButtons() {
  std::vector<engine::ScreenButton> buttons;
  if (const engine::Camera* camera = engine().mainCamera()) {
    for (const engine::HitArea* area : ScreenButtons(world())) {
      const engine::GameObject& object = area->gameObject();
      // The area's offset is in its object's own space, so it goes through the object's transform
      // before the camera.
      buttons.push_back({ButtonName(engine(), object), camera->worldToScreen(object.transformPoint(area->offset))});
    }
  }
  // Without a main camera the list still goes out, empty.
  engine().system().showButtons(std::move(buttons));
}

}  // namespace game
