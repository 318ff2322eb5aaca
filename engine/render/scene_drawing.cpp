#include "engine/render/scene_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/label_picture.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/pixel_sized_copies.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_label.h"

namespace engine {

namespace {

struct Drawable {
  enum Kind { Sprite, Text, Particles };
  float z;
  int order;
  uint64_t creation;
  const Component* component;
  Kind kind;
};

void drawQuad(DrawList& out, const Affine2& toScreen, Vec2 min, Vec2 max, TextureId texture,
              Vec2 uvMin, Vec2 uvMax, Color color) {
  const Vec2 corners[4] = {
      toScreen.apply({min.x, min.y}),
      toScreen.apply({max.x, min.y}),
      toScreen.apply({max.x, max.y}),
      toScreen.apply({min.x, max.y}),
  };
  out.addQuad(texture, corners, uvMin, uvMax, color);
}

// A plain middle smaller than this on screen is drawn with the rest of its picture: ten more
// quads cost a software renderer about what sampling and blending this many pixels does (a
// board's empty slots stay whole; panels and the large buttons split).
constexpr float kPlainCentreWorthPixels = 16384;

Color tinted(Color tint, Color texel) {
  return {tint.r * texel.r, tint.g * texel.g, tint.b * texel.b, tint.a * texel.a};
}

// What a quad is drawn from: a texture, or part of one (a copy in the shared picture), and
// that copy's plain middle in its own uv.
using Picture = PixelSizedCopies::Copy;

// Whether `toScreen` draws a quad of `extent` upright and unmirrored, to a thousandth of a pixel.
bool upright(const Affine2& toScreen, Vec2 extent) {
  constexpr float kSlack = 1e-3f;  // pixels
  return std::abs(toScreen.b * extent.y) <= kSlack && std::abs(toScreen.c * extent.x) <= kSlack &&
         toScreen.a > 0 && toScreen.d > 0;
}

// The sprite in up to eleven pieces: its plain cross as rectangles of the plain colour (the
// middle band across, the parts of the upright band above and below it), and around them the
// rest of the picture (the four corners, the four rims between them), each piece with the uv it
// had in the whole quad, so that the pixels are those of the whole picture drawn at once.
void drawWithPlainCentre(DrawList& out, const Affine2& toScreen, Vec2 size, const Picture& picture,
                         Color tint) {
  const PlainCentre& plain = *picture.plainCentre;
  const Vec2 min = size * -0.5f;
  // Cuts across the quad in the picture's own uv, from its left and from its top (v runs down).
  const float us[6] = {0, plain.acrossMin, plain.uvMin.x, plain.uvMax.x, plain.acrossMax, 1};
  const float vs[6] = {0, plain.upMin, plain.uvMin.y, plain.uvMax.y, plain.upMax, 1};
  // Each piece as the cuts it spans: first and last column, first and last row, plain or not.
  struct Piece {
    int left, right, top, bottom;
    bool plain;
  };
  static constexpr Piece kPieces[] = {
      {0, 2, 0, 2, false}, {2, 3, 0, 1, false}, {3, 5, 0, 2, false},  // the top corners, the rim between
      {0, 1, 2, 3, false}, {1, 4, 2, 3, true},  {4, 5, 2, 3, false},  // the middle band and its rims
      {0, 2, 3, 5, false}, {2, 3, 4, 5, false}, {3, 5, 3, 5, false},  // the bottom corners and rim
      {2, 3, 1, 2, true},  {2, 3, 3, 4, true},                        // the upright band's ends
  };
  for (const Piece& piece : kPieces) {
    const Vec2 uvMin{us[piece.left], vs[piece.top]}, uvMax{us[piece.right], vs[piece.bottom]};
    if (uvMax.x <= uvMin.x || uvMax.y <= uvMin.y) continue;
    const Vec2 low{min.x + uvMin.x * size.x, min.y + (1 - uvMax.y) * size.y};
    const Vec2 high{min.x + uvMax.x * size.x, min.y + (1 - uvMin.y) * size.y};
    if (piece.plain) drawQuad(out, toScreen, low, high, kWhiteTexture, {0, 0}, {1, 1}, tinted(tint, plain.color));
    else
      drawQuad(out, toScreen, low, high, picture.texture, {picture.cutsU[size_t(piece.left)], picture.cutsV[size_t(piece.top)]},
               {picture.cutsU[size_t(piece.right)], picture.cutsV[size_t(piece.bottom)]}, tint);
  }
}

// A sprite drawn upright, unmirrored, is drawn from its picture's copy at the whole pixels it
// covers: the transform then maps its quad onto that rectangle, rounded so that each texel
// lands on one pixel. Turned or mirrored ones, and those without a copy, keep the picture.
std::optional<Picture> pixelSizedCopy(PixelSizedCopies& copies, const TextureStore& textures,
                                      TextureId picture, Vec2 size, Affine2& toScreen) {
  // The white texture is drawn without sampling at all.
  if (picture == kWhiteTexture || textures.image(picture).format != PixelFormat::Rgba) return std::nullopt;
  if (!upright(toScreen, size)) return std::nullopt;
  const Vec2 low = toScreen.apply(size * -0.5f), high = toScreen.apply(size * 0.5f);
  const Vec2 min{std::round(low.x), std::round(low.y)}, max{std::round(high.x), std::round(high.y)};
  const int width = int(max.x - min.x), height = int(max.y - min.y);
  if (width <= 0 || height <= 0) return std::nullopt;
  std::optional<Picture> copy = copies.copyOf(picture, width, height);
  if (!copy) return std::nullopt;
  const float a = float(width) / size.x, d = float(height) / size.y;
  toScreen = {a, 0, 0, d, min.x + 0.5f * size.x * a, min.y + 0.5f * size.y * d};
  return copy;
}

void drawSprite(DrawList& out, const Affine2& worldToScreen, const TextureStore& textures,
                PixelSizedCopies* copies, const SpriteRenderer& sprite) {
  Vec2 size = sprite.drawnSize();
  if (size.x == 0 || size.y == 0) return;
  Affine2 toScreen = worldToScreen * sprite.gameObject().localToWorld();
  const TextureId texture = sprite.sprite.texture;
  Picture picture{texture, {0, 0}, {1, 1}, std::nullopt};
  if (copies)
    if (std::optional<Picture> copy = pixelSizedCopy(*copies, textures, texture, size, toScreen)) picture = *copy;
  if (const auto& plain = picture.plainCentre) {
    // The quad's area on screen (the drawing is affine), times the middle's share of it.
    const float area = std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) * size.x * size.y;
    const float share = (plain->uvMax.x - plain->uvMin.x) * (plain->uvMax.y - plain->uvMin.y);
    if (picture.narrowed || area * share >= kPlainCentreWorthPixels) {
      drawWithPlainCentre(out, toScreen, size, picture, sprite.color);
      return;
    }
  }
  drawQuad(out, toScreen, size * -0.5f, size * 0.5f, picture.texture, picture.uvMin, picture.uvMax, sprite.color);
}

// A label's glyphs in its own units: lines centred on its position, each aligned about it.
std::vector<Font::GlyphQuad> laidOut(const Font& font, const TextLabel& label) {
  std::vector<std::string_view> lines;
  std::string_view text = label.text;
  for (size_t start = 0;;) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const float size = label.size;
  const float top = float(lines.size()) * size * 0.5f;
  const float baselineBelowTop = size * font.ascent() / (font.ascent() + font.descent());
  std::vector<Font::GlyphQuad> glyphs, line;
  for (size_t i = 0; i < lines.size(); ++i) {
    line.clear();
    float width = font.layoutLine(lines[i], line) * size;
    float left = label.align == TextAlign::Left ? 0 : label.align == TextAlign::Right ? -width : -width * 0.5f;
    float baseline = top - float(i) * size - baselineBelowTop;
    for (const Font::GlyphQuad& g : line)
      glyphs.push_back({{left + g.min.x * size, baseline + g.min.y * size},
                        {left + g.max.x * size, baseline + g.max.y * size}, g.uvMin, g.uvMax});
  }
  return glyphs;
}

// A label drawn upright, unmirrored, is drawn as one quad from a picture of its text at the
// pixels it covers, its position rounded to a whole pixel; false when it must be drawn glyph by
// glyph (turned, mirrored, or no picture of it yet).
bool drawnAsPicture(DrawList& out, const Affine2& toScreen, const TextureStore& textures,
                    PixelSizedCopies& copies, const Font& font, const TextLabel& label,
                    const std::vector<Font::GlyphQuad>& glyphs) {
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};  // in the label's units
  for (const Font::GlyphQuad& g : glyphs) {
    low = {std::min(low.x, g.min.x), std::min(low.y, g.min.y)};
    high = {std::max(high.x, g.max.x), std::max(high.y, g.max.y)};
  }
  if (!upright(toScreen, high - low)) return false;
  const Vec2 anchor{std::round(toScreen.tx), std::round(toScreen.ty)};
  const Vec2 origin{std::floor(low.x * toScreen.a), std::floor(low.y * toScreen.d)};
  const int width = int(std::ceil(high.x * toScreen.a) - origin.x);
  const int height = int(std::ceil(high.y * toScreen.d) - origin.y);
  if (width <= 0 || height <= 0) return false;
  const PixelSizedCopies::LabelLook look{label.text, int(label.align), label.size * toScreen.a,
                                         label.size * toScreen.d};
  const std::optional<Picture> picture = copies.labelPicture(font.texture(), look, width, height, [&] {
    std::vector<Font::GlyphQuad> placed;
    for (const Font::GlyphQuad& g : glyphs)
      placed.push_back({{g.min.x * toScreen.a - origin.x, g.min.y * toScreen.d - origin.y},
                        {g.max.x * toScreen.a - origin.x, g.max.y * toScreen.d - origin.y}, g.uvMin, g.uvMax});
    return labelPicture(textures.image(font.texture()), placed, width, height);
  });
  if (!picture) return false;
  const Vec2 min = anchor + origin;
  drawQuad(out, {}, min, min + Vec2{float(width), float(height)}, picture->texture, picture->uvMin,
           picture->uvMax, label.color);
  return true;
}

void drawText(DrawList& out, const Affine2& worldToScreen, const TextureStore& textures,
              PixelSizedCopies* copies, const Font& font, const TextLabel& label) {
  const Affine2 toScreen = worldToScreen * label.gameObject().localToWorld();
  const std::vector<Font::GlyphQuad> glyphs = laidOut(font, label);
  if (glyphs.empty()) return;
  if (copies && drawnAsPicture(out, toScreen, textures, *copies, font, label, glyphs)) return;
  for (const Font::GlyphQuad& g : glyphs)
    drawQuad(out, toScreen, g.min, g.max, font.texture(), g.uvMin, g.uvMax, label.color);
}

void drawParticles(DrawList& out, const Affine2& worldToScreen, const ParticleEmitter& emitter) {
  for (const ParticleEmitter::Particle& p : emitter.particles()) {
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    float half = p.size * (1 - 0.5f * t) * 0.5f;
    Color color = emitter.startColor;
    color.a *= (1 - t) * (1 - t);
    const Affine2 toScreen = worldToScreen * Affine2::fromTRS(p.position, p.angle, {1, 1});
    drawQuad(out, toScreen, {-half, -half}, {half, half}, emitter.sprite.texture, {0, 0},
             {1, 1}, color);
  }
}

}  // namespace

void drawScene(const World& world, const Camera& camera, const TextureStore& textures,
               PixelSizedCopies* copies, const Font* font, DrawList& out) {
  out.clear();
  out.clearColor = camera.background;
  // Taken from the world's lists by type, which it keeps between changes to the scene, rather
  // than asking every component of the scene what it is, every frame.
  std::vector<Drawable> drawables;
  auto gather = [&](const std::vector<Component*>& of, Drawable::Kind kind, auto orderOf) {
    for (const Component* c : of)
      if (c->enabled() && c->gameObject().activeInHierarchy())
        drawables.push_back({c->gameObject().position().z, orderOf(c), c->creationOrder(), c, kind});
  };
  gather(world.componentsOfType<SpriteRenderer>(), Drawable::Sprite,
         [](const Component* c) { return static_cast<const SpriteRenderer*>(c)->order; });
  gather(world.componentsOfType<TextLabel>(), Drawable::Text,
         [](const Component* c) { return static_cast<const TextLabel*>(c)->order; });
  gather(world.componentsOfType<ParticleEmitter>(), Drawable::Particles, [](const Component*) { return 0; });
  // In creation order first, as the scene holds them, so that the sort below meets them in the
  // order it always has.
  std::sort(drawables.begin(), drawables.end(),
            [](const Drawable& a, const Drawable& b) { return a.creation < b.creation; });
  std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.order != b.order) return a.order < b.order;
    return a.creation < b.creation;
  });
  const Affine2 view = camera.worldToScreenTransform();
  for (const Drawable& d : drawables) {
    if (d.kind == Drawable::Sprite) drawSprite(out, view, textures, copies, *static_cast<const SpriteRenderer*>(d.component));
    else if (d.kind == Drawable::Text) {
      const auto& label = *static_cast<const TextLabel*>(d.component);
      if (font && !label.text.empty()) drawText(out, view, textures, copies, *font, label);
    } else drawParticles(out, view, *static_cast<const ParticleEmitter*>(d.component));
  }
}

}  // namespace engine
