#include "game/keyboard/key_focus.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "engine/render/sprite_renderer.h"
#include "game/keyboard/game_keys.h"
#include "game/keyboard/screen_buttons.h"

namespace game {

namespace {

using engine::Key;

constexpr engine::Color kRingColour{1.0f, 0.824f, 0.247f, 1.0f};  // the game's gold
constexpr float kRingWidth = 0.12f;   // of the button's shorter side, on each side
constexpr float kBehindButton = 0.03f;  // just behind the button's own pictures

}  // namespace

void KeyFocus::update() {
  const engine::Input& input = engine().input();
  const engine::Vec2 pointer = input.pointerScreen();
  const bool pointerUsed = input.buttonDown() || input.button() || pointer.x != lastPointer_.x ||
                           pointer.y != lastPointer_.y;
  lastPointer_ = pointer;
  if (pointerUsed) {
    hideRing();
    return;
  }
  auto free = [&](Key key) { return input.keyDown(key) && !GameHoldsKey(world(), key); };
  const bool back = input.key(Key::Shift);
  if ((free(Key::Tab) && !back) || free(Key::Down) || free(Key::Right)) moveBy(+1);
  else if ((free(Key::Tab) && back) || free(Key::Up) || free(Key::Left)) moveBy(-1);
  else if (shown_ && (free(Key::Enter) || free(Key::Space))) {
    if (engine::GameObject* button = focused_.get()) tap(*button);
  }
  if (!shown_) return;
  // A question opened or closed: the focus goes to the new front layer's first button.
  const std::vector<engine::GameObject*> buttons = FrontmostButtons(world());
  if (std::find(buttons.begin(), buttons.end(), focused_.get()) == buttons.end())
    focused_ = buttons.empty() ? engine::ObjectRef() : buttons.front()->ref();
  showRing();
}

void KeyFocus::moveBy(int step) {
  const std::vector<engine::GameObject*> buttons = FrontmostButtons(world());
  if (buttons.empty()) return;
  auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
  if (at == buttons.end()) {
    focused_ = buttons.front()->ref();
  } else if (shown_) {
    const auto count = static_cast<std::ptrdiff_t>(buttons.size());
    const std::ptrdiff_t next = ((at - buttons.begin()) + step + count) % count;
    focused_ = buttons[static_cast<size_t>(next)]->ref();
  }
  shown_ = true;
}

void KeyFocus::showRing() {
  engine::GameObject* button = focused_.get();
  if (!button) {
    hideRing();
    return;
  }
  engine::GameObject& target = *button;
  engine::GameObject* shownRing = ring_.get();
  if (!shownRing || shownRing->parent() != &target) {
    if (shownRing) engine().destroy(shownRing);
    shownRing = &world().createObject("focus_ring", &target);
    shownRing->addComponent<engine::SpriteRenderer>();
    ring_ = shownRing->ref();
  }
  const auto* area = target.getComponent<engine::HitArea>();
  const engine::Vec2 size = area ? area->size : engine::Vec2{1, 1};
  const engine::Vec2 centre = area ? area->offset : engine::Vec2{};
  const float width = kRingWidth * std::min(size.x, size.y);
  shownRing->setLocalPosition({centre.x, centre.y, kBehindButton});
  auto* picture = shownRing->getComponent<engine::SpriteRenderer>();
  picture->sprite = ring;
  picture->color = kRingColour;
  picture->size = {size.x + 2 * width, size.y + 2 * width};
  shownRing->setActive(true);
}

void KeyFocus::tap(engine::GameObject& button) {
  const auto* area = button.getComponent<engine::HitArea>();
  const engine::PointerEvent at{button.transformPoint(area ? area->offset : engine::Vec2{})};
  std::vector<engine::Component*> receivers;
  for (const auto& c : button.components()) receivers.push_back(c.get());
  for (auto handler : {&engine::Component::onPointerDown, &engine::Component::onPointerUp,
                       &engine::Component::onPointerClick})
    for (engine::Component* c : receivers)
      if (c->enabled()) (c->*handler)(at);
}

void KeyFocus::hideRing() {
  shown_ = false;
  if (engine::GameObject* shownRing = ring_.get()) shownRing->setActive(false);
}

}  // namespace game
