#include "game/menus/mode_names.h"

#include "engine/engine.h"
#include "engine/render/text_label.h"
#include "game/menus/b_play.h"
#include "game/modes/scene_names.h"
#include "game/modes/settings_keys.h"
#include "game/modes/run_state.h"

namespace game {

namespace {

constexpr const char* kSeparator = " · ";
constexpr const char* kBrickName = "Ascendo";
constexpr const char* kBlock_8_8_Name = "8 x 8";
constexpr const char* kBlock_10_10_Name = "10 x 10";
constexpr const char* kBlock_12_12_Name = "12 x 12";

void append(std::string& name, const char* part) {
  if (!name.empty()) name += kSeparator;
  name += part;
}

void setText(engine::GameObject& object, std::string text) {
  if (auto* label = object.getComponent<engine::TextLabel>()) label->text = std::move(text);
}

}  // namespace

std::string CurrentModeName(engine::Engine& engine) {
  const RunState& run = runState(engine);
  std::string name;
  if (run.Global_BrickInv_Game_Bool) append(name, kBrickName);
  else if (run.Global_Block_8_8_Game_Bool) append(name, kBlock_8_8_Name);
  else if (run.Global_Block_10_10_Game_Bool) append(name, kBlock_10_10_Name);
  else if (run.Global_Block_12_12_Game_Bool) append(name, kBlock_12_12_Name);
  if (run.Global_Match3_Bool) append(name, "Match3");
  if (run.Global_Classic_Bool) append(name, "Classic");
  else if (run.Global_Easy_Bool) append(name, "Easy");
  else if (run.Global_Hard_Bool) append(name, "Hard");
  return name;
}

std::string KeptGameName(const KeptGameSummary& kept) {
  const KeptGameMode* mode = KeptGameModeNamed(kept.mode);
  if (!mode) return "";
  const std::string_view scene = mode->scene;
  std::string name = scene == scenes::kBrickInv_12_18 ? kBrickName
                     : scene == scenes::kBlock_8_8    ? kBlock_8_8_Name
                     : scene == scenes::kBlock_10_10  ? kBlock_10_10_Name
                                                      : kBlock_12_12_Name;
  return mode->match3 ? name + " Match3" : name;
}

void ModeLabel::start() { setText(gameObject(), CurrentModeName(engine())); }

void ModeBest::start() {
  const ModeButton* button = nullptr;
  for (engine::GameObject* o = &gameObject(); o && !button; o = o->parent()) button = ModeButtonNamed(o->name());
  if (!button) return;
  const std::string key = std::string(button->scene) + (button->match3 ? keys::kMatch3BestSuffix : keys::kPlainBestSuffix);
  const int best = engine().settings().getInt(key);
  setText(gameObject(), best > 0 ? "★ " + std::to_string(best) : "—");
}

}  // namespace game
