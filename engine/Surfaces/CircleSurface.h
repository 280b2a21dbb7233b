#pragma once

#include "Surfaces/QuadSurface.h"
#include "graphics/Fbo.h"

namespace ofx::lumarq {

/// A quad that shows an elliptical cut-out of its source, black outside the ellipse.
///
/// The picture is upright when the vertices run top left, bottom left, bottom right, top right, as in a quad's default
/// layout: the masking mirrors it about the diagonal, and that layout mirrors it back.
class CircleSurface : public QuadSurface {
public:
    CircleSurface();
    /// Takes the quad's geometry and perspective flag, but not its source.
    explicit CircleSurface(const QuadSurface& quad);

    void setup() override;
    void draw() override;

    SurfaceType getType() const override { return SurfaceType::Circle; }
    std::unique_ptr<BaseSurface> clone() const override;

private:
    bool buffersFitSource();
    bool maskedSourceIsCurrent() const;
    void setupTextures();
    void drawMaskForSource(const ofTexture& sourceTexture);

    /// A white ellipse on black, of the source's size.
    ofFbo maskFbo;
    /// The region of the source that the texture coordinates select, times the mask.
    ofFbo maskedSourceFbo;
    /// Of the source's texture when that buffer was last rendered; 0 until it is.
    std::uint64_t maskedRevision = 0;
    /// Its texture coordinates are the ones that were last rendered.
    ofMesh maskMesh;
    const std::vector<Vec2> defaultTexCoords{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    /// What the buffers were built for. Only compared, since it may be gone.
    const BaseSource* lastSource = nullptr;
};

} // namespace ofx::lumarq
