#include "game/hud/sign_fit.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/assets/asset_library.h"
#include "engine/engine.h"
#include "engine/render/font.h"
#include "engine/render/text_label.h"

namespace game {

namespace {

struct Extent {
  engine::Vec2 min{INFINITY, INFINITY}, max{-INFINITY, -INFINITY};
};

// The world box of every text label of the object and its descendants, one line each, centred
// on the label's position as the signs are written.
void addLabels(const engine::GameObject& object, const engine::Font& font, Extent& box) {
  if (const auto* label = object.getComponent<engine::TextLabel>()) {
    const engine::Vec2 scale = object.lossyScale(), at = object.position().xy();
    const float half = font.lineWidth(label->text) * label->size * std::fabs(scale.x) / 2;
    const float halfHeight = label->size * std::fabs(scale.y) / 2;
    box.min = {std::min(box.min.x, at.x - half), std::min(box.min.y, at.y - halfHeight)};
    box.max = {std::max(box.max.x, at.x + half), std::max(box.max.y, at.y + halfHeight)};
  }
  for (const engine::GameObject* child : object.children()) addLabels(*child, font, box);
}

// How far the sign may reach from its centre towards one edge, over how far it reaches now.
float room(float available, float reach) { return reach > 0 ? std::max(available, 0.0f) / reach : 1.0f; }

}  // namespace

void FitSignInsideScreen(engine::Engine& engine, engine::GameObject& sign) {
  const engine::Camera* camera = engine.mainCamera();
  if (!camera) return;
  Extent box;
  try {
    addLabels(sign, engine.assets().font(), box);
  } catch (const std::exception&) {
    return;  // no font: no letters are drawn to be cut
  }
  if (box.min.x > box.max.x) return;
  const engine::Vec2 low = camera->screenToWorld({0, 0}) + engine::Vec2{kSignEdgeMargin, kSignEdgeMargin};
  const engine::Vec2 high = camera->screenToWorld(engine.screenSize()) - engine::Vec2{kSignEdgeMargin, kSignEdgeMargin};
  const engine::Vec2 at = sign.position().xy();
  const float scale = std::min({1.0f, room(at.x - low.x, at.x - box.min.x), room(high.x - at.x, box.max.x - at.x),
                                room(at.y - low.y, at.y - box.min.y), room(high.y - at.y, box.max.y - at.y)});
  const engine::Vec3 was = sign.localScale();
  if (scale < 1.0f) sign.setLocalScale({was.x * scale, was.y * scale, was.z});
}

}  // namespace game
