// Part three: the game killed with SIGKILL at random moments while it writes settings through
// the protocol to a file. Each write is followed by a query; the query's answer says the game
// has done the write, and every write so reported must be in the file afterwards (each worker
// keeps one file through all its kills, so earlier writes must survive later kills too).
#pragma once

#include <string>

#include "soak/report.h"

namespace soak {

Report killSoak(const Budget& budget, const std::string& outFolder);

}  // namespace soak
