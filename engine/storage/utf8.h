// Checking stored text for valid UTF-8, the only text the game and its automation dump accept.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// True when every byte belongs to a well-formed UTF-8 character (no overlong forms, no
// surrogates, nothing beyond U+10FFFF).
bool isValidUtf8(std::string_view text);

// `text` with each byte that belongs to no well-formed UTF-8 character written as \xNN, for
// messages that must stay readable.
std::string escapeInvalidUtf8(std::string_view text);

}  // namespace engine
