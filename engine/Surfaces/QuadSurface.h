#pragma once

#include "Surfaces/BaseSurface.h"
#include "Utils/HomographyHelper.h"

namespace ofx::lumarq {

/// Two plain triangles or, with perspective warping, a rectangle that a homography carries onto the four corners.
class QuadSurface : public BaseSurface {
public:
    QuadSurface();
    ~QuadSurface() override;

    /// Fills the window, but runs down the left edge first, which shows the texture mirrored about the diagonal.
    /// Circles are built around this layout.
    void setup() override;
    void setup(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec2 t1, Vec2 t2, Vec2 t3, Vec2 t4, BaseSource* newSource);
    void draw() override;

    SurfaceType getType() const override { return SurfaceType::Quad; }
    std::unique_ptr<BaseSurface> clone() const override;

    void setPerspectiveWarping(bool enabled) { perspectiveWarping = enabled; }
    bool getPerspectiveWarping() const { return perspectiveWarping; }

    void calculateHomography();
    ofRectangle getMeshBoundingBox() const;

private:
    void drawWarped();

    HomographyHelper::Matrix matrix{};
    bool perspectiveWarping = false;
    /// The mesh as it was when the matrix was last computed.
    ofMesh perspectiveMesh;
};

} // namespace ofx::lumarq
