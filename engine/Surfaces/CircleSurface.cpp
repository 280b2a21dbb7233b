/*
 * Masks the source with an ellipse in an offscreen buffer and lets the quad code draw the result.
 * Each draw first rebuilds the buffers if the source or its size has changed, then renders the
 * masked copy again if the texture's revision or the texture coordinates have. The order matters,
 * because a rebuild replaces the masked copy and resets the revision remembered for it.
 */
#include "Surfaces/CircleSurface.h"

#include "Utils/ScopedValue.h"
#include "graphics/Screen.h"
#include "graphics/Shapes.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

namespace {

constexpr int ELLIPSE_SEGMENTS = 300;
/// How many pixels narrower and lower than the source the ellipse is.
constexpr float ELLIPSE_SHRINK = 10;

} // namespace

CircleSurface::CircleSurface() {
    // The quad's constructor has run only its own setup, so this call is what turns perspective
    // warping on.
    CircleSurface::setup();
}

CircleSurface::CircleSurface(const QuadSurface& quad) : CircleSurface() {
    QuadSurface::setVertices(quad.getVertices());
    QuadSurface::setTexCoords(quad.getTexCoords());
    setPerspectiveWarping(quad.getPerspectiveWarping());
}

void CircleSurface::setup() {
    QuadSurface::setup();
    setPerspectiveWarping(true);
}

void CircleSurface::draw() {
    ofEnableAlphaBlending();
    if (!source->hasAllocatedTexture()) return;
    if (!buffersFitSource()) setupTextures();
    if (!maskedSourceIsCurrent()) drawMaskForSource(*source->getTexture());

    // For this one draw, the source's texture names the masked buffer, and the whole of that is shown.
    const ScopedValue masked(source->getTexture()->getTextureData().textureID,
                             maskedSourceFbo.getTexture().getTextureData().textureID);
    // The masked buffer already contains just the selected region. Applying coordinates from 0.25
    // to 0.75 a second time would show only the middle half of it.
    const ScopedValue wholeBuffer(mesh.texCoords, Vec2::toOf(defaultTexCoords));
    QuadSurface::draw();
}

std::unique_ptr<BaseSurface> CircleSurface::clone() const {
    auto copy = std::make_unique<CircleSurface>();
    copyGeometryAndSourceTo(*copy);
    copy->setPerspectiveWarping(getPerspectiveWarping());
    return copy;
}

// The size counts too, since a new source can be given the address of a freed one.
bool CircleSurface::buffersFitSource() {
    const auto [w, h] = getTextureSize();
    return source == lastSource && maskFbo.getTexture().getWidth() == w && maskFbo.getTexture().getHeight() == h;
}

bool CircleSurface::maskedSourceIsCurrent() const {
    // Vertex positions are left out, as they affect only the final draw: moving a corner reuses
    // the masked copy.
    return maskedRevision == source->getTexture()->getRevision() && maskMesh.texCoords == mesh.texCoords;
}

void CircleSurface::setupTextures() {
    const auto [w, h] = getTextureSize();
    maskFbo.allocate(static_cast<int>(w), static_cast<int>(h));
    maskedSourceFbo.allocate(static_cast<int>(w), static_cast<int>(h));
    maskMesh = ofMesh::rectangle({0, 0, 0}, w, h);
    // Vertex 1 is the bottom left here, while the default texture coordinate 1 is (1, 0), the top
    // right of the picture. This pairing causes the mirroring about the diagonal.
    maskMesh.vertices = {{0, 0, 0}, {0, h, 0}, {w, h, 0}, {w, 0, 0}};
    lastSource = source;
    maskedRevision = 0;

    const ScopedFbo target(maskFbo, false);
    const ScopedStyle style;
    ofSetupScreenOrtho(w, h, -1, 1);
    ofClear(OPAQUE_BLACK);
    ofFill();
    ofSetColor(OPAQUE_WHITE);
    ofSetCircleResolution(ELLIPSE_SEGMENTS);
    // A 640 by 480 source gets an ellipse of 630 by 470, which leaves 5 black pixels at each side.
    ofDrawEllipse(w / 2, h / 2, w - ELLIPSE_SHRINK, h - ELLIPSE_SHRINK);
}

void CircleSurface::drawMaskForSource(const ofTexture& sourceTexture) {
    maskMesh.texCoords = mesh.texCoords;
    maskedRevision = sourceTexture.getRevision();

    const ScopedFbo target(maskedSourceFbo);
    const ScopedStyle style;
    const ScopedNormalizedTexCoords normalized;
    ofClear({0, 0, 0, 0});
    ofSetColor(OPAQUE_WHITE);
    ofSetRectMode(OF_RECTMODE_CORNER);

    ofEnableBlendMode(OF_BLENDMODE_DISABLED); // a translucent source is blended once, on the screen
    sourceTexture.bind();
    maskMesh.draw();
    sourceTexture.unbind();

    // Multiplying by the mask's white keeps the picture, and by its black turns it black.
    ofEnableBlendMode(OF_BLENDMODE_MULTIPLY);
    maskFbo.draw(0, 0);
}

} // namespace ofx::lumarq
