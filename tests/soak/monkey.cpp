#include "soak/monkey.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/input/hit_area.h"
#include "game/automation/game_state.h"
#include "game/modes/settings_keys.h"

namespace soak {

namespace {

// Every scene in the game's asset folder, by name.
std::vector<std::string> sceneNames(const std::string& assetRoot) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(assetRoot + "/scenes"))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // The order of a directory listing is unspecified; sorted, the same draw means the same scene
  // everywhere.
  std::sort(names.begin(), names.end());
  return names;
}

// A name `click` can give: one word the protocol does not read as a path or a comment.
bool clickable(const std::string& name) {
  if (name.empty()) return false;
  // Unsigned, because isspace is undefined for the negative values a plain char can have.
  for (unsigned char c : name)
    if (std::isspace(c) || c == '/' || c == '#') return false;
  return true;
}

app::Options headlessOptions(uint64_t seed) {
  app::Options options;
  options.seed = seed;
  options.assetRoot = TILVORA_ASSET_DIR;
  return options;
}

const std::vector<std::string> kSettingKeys = {
    game::keys::kBlock_8_8_HiScore, game::keys::kBrickInv_12_18_Match3_HiScore, game::keys::kScoreTmp,
    game::keys::kRateCount,         game::keys::kAgreeCount,                    "Block_8_8_Stats",
    "soak_key"};
// The text settings: the agreement's date and two modes' statistics.
const std::vector<std::string> kTextKeys = {game::keys::kAgreeDate, "Block_8_8_Stats", "BrickInv_12_18_Match3_Stats"};
// Mostly the edges of a 32-bit integer; 2147483646 leaves room for exactly one increment.
const std::vector<long long> kSettingValues = {0, 1, -1, 100, 2147483647, -2147483648LL, 2147483646};

}  // namespace

Monkey::Monkey(uint64_t seed, std::ostream& trace, std::ostream& answers)
    : game_(app::makeHeadlessGame(headlessOptions(seed))),
      random_(seed),
      trace_(trace),
      session_(*game_.platform, game_.platform->input(), *game_.engine, *game_.ads, 1.0 / 60.0,
               [&answers](const std::string& line) { answers << line << std::endl; }) {}

// Bypasses run, so this load is not in the trace: a replay has to load MainMenu first.
void Monkey::start() { session_.execute("load MainMenu", 0); }

// From 0 to n - 1; n must be at least 1, so lists drawn from must not be empty.
int Monkey::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

float Monkey::between(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random_);
}

// The trace comes first, so that it already holds the command during which something goes wrong.
void Monkey::run(const std::string& line) {
  trace_ << line << '\n';
  session_.execute(line, ++lineNumber_);
}

// Counts a game over on arrival at the scene, not on each call spent there. The scene is looked at
// once, after the whole step.
void Monkey::frames(int count) {
  run("step " + std::to_string(count));
  figures_.frames += count;
  bool over = game_.engine->sceneName() == "GameOver";
  if (over && !onGameOver_) ++figures_.gameOvers;
  onGameOver_ = over;
}

void Monkey::act() {
  using Event = void (Monkey::*)();
  // Weighted: the player's own input most, the phone and the automation less, loads rarely.
  static const std::vector<std::pair<int, Event>> kEvents = {
      {30, &Monkey::pointer}, {20, &Monkey::click},    {15, &Monkey::key},     {3, &Monkey::touches},
      {4, &Monkey::appEvent}, {3, &Monkey::adsMode},   {3, &Monkey::flag},     {3, &Monkey::setting},
      {1, &Monkey::screen},   {2, &Monkey::load}};
  int total = 0;
  for (const auto& [weight, event] : kEvents) total += weight;
  int pick = below(total);
  for (const auto& [weight, event] : kEvents) {
    // The weights add up to 84. A pick of 52 loses 30 for pointer and 20 for click, and the 2 left
    // is below 15, so it is a key.
    if (pick < weight) {
      (this->*event)();
      break;
    }
    pick -= weight;
  }
  if (below(200) == 0) run("dump");
  ++figures_.events;
  // Mostly a frame or a few; now and then long enough for a piece to rise or a game to end.
  int roll = below(100);
  // Of 100 rolls, 70 give 1 frame, 22 give 2 to 5, 7 give 10 to 59 and 1 gives 300 to 1199.
  frames(roll < 70 ? 1 : roll < 92 ? 2 + below(4) : roll < 99 ? 10 + below(50) : 300 + below(900));
}

std::string Monkey::worldPoint() {
  std::ostringstream point;
  if (below(50) == 0) {
    // Far off the screen, as a broken touch driver might say.
    const float far[] = {1e30f, -1e30f, 3.4e38f, -3.4e38f, 1e6f};
    point << far[below(5)] << ' ' << far[below(5)];
    return point.str();
  }
  engine::Camera* camera = game_.engine->mainCamera();
  engine::Vec2 screen = game_.engine->screenSize();
  // Reaches a tenth of the screen past each edge: on a width of 1080, x runs from -108 to 1188.
  // The braces fix the order of the two draws, x before y.
  engine::Vec2 at{between(-0.1f, 1.1f) * screen.x, between(-0.1f, 1.1f) * screen.y};
  engine::Vec2 world = camera ? camera->screenToWorld(at) : engine::Vec2{between(-10, 10), between(-10, 10)};
  point << world.x << ' ' << world.y;
  return point.str();
}

// Creation order keeps the draw repeatable. A name shared by several live hit areas is listed once
// for each, and so drawn more often. Empty when nothing can be clicked.
std::string Monkey::randomTarget() {
  std::vector<std::string> names;
  for (engine::Component* c : game_.engine->world().componentsInCreationOrder())
    if (auto* area = dynamic_cast<engine::HitArea*>(c);
        area && area->enabled() && c->gameObject().activeInHierarchy() && clickable(c->gameObject().name()))
      names.push_back(c->gameObject().name());
  return names.empty() ? "" : names[below(int(names.size()))];
}

void Monkey::pointer() {
  const char* actions[] = {"down", "move", "up"};
  if (below(3) == 0) {
    // A whole drag: down, moves with frames between, up.
    run("pointer down " + worldPoint());
    for (int moves = 1 + below(6); moves > 0; --moves) {
      frames(1);
      run("pointer move " + worldPoint());
    }
    frames(1);
    run("pointer up " + worldPoint());
    return;
  }
  // A lone action, not matched to earlier ones: an up without a down, or two downs in a row, can
  // happen.
  run(std::string("pointer ") + actions[below(3)] + " " + worldPoint());
}

void Monkey::click() {
  std::string name = randomTarget();
  // With no target the pointer goes down and nothing here lifts it again.
  run(name.empty() ? "pointer down " + worldPoint() : "click " + name);
}

void Monkey::key() {
  const char* keys[] = {"left", "right", "up", "down"};
  // Downs and ups are drawn independently, so a key can stay held through later events, scene
  // loads included.
  run(std::string("key ") + (below(2) ? "down " : "up ") + keys[below(4)]);
}

void Monkey::touches() { run("touches " + std::to_string(below(4))); }

void Monkey::appEvent() {
  const char* events[] = {"pause", "resume", "focus-lost", "focus-gained"};
  run(std::string("app ") + events[below(4)]);
}

void Monkey::adsMode() {
  const char* modes[] = {"offline", "fill", "fail", "close"};
  run(std::string("ads ") + modes[below(4)]);
}

void Monkey::flag() {
  std::vector<std::string> names;
  const nlohmann::json flags = game::automation::flags(*game_.engine).toJson();
  for (const auto& [name, value] : flags.items()) names.push_back(name);
  run("flag " + names[below(int(names.size()))] + (below(2) ? " true" : " false"));
}

void Monkey::setting() {
  if (below(4) == 0) {
    // Text of every kind the store may meet: empty, long, bytes that are not UTF-8, and records
    // of the statistics, whole, damaged and of another version.
    const std::vector<std::string> texts = {"", "Thu Jan  1 00:00:00 2026", std::string(5000, 'x'), "\xff\xfe\xc0\x80 bad",
                                            "\xe2\x82", "1;3;120;300;4;50;80,100,120", "1;-1;99999999999;x;;;1,,2",
                                            "2;1;1;1;1;1;1"};
    run("setting-string " + kTextKeys[below(int(kTextKeys.size()))] + " " + texts[below(int(texts.size()))]);
    return;
  }
  run("setting " + kSettingKeys[below(int(kSettingKeys.size()))] + " " +
      std::to_string(kSettingValues[below(int(kSettingValues.size()))]));
}

void Monkey::screen() {
  // Phone shapes from 21:9 to 3:4, and sizes no phone has.
  const int sizes[][2] = {{1080, 2520}, {1080, 1920}, {1440, 1920}, {720, 1280}, {16, 16}, {16, 16384}, {16384, 16}, {30000, 30000}};
  // The 8 is the number of rows above and must change with them.
  const auto& size = sizes[below(8)];
  run("screen " + std::to_string(size[0]) + " " + std::to_string(size[1]));
}

void Monkey::load() {
  // Static, so the scenes folder is read once, at the first load.
  static const std::vector<std::string> scenes = sceneNames(TILVORA_ASSET_DIR);
  run("load " + scenes[below(int(scenes.size()))]);
  // A game over screen loaded by name is no game over.
  onGameOver_ = game_.engine->sceneName() == "GameOver";
}

}  // namespace soak
