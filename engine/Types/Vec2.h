/*
 * A pair of floats for positions and texture coordinates, with conversions to and from the
 * graphics library's vector. Arithmetic works component by component and returns new values.
 */
#pragma once

#include <cmath>
#include <vector>

#include "graphics/Vectors.h"

namespace ofx::lumarq {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}
    // Explicit, so a library vector turns into this type only where the code says so.
    explicit Vec2(const ofVec2f& other) : x(other.x), y(other.y) {}

    ofVec2f toOf() const { return {x, y}; }

    static std::vector<ofVec2f> toOf(const std::vector<Vec2>& list) {
        std::vector<ofVec2f> converted;
        converted.reserve(list.size());
        for (const Vec2& vector : list) converted.push_back(vector.toOf());
        return converted;
    }

    // The iterator constructor builds each element directly, which is why the explicit conversion
    // above is enough.
    static std::vector<Vec2> fromOf(const std::vector<ofVec2f>& list) { return {list.begin(), list.end()}; }

    float distance(const Vec2& other) const { return std::hypot(x - other.x, y - other.y); }

    void operator+=(const Vec2& other) { *this = *this + other; }
    Vec2 operator+(const Vec2& other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator-(const Vec2& other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(const Vec2& other) const { return {x * other.x, y * other.y}; }
    // A zero component in the divisor gives infinity or NaN in that component alone.
    Vec2 operator/(const Vec2& other) const { return {x / other.x, y / other.y}; }
    // An exact comparison without tolerance, so NaN differs even from itself.
    bool operator!=(const Vec2& other) const { return x != other.x || y != other.y; }
};

} // namespace ofx::lumarq
