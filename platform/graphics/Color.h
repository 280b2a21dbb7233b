/*
 * Holds a colour as four bytes, opaque white by default, in the order r, g, b, a that brace
 * initialisers rely on.
 */
#pragma once

#include <array>
#include <cstdint>

struct ofColor {
    static constexpr std::uint8_t FULL = 255;

    std::uint8_t r = FULL;
    std::uint8_t g = FULL;
    std::uint8_t b = FULL;
    std::uint8_t a = FULL;

    /// From 0 to 1, as OpenGL takes them.
    std::array<float, 4> normalized() const {
        // The float parameter avoids an integer division: 51 gives 0.2, not 0.
        const auto share = [](float channel) { return channel / FULL; };
        return {share(r), share(g), share(b), share(a)};
    }

    bool operator==(const ofColor&) const = default;
};

inline constexpr ofColor OPAQUE_WHITE{255, 255, 255, 255};
inline constexpr ofColor OPAQUE_BLACK{0, 0, 0, 255};
