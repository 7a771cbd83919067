#pragma once
// Small value types shared by the platform and the game: world positions are
// in world units (1 unit = 1 metre of track), colours are 0..1 floats.
#include <cmath>

namespace zorvane {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

// z is kept so that 3D positions from the game (the pool's parking spot,
// depth ordering) survive a round trip; physics and drawing use x and y.
struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: 2D callers pass z = 0

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;
  constexpr bool operator==(const Color&) const = default;
};

inline Vec2 Rotate(Vec2 v, float degrees) {
  // Most things are not turned: the cosine of 0 is exactly 1 and the sine of
  // +-0 is +-0 itself, so this is the sum below to the bit, without the calls.
  if (degrees == 0.0f) return {v.x - v.y * degrees, v.x * degrees + v.y};
  constexpr float kDegToRad = 3.14159265358979f / 180.0f;
  const float c = std::cos(degrees * kDegToRad);
  const float s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace zorvane
