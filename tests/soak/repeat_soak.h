// Part four: the same script gives the same answers. A monkey's trace (every kind of event,
// with state dumps) is run twice by the game headless; both runs must answer exactly as the
// monkey's own session on the engine did.
#pragma once

#include <string>

#include "soak/report.h"

namespace soak {

Report repeatSoak(const Budget& budget, const std::string& outFolder);

}  // namespace soak
