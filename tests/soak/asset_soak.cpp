#include "soak/asset_soak.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "soak/damages.h"
#include "soak/files.h"
#include "soak/parallel.h"
#include "soak/process.h"

namespace soak {

namespace fs = std::filesystem;

namespace {

// Through every scene: the terms, a block piece placed, every board, the brick game until
// pieces have landed, the game over screen, the rate menu, the statistics, back to the main menu.
const char* const kTour =
    "step 2\nclick b_agree_gr\nstep 2\nclick b_mode_menu_gr\nstep 10\n"
    "load Block_8_8\ndraws 0 0 0 6 6 6 2 3 4\nstep 2\n"
    "pointer down 0.9 -2.98\nstep\npointer move 0 -3.5\nstep\npointer up 0 -3.5\nstep 30\n"
    "load Block_10_10\nstep 30\nload Block_12_12\nstep 30\n"
    "load BrickInv_12_18\nkey down up\nwait 3\nkey up up\n"
    "load GameOver\nstep 30\nload RateMenu\nstep 30\nload Statistics\nstep 30\nload Daily\nstep 30\nload MainMenu\nstep 30\n";
// Only a drawn frame needs the font; SDL's offscreen driver draws one without a display.
const char* const kDrawnFrame = "screenshot ";

constexpr double kCaseSeconds = 120;
// Small enough to draw fast in the sanitizer build, of the usual phone shape.
const char* const kScreen = "270x480";

struct Case {
  fs::path target;  // relative to the asset folder
  const Damage* damage;
};

// Every asset file and top folder with every damage that applies to it, shuffled the same way
// every time so that a soak cut short by its time still meets every kind.
std::vector<Case> allCases(const fs::path& assets) {
  std::vector<fs::path> targets;
  for (const auto& entry : fs::recursive_directory_iterator(assets))
    if (entry.is_regular_file() || entry.path().parent_path() == assets)
      targets.push_back(fs::relative(entry.path(), assets));
  std::sort(targets.begin(), targets.end());
  std::vector<Case> cases;
  for (const fs::path& target : targets)
    for (const Damage& damage : damages())
      if (std::count(damage.kinds.begin(), damage.kinds.end(), kindOf(target))) cases.push_back({target, &damage});
  std::shuffle(cases.begin(), cases.end(), std::mt19937(1));
  return cases;
}

// The short form: every damage once on every kind of asset it applies to, on a file picked by
// the shuffle.
std::vector<Case> shortCases(const std::vector<Case>& cases) {
  std::set<std::pair<AssetKind, const Damage*>> taken;
  std::vector<Case> out;
  for (const Case& c : cases)
    if (taken.insert({kindOf(c.target), c.damage}).second) out.push_back(c);
  return out;
}

// A copy of the asset folder in `folder`, each file a link to the original except the damaged
// one (or everything under the damaged folder).
void makeDamagedCopy(const fs::path& assets, const fs::path& folder, const Case& c, uint32_t seed) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    fs::path relative = fs::relative(entry.path(), assets);
    if (relative == c.target || *relative.begin() == c.target) continue;
    if (entry.is_directory()) fs::create_directories(folder / relative);
    else fs::create_symlink(entry.path(), folder / relative);
  }
  std::mt19937 random(seed);
  const fs::path original = assets / c.target;
  c.damage->make(folder / c.target, fs::is_regular_file(original) ? readFile(original) : "", random);
}

}  // namespace

Report assetSoak(const Budget& budget, const std::string& outFolder) {
  Report report{"damaged assets"};
  const fs::path assets = TILVORA_ASSET_DIR;
  const std::vector<Case> every = allCases(assets);
  const std::vector<Case> cases = budget.isShort ? shortCases(every) : every;
  std::mutex lock;
  long long named = 0, harmless = 0, failed = 0, run = 0;

  // Whether the case ended named or harmless; a failure is added to the report.
  auto judge = [&](const std::string& label, const Finished& finished, const std::string& file, bool damaged,
                   const std::string& again) {
    std::string crash = crashOf(finished);
    const std::string said = finished.out + finished.err;
    std::lock_guard<std::mutex> hold(lock);
    ++run;
    if (crash.empty() && finished.ending.exitCode == 0) return ++harmless, true;
    if (crash.empty() && damaged && finished.ending.exitCode == 1 && said.find(file) != std::string::npos)
      return ++named, true;
    ++failed;
    if (crash.empty()) crash = "exit status " + std::to_string(finished.ending.exitCode) + " without naming " + file;
    report.failures.push_back(label + ": " + crash + "; again: " + again + "\n    " + said.substr(0, 1500));
    return false;
  };

  // Job 0 is the game on its own assets: the tour itself must run clean. Job i is case i - 1.
  auto runCase = [&](int job) {
    const fs::path folder = fs::path(outFolder) / ("assets-" + std::to_string(job));
    const Case* c = job == 0 ? nullptr : &cases[size_t(job - 1)];
    if (c) {
      makeDamagedCopy(assets, folder / "assets", *c, uint32_t(job));
    } else {
      fs::remove_all(folder);
      fs::create_directories(folder);
      fs::create_directory_symlink(assets, folder / "assets");
    }
    std::string script = kTour;
    std::vector<std::string> environment = sanitizerEnvironment();
    if (!c || *c->target.begin() == "fonts") {
      script += kDrawnFrame + (folder / "frame.png").string() + "\n";
      // The offscreen driver's system libraries keep a little memory to the end, out of our reach.
      environment = {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=exitcode=86:detect_leaks=0", environment[1]};
    }
    std::ofstream(folder / "tour.txt") << script << "quit\n";
    const std::vector<std::string> game = {TILVORA_BINARY, "--headless", "--size", kScreen, "--assets",
                                           (folder / "assets").string(), "--script", (folder / "tour.txt").string()};
    Finished finished = runToEnd(game, kCaseSeconds, environment);
    std::string again;
    for (const std::string& word : game) again += word + " ";
    const bool passed = c ? judge(c->target.string() + " (" + kindName(kindOf(c->target)) + "), " + c->damage->name,
                                  finished, c->target.string(), true, again)
                          : judge("undamaged assets", finished, "", false, again);
    // A failed case keeps its folder, to run the game on it again.
    if (passed) fs::remove_all(folder);
  };
  inParallel(int(cases.size()) + 1, runCase, [&] { return budget.isShort || budget.timeLeft(); });

  report.figure("cases", run);
  report.figure("of", (long long)cases.size() + 1);
  report.figure("named", named);
  report.figure("harmless", harmless);
  report.figure("crashes, sanitizer reports, hangs or unclear", failed);
  return report;
}

}  // namespace soak
