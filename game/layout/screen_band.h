// Every scene fits itself once to the screen, by four bands of its width-to-height ratio.
#pragma once

#include "engine/core/math.h"

namespace game {

enum class ScreenBand {
  VeryTall,  // below 0.5
  Tall,      // 0.5 to below 0.55
  Standard,  // 0.55 to below 0.65: the scenes are made for this shape
  Wide,      // 0.65 or more
};

inline ScreenBand ScreenBandOf(float aspectRatio) {
  if (aspectRatio < 0.5f) return ScreenBand::VeryTall;
  if (aspectRatio < 0.55f) return ScreenBand::Tall;
  if (aspectRatio < 0.65f) return ScreenBand::Standard;
  return ScreenBand::Wide;
}

}  // namespace game
