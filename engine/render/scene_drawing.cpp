#include "engine/render/scene_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/particle_emitter.h"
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

void drawQuad(DrawList& out, const Camera& camera, const Affine2& toWorld, Vec2 min, Vec2 max,
              TextureId texture, Vec2 uvMin, Vec2 uvMax, Color color) {
  const Vec2 corners[4] = {
      camera.worldToScreen(toWorld.apply({min.x, min.y})),
      camera.worldToScreen(toWorld.apply({max.x, min.y})),
      camera.worldToScreen(toWorld.apply({max.x, max.y})),
      camera.worldToScreen(toWorld.apply({min.x, max.y})),
  };
  out.addQuad(texture, corners, uvMin, uvMax, color);
}

// A plain middle smaller than this on screen is drawn with the rest of its picture: eight more
// quads cost a software renderer about what filtering this many pixels does (a board's empty
// slots stay whole; panels and the large buttons split).
constexpr float kPlainCentreWorthPixels = 16384;

Color tinted(Color tint, Color texel) {
  return {tint.r * texel.r, tint.g * texel.g, tint.b * texel.b, tint.a * texel.a};
}

// The sprite in up to nine pieces: its plain middle as a rectangle of the plain colour, and
// around it the rest of the picture, each piece with the uv it had in the whole quad, so that
// the pixels are those of the whole picture drawn at once.
void drawWithPlainCentre(DrawList& out, const Camera& camera, const Affine2& toWorld, Vec2 size,
                         const SpriteRenderer& sprite, const PlainCentre& plain) {
  const Vec2 min = size * -0.5f;
  // Cuts across the quad, in local units, from its left and from its bottom (v runs down).
  const float xs[4] = {min.x, min.x + plain.uvMin.x * size.x, min.x + plain.uvMax.x * size.x, -min.x};
  const float ys[4] = {min.y, min.y + (1 - plain.uvMax.y) * size.y, min.y + (1 - plain.uvMin.y) * size.y, -min.y};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const Vec2 low{xs[column], ys[row]}, high{xs[column + 1], ys[row + 1]};
      if (high.x <= low.x || high.y <= low.y) continue;
      if (row == 1 && column == 1) {
        drawQuad(out, camera, toWorld, low, high, kWhiteTexture, {0, 0}, {1, 1},
                 tinted(sprite.color, plain.color));
        continue;
      }
      const Vec2 uvMin{(low.x - min.x) / size.x, 1 - (high.y - min.y) / size.y};
      const Vec2 uvMax{(high.x - min.x) / size.x, 1 - (low.y - min.y) / size.y};
      drawQuad(out, camera, toWorld, low, high, sprite.sprite.texture, uvMin, uvMax, sprite.color);
    }
}

void drawSprite(DrawList& out, const Camera& camera, const TextureStore& textures,
                const SpriteRenderer& sprite) {
  Vec2 size = sprite.drawnSize();
  if (size.x == 0 || size.y == 0) return;
  const Affine2 toWorld = sprite.gameObject().localToWorld();
  if (const auto& plain = textures.plainCentre(sprite.sprite.texture)) {
    // The quad's area on screen, from two of its edges (the drawing is affine), times the
    // middle's share of it.
    const Vec2 origin = camera.worldToScreen(toWorld.apply(size * -0.5f));
    const Vec2 across = camera.worldToScreen(toWorld.apply({size.x * 0.5f, size.y * -0.5f})) - origin;
    const Vec2 up = camera.worldToScreen(toWorld.apply({size.x * -0.5f, size.y * 0.5f})) - origin;
    const float share = (plain->uvMax.x - plain->uvMin.x) * (plain->uvMax.y - plain->uvMin.y);
    if (std::abs(across.x * up.y - across.y * up.x) * share >= kPlainCentreWorthPixels) {
      drawWithPlainCentre(out, camera, toWorld, size, sprite, *plain);
      return;
    }
  }
  drawQuad(out, camera, toWorld, size * -0.5f, size * 0.5f, sprite.sprite.texture, {0, 0}, {1, 1},
           sprite.color);
}

void drawText(DrawList& out, const Camera& camera, const Font& font, const TextLabel& label) {
  std::vector<std::string_view> lines;
  std::string_view text = label.text;
  for (size_t start = 0;;) {
    size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  const Affine2 toWorld = label.gameObject().localToWorld();
  const float size = label.size;
  const float top = float(lines.size()) * size * 0.5f;
  const float baselineBelowTop = size * font.ascent() / (font.ascent() + font.descent());
  std::vector<Font::GlyphQuad> glyphs;
  for (size_t i = 0; i < lines.size(); ++i) {
    glyphs.clear();
    float width = font.layoutLine(lines[i], glyphs) * size;
    float left = label.align == TextAlign::Left ? 0 : label.align == TextAlign::Right ? -width : -width * 0.5f;
    float baseline = top - float(i) * size - baselineBelowTop;
    for (const Font::GlyphQuad& g : glyphs)
      drawQuad(out, camera, toWorld, {left + g.min.x * size, baseline + g.min.y * size},
               {left + g.max.x * size, baseline + g.max.y * size}, font.texture(), g.uvMin,
               g.uvMax, label.color);
  }
}

void drawParticles(DrawList& out, const Camera& camera, const ParticleEmitter& emitter) {
  for (const ParticleEmitter::Particle& p : emitter.particles()) {
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    float half = p.size * (1 - 0.5f * t) * 0.5f;
    Color color = emitter.startColor;
    color.a *= (1 - t) * (1 - t);
    Affine2 toWorld = Affine2::fromTRS(p.position, p.angle, {1, 1});
    drawQuad(out, camera, toWorld, {-half, -half}, {half, half}, emitter.sprite.texture, {0, 0},
             {1, 1}, color);
  }
}

}  // namespace

void drawScene(const World& world, const Camera& camera, const TextureStore& textures, const Font* font,
               DrawList& out) {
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
  for (const Drawable& d : drawables) {
    if (auto* s = dynamic_cast<const SpriteRenderer*>(d.component)) drawSprite(out, camera, textures, *s);
    else if (auto* t = dynamic_cast<const TextLabel*>(d.component)) {
      if (font && !t->text.empty()) drawText(out, camera, *font, *t);
    } else drawParticles(out, camera, *static_cast<const ParticleEmitter*>(d.component));
  }
}

}  // namespace engine
