#pragma once

#include <memory>

#include "Sources/BaseSource.h"
#include "graphics/Fbo.h"

namespace ofx::lumarq {

/// An offscreen drawing. A derived class allocates the buffer and fills it through the two hooks.
class FboSource : public BaseSource {
public:
    /// The name identifies it in the media server and in the project file.
    explicit FboSource(std::string sourceName);

    void updateFbo();
    void drawFbo();

protected:
    virtual void update() {}
    /// Draws into the buffer, with one unit a pixel and the origin at the top left.
    virtual void draw() {}

    void allocate(int width, int height);
    void setDisableDraw(bool disabled) { disableDraw = disabled; }

private:
    bool checkAllocated() const;

    std::unique_ptr<ofFbo> frameBuffer;
    bool disableDraw = false;
};

} // namespace ofx::lumarq
