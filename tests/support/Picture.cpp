/*
 * Renders drawings for tests, reads the window back and compares colours. render() runs a Painter
 * for one frame, whose draw() fills lastPicture; render() returns a copy, and saveLastPicture()
 * can still write the same pixels as a PNG afterwards. makeGradient() and showsTexel() share
 * level(), so texels and expected colours round alike.
 */
#include "support/Picture.h"

#include <GL/glew.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <filesystem>

#include "app/RunLoop.h"
#include "app/Window.h"

namespace {

constexpr std::uint8_t GRADIENT_BLUE = 90;

Picture lastPicture;

class Painter : public ofBaseApp {
public:
    explicit Painter(std::function<void()> paint) : paint(std::move(paint)) {}

    void draw() override {
        paint();
        auto& [width, height, pixels] = lastPicture;
        width = ofGetWidth();
        height = ofGetHeight();
        pixels.resize(width * height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // OpenGL holds an error until it is read, so this also catches errors raised inside
        // paint().
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }

private:
    std::function<void()> paint;
};

std::uint8_t level(double share) {
    return static_cast<std::uint8_t>(share * 255);
}

} // namespace

int Picture::count(ofColor color, int x, int y, int w, int h) const {
    int found = 0;
    // Goes row by row: with w = 3, i = 4 is the pixel at (x + 1, y + 1).
    for (int i = 0; i < w * h; ++i) found += isNear(at(x + i % w, y + i / w), color);
    return found;
}

bool Picture::looksLike(const Picture& other) const {
    // Pictures with different numbers of pixels are unequal. The lambda supplies the default
    // tolerance.
    return std::ranges::equal(pixels, other.pixels, [](ofColor a, ofColor b) { return isNear(a, b); });
}

Picture render(const std::function<void()>& draw) {
    Painter painter(draw);
    runFrame(painter);
    return lastPicture;
}

void saveLastPicture(const std::string& name) {
    // A copy, so making it opaque leaves lastPicture as it was read.
    auto [width, height, pixels] = lastPicture;
    if (pixels.empty()) return;
    for (ofColor& pixel : pixels) pixel.a = ofColor::FULL;

    std::filesystem::create_directories(BUILD_DIR "/pictures");
    const std::string path = BUILD_DIR "/pictures/" + name + ".png";
    // Starts at the top row, which is stored last, and steps backwards, because PNG wants the top
    // row first.
    stbi_write_png(path.c_str(), width, height, 4, &pixels[(height - 1) * width], -4 * width);
    std::cout << "Saved " << path << '\n';
}

bool isNear(ofColor actual, ofColor expected, int tolerance) {
    return std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                     std::abs(actual.b - expected.b)}) <= tolerance;
}

MATCHER_P2(HasColor, expected, tolerance, "") {
    return isNear(arg, expected, tolerance);
}

testing::Matcher<ofColor> looksLike(ofColor expected, int tolerance) {
    return HasColor(expected, tolerance);
}

// GoogleTest calls this for failure messages. The unary plus prints channels as numbers, not
// characters.
void PrintTo(const ofColor& color, std::ostream* stream) {
    *stream << "(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

ofTexture makeGradient(int width, int height) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        // Samples at texel centres: at width 256, x = 128 gives red 127.
        for (int x = 0; x < width; ++x)
            bytes.insert(bytes.end(), {GRADIENT_BLUE, level((y + 0.5) / height), level((x + 0.5) / width), 255});
    }
    ofTexture texture;
    texture.loadData({bytes.data(), width, height});
    return texture;
}

testing::Matcher<ofColor> showsTexel(double u, double v) {
    return looksLike({level(u), level(v), GRADIENT_BLUE});
}

ofTexture makePlainTexture(ofColor color) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 100 * 100; ++i) bytes.insert(bytes.end(), {color.b, color.g, color.r, color.a});
    ofTexture texture;
    texture.loadData({bytes.data(), 100, 100});
    return texture;
}
