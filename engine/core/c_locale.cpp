/*
 * Lends every caller the same locale handle.
 */
#include "engine/core/c_locale.h"

namespace engine {

locale_t cLocale() {
  // Concurrent first calls still create only one.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return locale;
}

}  // namespace engine
