// The soak: the monkey, the damaged assets, kills during settings writes and repeated scripts,
// against the game of the same build. `make soak` runs it in the sanitizer build; the tests
// run each part in its short form.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "soak/asset_soak.h"
#include "soak/kill_soak.h"
#include "soak/monkey_soak.h"
#include "soak/repeat_soak.h"

namespace {

const char* const kUsage =
    "Usage: tilvora_soak [--short | --minutes M] [monkey | assets | kills | repeat ...]\n"
    "         the named parts (all without any), short (seconds) or for about M minutes (3)\n"
    "       tilvora_soak monkey-run SEED EVENTS TRACE [ANSWERS]\n"
    "         one monkey run, in this program (the soak starts these)\n";

// One named part: its function gets a budget and the output folder and returns its report.
struct Part {
  std::string name;
  double share;  // of the minutes
  soak::Report (*run)(const soak::Budget&, const std::string&);
};

// Parts run in this order, whatever the order on the command line. The shares add up to 1: of the
// default 3 minutes the monkey gets 0.40 * 3 * 60 = 72 seconds.
const std::vector<Part> kParts = {
    {"repeat", 0.05, soak::repeatSoak},
    {"assets", 0.30, soak::assetSoak},
    {"monkey", 0.40, soak::monkeySoak},
    {"kills", 0.25, soak::killSoak},
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Has to come before the options are read: this is how monkeySoak and repeatSoak start their
  // children, and these words would otherwise be taken as names of parts.
  if ((args.size() == 4 || args.size() == 5) && args[0] == "monkey-run") {
    try {
      return soak::runMonkey(std::stoull(args[1]), std::stoll(args[2]), args[3], args.size() == 5 ? args[4] : "");
    } catch (const std::invalid_argument&) {
      std::cerr << kUsage;
      return 2;
    }
  }
  bool isShort = false;
  double minutes = 3;
  std::vector<std::string> chosen;
  // Whatever is not an option is kept as a part's name. A name that matches no part selects
  // nothing, and if nothing at all was selected the usage is printed and the status is 2.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--short") isShort = true;
    else if (args[i] == "--minutes" && i + 1 < args.size()) minutes = std::stod(args[++i]);
    else chosen.push_back(args[i]);
  }
  const std::string out = TILVORA_SOAK_OUT;
  std::filesystem::create_directories(out);
  bool passed = true;
  std::vector<soak::Report> reports;
  for (const Part& part : kParts) {
    if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), part.name) == chosen.end()) continue;
    auto seconds = std::chrono::duration<double>(part.share * minutes * 60);
    // The deadline counts from the start of this part, so one that ran long does not shorten the
    // next.
    soak::Budget budget{isShort, std::chrono::steady_clock::now() +
                                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(seconds)};
    reports.push_back(part.run(budget, out));
    soak::print(reports.back(), std::cout);
    std::cout.flush();
    // A failed part does not stop the later ones; it only turns the final status into 1.
    passed = passed && reports.back().passed();
  }
  if (reports.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::cout << (passed ? "soak passed\n" : "soak FAILED\n");
  return passed ? 0 : 1;
}
