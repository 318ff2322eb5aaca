// The C library's "C" locale, for text the game reads and writes the same way on every machine
// (a '.' decimal point, English month names), whatever locale the player's system uses.
#pragma once

#include <locale.h>

namespace engine {

// Made on the first call and kept for the run.
locale_t cLocale();

}  // namespace engine
