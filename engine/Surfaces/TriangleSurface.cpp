/*
 * Builds a one-triangle mesh, by default spanning the window from the middle of its top edge to
 * both bottom corners.
 */
#include "Surfaces/TriangleSurface.h"

namespace ofx::lumarq {

TriangleSurface::TriangleSurface() {
    TriangleSurface::setup();
}

void TriangleSurface::setup() {
    const auto [w, h] = windowSize();
    // Passing the current source back in resets the geometry without losing the texture.
    setup({w / 2, 0, 0}, {0, h, 0}, {w, h, 0}, {0.5F, 0}, {0, 1}, {1, 1}, source);
}

void TriangleSurface::setup(Vec3 p1, Vec3 p2, Vec3 p3, Vec2 t1, Vec2 t2, Vec2 t3, BaseSource* newSource) {
    source = newSource;
    resetMesh({p1, p2, p3}, {t1, t2, t3});
    mesh.addTriangle(0, 1, 2);
}

std::unique_ptr<BaseSurface> TriangleSurface::clone() const {
    auto copy = std::make_unique<TriangleSurface>();
    copyGeometryAndSourceTo(*copy);
    return copy;
}

} // namespace ofx::lumarq
