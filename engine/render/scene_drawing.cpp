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
  float z;
  int order;
  uint64_t creation;
  const Component* component;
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

// A plain middle smaller than this on screen is drawn with the rest of its picture: eight more
// quads cost a software renderer about what sampling and blending this many pixels does (a
// board's empty slots stay whole; panels and the large buttons split).
constexpr float kPlainCentreWorthPixels = 16384;

Color tinted(Color tint, Color texel) {
  return {tint.r * texel.r, tint.g * texel.g, tint.b * texel.b, tint.a * texel.a};
}

// What a quad is drawn from: a texture, or part of one (a copy in the shared picture), and
// that copy's plain middle in its own uv.
using Picture = PixelSizedCopies::Copy;

// A point of a picture's own uv (0..1) in the uv of the texture it is part of.
Vec2 uvIn(const Picture& picture, Vec2 own) {
  return {picture.uvMin.x + own.x * (picture.uvMax.x - picture.uvMin.x),
          picture.uvMin.y + own.y * (picture.uvMax.y - picture.uvMin.y)};
}

// Whether `toScreen` draws a quad of `extent` upright and unmirrored, to a thousandth of a pixel.
bool upright(const Affine2& toScreen, Vec2 extent) {
  constexpr float kSlack = 1e-3f;  // pixels
  return std::abs(toScreen.b * extent.y) <= kSlack && std::abs(toScreen.c * extent.x) <= kSlack &&
         toScreen.a > 0 && toScreen.d > 0;
}

// The sprite in up to nine pieces: its plain middle as a rectangle of the plain colour, and
// around it the rest of the picture, each piece with the uv it had in the whole quad, so that
// the pixels are those of the whole picture drawn at once.
void drawWithPlainCentre(DrawList& out, const Affine2& toScreen, Vec2 size, const Picture& picture,
                         Color tint) {
  const PlainCentre& plain = *picture.plainCentre;
  const Vec2 min = size * -0.5f;
  // Cuts across the quad, in local units, from its left and from its bottom (v runs down).
  const float xs[4] = {min.x, min.x + plain.uvMin.x * size.x, min.x + plain.uvMax.x * size.x, -min.x};
  const float ys[4] = {min.y, min.y + (1 - plain.uvMax.y) * size.y, min.y + (1 - plain.uvMin.y) * size.y, -min.y};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const Vec2 low{xs[column], ys[row]}, high{xs[column + 1], ys[row + 1]};
      if (high.x <= low.x || high.y <= low.y) continue;
      if (row == 1 && column == 1) {
        drawQuad(out, toScreen, low, high, kWhiteTexture, {0, 0}, {1, 1}, tinted(tint, plain.color));
        continue;
      }
      const Vec2 uvMin{(low.x - min.x) / size.x, 1 - (high.y - min.y) / size.y};
      const Vec2 uvMax{(high.x - min.x) / size.x, 1 - (low.y - min.y) / size.y};
      drawQuad(out, toScreen, low, high, picture.texture, uvIn(picture, uvMin), uvIn(picture, uvMax), tint);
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
    if (area * share >= kPlainCentreWorthPixels) {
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
  std::vector<Drawable> drawables;
  for (const Component* c : world.componentsInCreationOrder()) {
    int order;
    if (auto* s = dynamic_cast<const SpriteRenderer*>(c)) order = s->order;
    else if (auto* t = dynamic_cast<const TextLabel*>(c)) order = t->order;
    else if (dynamic_cast<const ParticleEmitter*>(c)) order = 0;
    else continue;
    if (!c->enabled() || !c->gameObject().activeInHierarchy()) continue;
    drawables.push_back({c->gameObject().position().z, order, c->creationOrder(), c});
  }
  std::stable_sort(drawables.begin(), drawables.end(), [](const Drawable& a, const Drawable& b) {
    if (a.z != b.z) return a.z > b.z;
    if (a.order != b.order) return a.order < b.order;
    return a.creation < b.creation;
  });
  const Affine2 view = camera.worldToScreenTransform();
  for (const Drawable& d : drawables) {
    if (auto* s = dynamic_cast<const SpriteRenderer*>(d.component)) drawSprite(out, view, textures, copies, *s);
    else if (auto* t = dynamic_cast<const TextLabel*>(d.component)) {
      if (font && !t->text.empty()) drawText(out, view, textures, copies, *font, *t);
    } else drawParticles(out, view, *static_cast<const ParticleEmitter*>(d.component));
  }
}

}  // namespace engine
