// Small vector, colour and rounding helpers shared by the whole engine.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3, Vec3) = default;
  Vec2 xy() const { return {x, y}; }
};

// RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
};

// a + b, held at the int's limits instead of overflowing: a counter or score that has come
// that far stays there.
inline int saturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? INT32_MAX : INT32_MIN;
}

// Rounds to the nearest integer, an exact half to the even one (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
// Every position-to-cell conversion of the games goes through this.
inline int roundToInt(float value) {
  float below = std::floor(value);
  float fraction = value - below;
  int base = static_cast<int>(below);
  if (fraction > 0.5f) return base + 1;
  if (fraction < 0.5f) return base;
  return (base % 2 == 0) ? base : base + 1;
}

// Sine and cosine of an angle in degrees, exact (0 or +-1) at every multiple of 90 degrees,
// so that quarter turns never leave a stray 1e-7 in a position.
struct SinCos {
  float sin, cos;
};
inline SinCos sinCosDegrees(float degrees) {
  double turns = static_cast<double>(degrees) / 90.0;
  double nearest = std::round(turns);
  if (turns == nearest) {
    int quarter = static_cast<int>(std::fmod(nearest, 4.0));
    if (quarter < 0) quarter += 4;
    static constexpr SinCos kQuarters[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return kQuarters[quarter];
  }
  double radians = static_cast<double>(degrees) * (3.14159265358979323846 / 180.0);
  return {static_cast<float>(std::sin(radians)), static_cast<float>(std::cos(radians))};
}

// A 2D affine transform: x' = a*x + b*y + tx, y' = c*x + d*y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 fromTRS(Vec2 translation, float degrees, Vec2 scale) {
    SinCos sc = sinCosDegrees(degrees);
    return {sc.cos * scale.x, -sc.sin * scale.y, sc.sin * scale.x, sc.cos * scale.y, translation.x,
            translation.y};
  }
  Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  friend Affine2 operator*(const Affine2& l, const Affine2& r) {
    return {l.a * r.a + l.b * r.c, l.a * r.b + l.b * r.d, l.c * r.a + l.d * r.c,
            l.c * r.b + l.d * r.d, l.a * r.tx + l.b * r.ty + l.tx, l.c * r.tx + l.d * r.ty + l.ty};
  }
  // The inverse; a degenerate (zero-scale) transform inverts to the identity.
  Affine2 inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty)};
  }
};

}  // namespace engine
