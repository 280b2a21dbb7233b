#pragma once

#include <cstdint>

struct ofColor {
    static constexpr std::uint8_t FULL = 255;

    std::uint8_t r = FULL;
    std::uint8_t g = FULL;
    std::uint8_t b = FULL;
    std::uint8_t a = FULL;

    bool operator==(const ofColor&) const = default;
};

inline constexpr ofColor OPAQUE_WHITE{255, 255, 255, 255};
inline constexpr ofColor OPAQUE_BLACK{0, 0, 0, 255};
