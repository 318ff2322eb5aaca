#include "game/keyboard/key_focus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/input/hit_area.h"
#include "engine/render/sprite_renderer.h"
#include "game/keyboard/game_keys.h"
#include "game/access/screen_buttons.h"

namespace game {

namespace {

using engine::Key;

constexpr engine::Color kRingColour{1.0f, 0.824f, 0.247f, 1.0f};  // the game's gold
constexpr float kRingWidth = 0.06f;  // of the button's shorter side
constexpr float kInFront = -0.05f;   // before the button's own pictures

// The buttons the focus goes round: those a tap reaches now, in reading order over the whole
// screen (rows a half unit apart from the top, each from the left), so that the focus moves
// as the eye does, across a pause menu and the game's top row alike.
std::vector<engine::GameObject*> FocusOrder(const engine::World& world) {
  std::vector<engine::GameObject*> buttons;
  for (engine::HitArea* area : ScreenButtons(world)) buttons.push_back(&area->gameObject());
  auto row = [](const engine::GameObject* b) { return std::lround(b->position().y * 2); };
  std::stable_sort(buttons.begin(), buttons.end(), [&](const engine::GameObject* a, const engine::GameObject* b) {
    if (row(a) != row(b)) return row(a) > row(b);
    return a->position().x < b->position().x;
  });
  return buttons;
}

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
  const std::vector<engine::GameObject*> buttons = FocusOrder(world());
  if (std::find(buttons.begin(), buttons.end(), focused_.get()) == buttons.end())
    focused_ = buttons.empty() ? engine::ObjectRef() : buttons.front()->ref();
  showRing();
}

void KeyFocus::moveBy(int step) {
  const std::vector<engine::GameObject*> buttons = FocusOrder(world());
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
  engine::GameObject* shownRing = ring_.get();
  if (!shownRing || shownRing->parent() != button) {
    if (shownRing) engine().destroy(shownRing);
    shownRing = &world().createObject("focus_ring", button);
    for (const char* side : {"focus_ring_top", "focus_ring_bottom", "focus_ring_left", "focus_ring_right"})
      world().createObject(side, shownRing).addComponent<engine::SpriteRenderer>().color = kRingColour;
    ring_ = shownRing->ref();
  }
  // Four bars around the button's hit area, a little outside it, in front of its pictures: an
  // outline that covers nothing of the button whatever its pictures' depths.
  const auto* area = button->getComponent<engine::HitArea>();
  const engine::Vec2 size = area ? area->size : engine::Vec2{1, 1};
  const engine::Vec2 centre = area ? area->offset : engine::Vec2{};
  const float width = kRingWidth * std::min(size.x, size.y);
  const float w = size.x * 0.5f + width * 1.5f, h = size.y * 0.5f + width * 1.5f;
  shownRing->setLocalPosition({centre.x, centre.y, kInFront});
  const std::vector<engine::GameObject*> bars = shownRing->children();
  const engine::Vec3 places[] = {{0, h, 0}, {0, -h, 0}, {-w, 0, 0}, {w, 0, 0}};
  const engine::Vec2 sizes[] = {{2 * w + width, width}, {2 * w + width, width}, {width, 2 * h + width},
                                {width, 2 * h + width}};
  for (size_t i = 0; i < bars.size() && i < 4; ++i) {
    bars[i]->setLocalPosition(places[i]);
    bars[i]->getComponent<engine::SpriteRenderer>()->size = sizes[i];
  }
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
