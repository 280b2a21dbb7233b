/*
 * Three floats for positions and offsets, converted explicitly from the graphics library's vector
 * and back through toOf. Scaling takes one factor for all components, unlike the component-wise
 * product of Vec2.
 */
#pragma once

#include <vector>

#include "graphics/Vectors.h"

namespace ofx::lumarq {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    explicit Vec3(const ofVec3f& other) : x(other.x), y(other.y), z(other.z) {}

    ofVec3f toOf() const { return {x, y, z}; }
    static std::vector<Vec3> fromOf(const std::vector<ofVec3f>& list) { return {list.begin(), list.end()}; }

    void operator*=(float factor) { *this = {x * factor, y * factor, z * factor}; }
    Vec3 operator+(const Vec3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator-(const Vec3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    // A divisor of zero is not caught and gives infinite or NaN coordinates.
    Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
};

} // namespace ofx::lumarq
