// The settings' lines on the warning stream, shared by the store and the backends' opening.
#pragma once

#include <ostream>
#include <string>

namespace engine {

// One line on `warnings`: newlines inside `text` become spaces.
inline void warnSettingsLine(std::ostream& warnings, std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  warnings << "tilvora: " << text << '\n';
  warnings.flush();
}

}  // namespace engine
