#pragma once

#include <array>
#include <optional>

#include "graphics/GlName.h"
#include "graphics/Texture.h"

/// An offscreen RGBA buffer without multisampling.
class ofFbo {
public:
    /// Starts transparent black. A failure is logged and leaves the buffer unallocated.
    void allocate(int width, int height);
    bool isAllocated() const { return texture.isAllocated(); }

    /// Directs drawing into the buffer. Without the screen set-up the matrices stay as they are.
    void begin(bool setUpMatrices = true);
    /// Restores the framebuffer, viewport and matrices that begin() found.
    void end();

    ofTexture& getTexture() { return texture; }
    void draw(float x, float y) const { texture.draw(x, y); }

private:
    /// Kept here, since OpenGL promises room for only one pushed projection matrix and buffers may nest.
    struct OuterState {
        int framebuffer = 0;
        std::array<int, 4> viewport{};
        std::array<float, 16> projection{};
        std::array<float, 16> modelView{};
    };

    ofTexture texture;
    std::optional<GlName> framebuffer;
    OuterState outer;
};

class ScopedFbo {
public:
    explicit ScopedFbo(ofFbo& fbo, bool setUpMatrices = true) : fbo(fbo) { fbo.begin(setUpMatrices); }
    ScopedFbo(const ScopedFbo&) = delete;
    ScopedFbo& operator=(const ScopedFbo&) = delete;
    ~ScopedFbo() { fbo.end(); }

private:
    ofFbo& fbo;
};
