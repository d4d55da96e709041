// Points, sizes, rectangles, colours and transforms. Lengths are in points, and y points up.
#pragma once

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Layouts mix whole and fractional numbers freely.
    template <class X, class Y>
    constexpr Vec2(X at_x, Y at_y) : x(static_cast<float>(at_x)), y(static_cast<float>(at_y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    // Exact, without tolerance: results that differ by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    // The casts let whole numbers into braces without a narrowing error. Above 2^24 they may
    // round: 16777217 becomes 16777216.
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
};

// The origin is the lower left corner, as y points up. Nothing enforces a size of 0 or more, and
// with a negative width or height contains finds no point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    // Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color RED{255, 0, 0};
inline constexpr Color GREEN{0, 255, 0};
inline constexpr Color BLUE{0, 0, 255};
inline constexpr Color YELLOW{255, 255, 0};

// Maps p to x_axis * p.x + y_axis * p.y + offset.
struct Transform {
    // The axes are where the unit vectors land, so the defaults leave each point in place.
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 offset;

    // For directions and lengths, which an offset must not move; apply is for positions.
    constexpr Vec2 turn(Vec2 v) const { return x_axis * v.x + y_axis * v.y; }
    constexpr Vec2 apply(Vec2 p) const { return turn(p) + offset; }
    // The transform that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner offset is a position in the outer space, so it is scaled too: an outer x_axis
        // of {2, 0} and offset of {10, 0} take an inner offset of {1, 0} to {12, 0}.
        return {turn(inner.x_axis), turn(inner.y_axis), apply(inner.offset)};
    }
    // Needs axes that are not parallel, since it divides by their cross product.
    Transform inverse() const;
    // The smallest upright rectangle around the transformed one, so a turned rectangle gets bounds
    // larger than itself.
    Rect bounds_of(const Rect& rect) const;
};

}  // namespace engine
