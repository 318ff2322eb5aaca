// Registration of the main menu's component types, and the fields every push button declares.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The main menu: mode buttons, mode menu, terms menu, start-up, sound button; and the names of
// the mode and its best that the menu, the games and the game over screen show.
void registerMainMenuComponents(engine::ComponentRegistry& registry);

// The fields every push button declares (for the registration functions of every screen).
template <class Button, class Fields>
void addPushButtonFields(Fields& f) {
  f.field("buttonIdle", &Button::buttonIdle);
  f.field("buttonPush", &Button::buttonPush);
}

}  // namespace game
