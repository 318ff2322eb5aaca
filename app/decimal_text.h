// Decimal numbers given on the command line (such as the headless frame length), read the same
// way on every toolchain and in every locale.
#pragma once

#include <string>

namespace app {

// Reads the whole of `text` as one decimal number: an optional minus sign, digits with an
// optional point and exponent, or inf / nan. Refuses a plus sign, spaces, hexadecimal, a value
// beyond the largest double, and a nonzero value so small it would read as 0. `out` is left as
// it was when the text is refused.
bool parseDecimal(const std::string& text, double& out);

}  // namespace app
