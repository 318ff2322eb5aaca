#include "game/keyboard/key_focus.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "engine/render/sprite_renderer.h"
#include "game/keyboard/game_keys.h"
#include "game/keyboard/screen_buttons.h"
#include "game/menus/push_button.h"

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
    if (PushButton* button = focused_.get()) button->Click();
  }
  if (!shown_) return;
  // A question opened or closed: the focus goes to the new front layer's first button.
  const std::vector<PushButton*> buttons = FrontmostButtons(world());
  if (std::find(buttons.begin(), buttons.end(), focused_.get()) == buttons.end())
    focused_ = buttons.empty() ? engine::Ref<PushButton>() : engine::Ref<PushButton>(buttons.front());
  showRing();
}

void KeyFocus::moveBy(int step) {
  const std::vector<PushButton*> buttons = FrontmostButtons(world());
  if (buttons.empty()) return;
  auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
  if (at == buttons.end()) {
    focused_ = engine::Ref<PushButton>(buttons.front());
  } else if (shown_) {
    const auto count = static_cast<std::ptrdiff_t>(buttons.size());
    const std::ptrdiff_t next = ((at - buttons.begin()) + step + count) % count;
    focused_ = engine::Ref<PushButton>(buttons[static_cast<size_t>(next)]);
  }
  shown_ = true;
}

void KeyFocus::showRing() {
  PushButton* button = focused_.get();
  if (!button) {
    hideRing();
    return;
  }
  engine::GameObject& target = button->gameObject();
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

void KeyFocus::hideRing() {
  shown_ = false;
  if (engine::GameObject* shownRing = ring_.get()) shownRing->setActive(false);
}

}  // namespace game
