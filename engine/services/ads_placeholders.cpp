// How the local advertising stand-in shows its adverts: plain placeholders drawn over the game,
// so that the whole advert flow can be seen and played through on the desktop.
#include <algorithm>

#include "engine/render/screen_drawing.h"
#include "engine/services/local_ads_sdk.h"

namespace engine {

namespace {

constexpr Color kBannerColor{0.91f, 0.93f, 0.97f, 1};
constexpr Color kInkColor{0.16f, 0.2f, 0.3f, 1};
constexpr Color kCoverColor{0.06f, 0.09f, 0.15f, 0.97f};
constexpr Color kCardColor{0.95f, 0.96f, 0.99f, 1};
constexpr Color kCloseColor{0.85f, 0.25f, 0.3f, 1};

// The floor of 50 pixels holds up to a screen about 769 pixels high: 600 gives 50, while 1000
// gives 65.
float bannerHeight(Vec2 screen) { return std::max(50.0f, screen.y * 0.065f); }

// The close box of the full-screen advert: top right.
struct Box {
  Vec2 min, max;
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};
// Both the drawing and the hit test take the box from here, so the red square and the area that
// closes the advert stay the same. A 1000 by 2000 screen gives side 110 and margin 38.5, so x runs
// from 851.5 to 961.5 and y from 1851.5 to 1961.5.
Box closeBox(Vec2 screen) {
  float side = std::max(44.0f, screen.x * 0.11f);
  float margin = side * 0.35f;
  return {{screen.x - margin - side, screen.y - margin - side}, {screen.x - margin, screen.y - margin}};
}

}  // namespace

void LocalAdsSdk::drawOverlay(DrawList& out, Vec2 screen, const Font* font) {
  if (const BannerState* banner = visibleBanner()) {
    float h = bannerHeight(screen);
    // Screen y grows upwards, so the bottom banner starts at 0.
    float y0 = banner->position == BannerPosition::Bottom ? 0 : screen.y - h;
    drawScreenRect(out, {0, y0}, {screen.x, y0 + h}, kBannerColor);
    if (font) drawScreenText(out, *font, "Advert \xC2\xB7 placeholder banner", {screen.x * 0.5f, y0 + h * 0.5f}, h * 0.42f, kInkColor);
  }
  // Comes after the banner so that the nearly opaque cover is added over it. Without a font the
  // shapes are still drawn, and only the words and the cross are left out.
  if (showingInterstitial()) {
    drawScreenRect(out, {0, 0}, screen, kCoverColor);
    Vec2 cardMin{screen.x * 0.1f, screen.y * 0.3f}, cardMax{screen.x * 0.9f, screen.y * 0.7f};
    drawScreenRect(out, cardMin, cardMax, kCardColor);
    Box close = closeBox(screen);
    drawScreenRect(out, close.min, close.max, kCloseColor);
    if (font) {
      float line = screen.y * 0.045f;
      drawScreenText(out, *font, "Advert", {screen.x * 0.5f, screen.y * 0.55f}, line * 1.6f, kInkColor);
      drawScreenText(out, *font, "a placeholder full-screen advert", {screen.x * 0.5f, screen.y * 0.45f}, line * 0.6f, kInkColor);
      Vec2 centre{(close.min.x + close.max.x) * 0.5f, (close.min.y + close.max.y) * 0.5f};
      drawScreenText(out, *font, "\xC3\x97", centre, (close.max.y - close.min.y) * 0.9f, {1, 1, 1, 1});
    }
  }
}

bool LocalAdsSdk::takesPointer(Vec2 pointerScreen, bool pressed, Vec2 screen) {
  if (!showingInterstitial()) return false;
  if (pressed && closeBox(screen).contains(pointerScreen)) closeShowing();
  // The press that closes the advert is taken too; otherwise the same press would also reach the
  // game beneath.
  return true;
}

}  // namespace engine
