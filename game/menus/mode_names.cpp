/*
 * Builds the texts that name a game, its variant, its difficulty and its best score, and puts them
 * on labels. Current names come from the run state's flags by way of CurrentPlayMode, while a kept
 * game's name comes from its own stored mode key. ModeLabel and ModeBest each fill the label of
 * their own object at start.
 */
#include "game/menus/mode_names.h"

#include "engine/assets/asset_library.h"
#include "engine/engine.h"
#include "engine/render/font.h"
#include "engine/render/text_label.h"
#include "game/daily/daily_game.h"
#include "game/daily/daily_texts.h"
#include "game/menus/b_play.h"
#include "game/modes/play_modes.h"
#include "game/modes/run_state.h"
#include "game/modes/settings_keys.h"

namespace game {

namespace {

constexpr const char* kSeparator = " · ";

// Adds the separator only between parts, so a name that lacks its first part does not begin with
// one.
void append(std::string& name, const char* part) {
  if (!name.empty()) name += kSeparator;
  name += part;
}

void setText(engine::GameObject& object, std::string text) {
  if (auto* label = object.getComponent<engine::TextLabel>()) label->text = std::move(text);
}

}  // namespace

// Returns a literal and never null, so callers can test its first character for "no choice yet".
const char* DifficultyName(engine::Engine& engine) {
  const RunState& run = runState(engine);
  if (run.Global_Classic_Bool) return "Classic";
  if (run.Global_Easy_Bool) return "Easy";
  if (run.Global_Hard_Bool) return "Hard";
  return "";
}

std::string CurrentModeName(engine::Engine& engine) {
  std::string name;
  if (const PlayMode* mode = CurrentPlayMode(engine)) {
    append(name, mode->game);
    append(name, VariantName(mode->match3));
  } else if (runState(engine).Global_Match3_Bool) {
    append(name, VariantName(true));
  }
  const char* difficulty = DifficultyName(engine);
  // Leaving here keeps a separator from trailing after the variant.
  if (!*difficulty) return name;
  if (DailyGameInPlay(engine))
    append(name, DailyDifficultyText(difficulty, DailyGameIsPractice(engine)).c_str());
  else
    append(name, difficulty);
  return name;
}

std::string KeptGameName(const KeptGameSummary& kept) {
  const PlayMode* mode = PlayModeNamed(kept.mode);
  // A mode key absent from the table gives an empty name.
  if (!mode) return "";
  return mode->match3 ? std::string(mode->game) + " Match3" : mode->game;
}

void ModeLabel::start() {
  // The original size is saved before Show can change it, so every fit is measured from it and
  // shrinking does not add up.
  if (auto* label = gameObject().getComponent<engine::TextLabel>()) madeSize_ = label->size;
  Show();
}

void ModeLabel::Show() {
  auto* label = gameObject().getComponent<engine::TextLabel>();
  std::string name = CurrentModeName(engine());
  if (!label || label->text == name) return;
  label->text = std::move(name);
  if (widest <= 0) return;
  const float width = engine().assets().font().lineWidth(label->text) * madeSize_;
  // With madeSize_ 2, a line width of 6 gives 12; if widest is 9, the size becomes 2 * 9 / 12 =
  // 1.5.
  label->size = width > widest ? madeSize_ * widest / width : madeSize_;
}

void ModeBest::start() {
  const ModeButton* button = nullptr;
  // Climbs from this object to the nearest one named like a mode button; without one the label
  // keeps its text.
  for (engine::GameObject* o = &gameObject(); o && !button; o = o->parent()) button = ModeButtonNamed(o->name());
  if (!button) return;
  // Must be composed just as BestScoreKey does it, or the button would look up a different score
  // from the one kept under that key.
  const std::string key = std::string(button->scene) + (button->match3 ? keys::kMatch3BestSuffix : keys::kPlainBestSuffix);
  const int best = engine().settings().getInt(key);
  setText(gameObject(), best > 0 ? "★ " + std::to_string(best) : "—");
}

}  // namespace game
