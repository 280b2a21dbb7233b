/*
 * Keeps the layers of a preset, listening to the vertex events of a surface from the moment it
 * enters until it leaves, and draws them from the bottom up. Methods that take an index check it
 * first and throw before anything changes.
 */
#include "Surfaces/SurfaceStack.h"

#include <GL/glew.h>

#include <stdexcept>

#include "Utils/Index.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

void SurfaceStack::push_back(std::unique_ptr<BaseSurface> surface) {
    // Both listeners are added before the move, which leaves the parameter null.
    ofAddListener(surface->verticesChangedEvent, this, &SurfaceStack::onVerticesChanged);
    ofAddListener(surface->vertexChangedEvent, this, &SurfaceStack::onVertexChanged);
    surfaces.push_back(std::move(surface));
}

std::unique_ptr<BaseSurface> SurfaceStack::erase(int index) {
    checkIndex(index);
    auto surface = std::move(surfaces[index]);
    surfaces.erase(surfaces.begin() + index);
    // The caller may keep the surface longer than this stack lives, and its events would then call
    // a destroyed object.
    ofRemoveListener(surface->verticesChangedEvent, this, &SurfaceStack::onVerticesChanged);
    ofRemoveListener(surface->vertexChangedEvent, this, &SurfaceStack::onVertexChanged);
    return surface;
}

void SurfaceStack::swap(int first, int second) {
    checkIndex(first);
    checkIndex(second);
    surfaces[first].swap(surfaces[second]);
}

void SurfaceStack::draw() const {
    for (const auto& surface : surfaces) {
        if (surface->getSource()->getType() == SourceType::Fbo) {
            // Its colours replace what lies below; only the alpha adds up.
            glEnable(GL_BLEND);
            // Alpha 0.5 over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
            glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            ofEnableAlphaBlending();
        }
        surface->draw();
    }
}

BaseSurface* SurfaceStack::at(int index) const {
    checkIndex(index);
    return surfaces[index].get();
}

int SurfaceStack::indexOf(const BaseSurface* surface) const {
    for (int index = 0; index < size(); ++index) {
        // Only addresses are compared, so the argument is never dereferenced and may be null.
        if (surfaces[index].get() == surface) return index;
    }
    return -1;
}

void SurfaceStack::checkIndex(int index) const {
    if (!isIndexOf(index, surfaces)) throw std::runtime_error("SurfaceStack index out of bounds");
}

} // namespace ofx::lumarq
