#pragma once

#include <memory>

#include "Surfaces/BaseSurface.h"

namespace ofx::lumarq {

class SurfaceFactory {
public:
    static SurfaceFactory* instance();

    /// With the geometry of a freshly added surface. An undefined type throws std::runtime_error.
    std::unique_ptr<BaseSurface> createSurface(SurfaceType type) const;

private:
    SurfaceFactory() = default;

    static inline SurfaceFactory* _instance = nullptr;
};

} // namespace ofx::lumarq
