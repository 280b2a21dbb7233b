#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/Color.h"
#include "graphics/Texture.h"

inline constexpr ofColor BLACK{0, 0, 0};
inline constexpr ofColor WHITE{255, 255, 255};
inline constexpr ofColor RED{255, 0, 0};
inline constexpr ofColor GREEN{0, 255, 0};
inline constexpr ofColor BLUE{0, 0, 255};

/// What the window showed.
struct Picture {
    ofColor at(int x, int y) const { return pixels.at((height - 1 - y) * width + x); }
    /// The number of pixels of that colour in a rectangle.
    int count(ofColor color, int x, int y, int w, int h) const;
    /// Within rounding, which differs between the renderer's code paths.
    bool looksLike(const Picture& other) const;

    int width = 0;
    int height = 0;
    /// The bottom row first.
    std::vector<ofColor> pixels;
};

/// Runs one whole frame with this drawing, and reads the window back. An OpenGL error fails the test.
Picture render(const std::function<void()>& draw);
/// As pictures/NAME.png in the build folder.
void saveLastPicture(const std::string& name);

/// Alpha is not compared.
bool isNear(ofColor actual, ofColor expected, int tolerance = 3);
testing::Matcher<ofColor> looksLike(ofColor expected, int tolerance = 3);
void PrintTo(const ofColor& color, std::ostream* stream);

/// A picture without symmetry, in which every texel tells where it is: red grows to the right and green downwards.
ofTexture makeGradient(int width = 256, int height = 256);
/// The gradient's colour at this normalised texture coordinate.
testing::Matcher<ofColor> showsTexel(double u, double v);
ofTexture makePlainTexture(ofColor color);
