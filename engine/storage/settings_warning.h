// The settings' lines on the warning stream, shared by the store and the backends' opening.
#pragma once

#include <string>

#include "engine/storage/warning_sink.h"

namespace engine {

// One line on `warnings`: newlines inside `text` become spaces.
inline void warnSettingsLine(const WarningSink& warnings, std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  warnings("tilvora: " + text + '\n');
}

}  // namespace engine
