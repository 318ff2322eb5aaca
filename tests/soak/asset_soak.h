// Part two: damaged assets. Every damage of the table, on every asset it applies to, is put in
// a scratch copy of the asset folder and the game runs headless on it through every scene.
// Each case must end "named" (a clean non-zero exit with a message naming the damaged file)
// or "harmless" (the game runs); a crash, a sanitizer report, a hang or a message that does
// not name the file fails the soak.
#pragma once

#include <string>

#include "soak/report.h"

namespace soak {

Report assetSoak(const Budget& budget, const std::string& outFolder);

}  // namespace soak
