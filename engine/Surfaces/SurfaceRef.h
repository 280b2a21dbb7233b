#pragma once

#include <memory>

#include "Surfaces/BaseSurface.h"

namespace ofx::lumarq {

/// A pointer that does not own its surface and turns null when the surface is destroyed. Whatever remembers a surface
/// beyond one call holds one of these, since an undo or the command history may destroy the surface meanwhile.
/// It serves for a preset too, which loading a project destroys.
template <typename Surface = BaseSurface>
class SurfaceRef {
public:
    SurfaceRef() = default;
    SurfaceRef(Surface* surface) : surface(surface) {
        if (surface) lifetime = surface->getLifetime();
    }

    operator Surface*() const { return lifetime.expired() ? nullptr : surface; }
    Surface* operator->() const { return *this; }

private:
    Surface* surface = nullptr;
    std::weak_ptr<const void> lifetime;
};

} // namespace ofx::lumarq
