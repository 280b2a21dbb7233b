#pragma once

#include <memory>
#include <vector>

#include "Surfaces/BaseSurface.h"
#include "core/Events.h"

namespace ofx::lumarq {

/// One preset: surfaces as layers, index 0 at the bottom. It passes their vertex events on as its own.
/// An index out of range throws std::runtime_error.
class SurfaceStack {
public:
    void push_back(std::unique_ptr<BaseSurface> surface);
    /// Both hand the surface to the caller. The other layers keep their order.
    std::unique_ptr<BaseSurface> pop_back() { return erase(size() - 1); }
    std::unique_ptr<BaseSurface> erase(int index);
    void swap(int first, int second);

    /// The blending of the last layer stays in force.
    void draw() const;

    int size() const { return static_cast<int>(surfaces.size()); }
    BaseSurface* at(int index) const;
    BaseSurface* back() const { return at(size() - 1); }
    /// -1 when the surface is not here.
    int indexOf(const BaseSurface* surface) const;
    const std::vector<std::unique_ptr<BaseSurface>>& getSurfaces() const { return surfaces; }

    /// Expires when the preset is destroyed; see SurfaceRef.
    std::weak_ptr<const void> getLifetime() const { return lifetime; }

    ofEvent<std::vector<Vec3>> verticesChangedEvent;
    ofEvent<int> vertexChangedEvent;

private:
    void checkIndex(int index) const;
    void onVerticesChanged(const std::vector<Vec3>& vertices) const { ofNotifyEvent(verticesChangedEvent, vertices); }
    void onVertexChanged(int index) const { ofNotifyEvent(vertexChangedEvent, index); }

    std::vector<std::unique_ptr<BaseSurface>> surfaces;
    std::shared_ptr<const void> lifetime = std::make_shared<char>();
};

} // namespace ofx::lumarq
