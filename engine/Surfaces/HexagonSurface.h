#pragma once

#include "Surfaces/BaseSurface.h"

namespace ofx::lumarq {

/// A fan of triangles: vertex 0 is the centre, the others are the rim.
class HexagonSurface : public BaseSurface {
public:
    HexagonSurface();

    void setup() override;
    void setup(const std::vector<Vec3>& vertices, const std::vector<Vec2>& texCoords, BaseSource* newSource);

    SurfaceType getType() const override { return SurfaceType::Hexagon; }
    ofPolyline getHitArea() const override { return vertexOutline(indicesFrom(1)); }
    ofPolyline getTextureHitArea() const override { return textureOutline(indicesFrom(1)); }
    std::unique_ptr<BaseSurface> clone() const override;
};

} // namespace ofx::lumarq
