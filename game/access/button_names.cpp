#include "game/access/button_names.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "engine/render/text_label.h"
#include "game/menus/b_play.h"
#include "game/menus/mode_names.h"
#include "game/modes/run_state.h"
#include "game/settings/setting_switch.h"

namespace game {

namespace {

struct NamedButton {
  std::string_view object;
  const char* name;
};
// Buttons whose object names and faces do not say what they do in the player's words (a
// picture, or the daily button's date under its name).
constexpr NamedButton kNamedButtons[] = {
    {"button_rotate", "Turn"},
    {"b_daily_gr", "Daily game"},
    {"b_stats_previous_gr", "Previous mode"},
    {"b_stats_next_gr", "Next mode"},
    {"b_volume_down_gr", "Effects volume down"},
    {"b_volume_up_gr", "Effects volume up"},
};

// Where a settings switch stands, for its name to say it; nothing for other buttons.
std::optional<bool> SwitchOn(const engine::GameObject& button) {
  if (auto* setting = button.getComponent<SettingSwitch>()) return setting->isOn();
  return std::nullopt;
}

bool IsSpeaker(std::string_view name) { return name == "b_sound_gr" || name == "b_pause_sound_gr"; }

// The shown labels of the button's face, in hierarchy order, a mode's best left out.
void AddShownLabels(const engine::GameObject& object, std::string& out) {
  if (!object.activeSelf()) return;
  const auto* label = object.getComponent<engine::TextLabel>();
  if (label && !object.getComponent<ModeBest>() && !label->text.empty()) {
    if (!out.empty()) out += ", ";
    out += label->text;
  }
  for (const engine::GameObject* child : object.children()) AddShownLabels(*child, out);
}

}  // namespace

std::string NameFromObjectName(std::string name) {
  for (std::string_view prefix : {"button_", "b_"})
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
  if (name.ends_with("_gr")) name.erase(name.size() - 3);
  std::replace(name.begin(), name.end(), '_', ' ');
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::string ButtonName(engine::Engine& engine, const engine::GameObject& button) {
  if (IsSpeaker(button.name())) return runState(engine).isSound ? "Sound on" : "Sound off";
  for (const NamedButton& named : kNamedButtons)
    if (button.name() == named.object) return named.name;
  std::string name;
  AddShownLabels(button, name);
  if (name.empty()) return NameFromObjectName(button.name());
  if (const std::optional<bool> on = SwitchOn(button)) name += *on ? ", on" : ", off";
  if (const ModeButton* mode = ModeButtonNamed(button.name())) name += mode->match3 ? ", Match3" : ", Plain";
  return name;
}

}  // namespace game
