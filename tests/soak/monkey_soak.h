// Part one: the monkey on the game, in separate programs side by side (one seed each), each
// judged by how it ended: a crash, a sanitizer report or a hang fails the soak, with the seed
// and the trace that replays it.
#pragma once

#include <cstdint>
#include <string>

#include "soak/report.h"

namespace soak {

// One monkey run, inside this program: `events` events from `seed`, the trace written to
// `traceFile` as it goes and the answers to `answersFile` ("" for none); prints its figures
// as one line. The exit status is 0.
int runMonkey(uint64_t seed, long long events, const std::string& traceFile, const std::string& answersFile);

// Runs monkeys until the budget is spent and adds up their figures.
Report monkeySoak(const Budget& budget, const std::string& outFolder);

}  // namespace soak
