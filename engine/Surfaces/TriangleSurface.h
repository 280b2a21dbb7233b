/*
 * A surface of three corners whose short setup supplies window-sized defaults to the long one,
 * which fills the mesh.
 */
#pragma once

#include "Surfaces/BaseSurface.h"

namespace ofx::lumarq {

class TriangleSurface : public BaseSurface {
public:
    TriangleSurface();

    void setup() override;
    void setup(Vec3 p1, Vec3 p2, Vec3 p3, Vec2 t1, Vec2 t2, Vec2 t3, BaseSource* newSource);

    SurfaceType getType() const override { return SurfaceType::Triangle; }
    std::unique_ptr<BaseSurface> clone() const override;
};

} // namespace ofx::lumarq
