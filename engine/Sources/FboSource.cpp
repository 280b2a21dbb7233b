/*
 * Guards a derived class's two hooks: update() runs only with an allocated buffer, and draw() also
 * needs drawing to be enabled.
 */
#include "Sources/FboSource.h"

#include "core/Log.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

FboSource::FboSource(std::string sourceName) {
    name = std::move(sourceName);
    type = SourceType::Fbo;
}

void FboSource::updateFbo() {
    if (checkAllocated()) update();
}

void FboSource::drawFbo() {
    if (!checkAllocated() || disableDraw) return;
    const ScopedFbo target(*frameBuffer);
    const ScopedStyle style;
    draw();
}

void FboSource::allocate(int width, int height) {
    // Assigning the new buffer destroys the former one and its texture, so the texture pointer has
    // to be set again below.
    frameBuffer = std::make_unique<ofFbo>();
    frameBuffer->allocate(width, height);
    texture = &frameBuffer->getTexture();
}

bool FboSource::checkAllocated() const {
    if (frameBuffer && frameBuffer->isAllocated()) return true;
    ofLogWarning("FboSource") << "FBO not allocated";
    return false;
}

} // namespace ofx::lumarq
