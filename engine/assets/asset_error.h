// The one error a bad or missing asset file raises; its message names the file and the problem.
#pragma once

#include <stdexcept>

namespace engine {

struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
