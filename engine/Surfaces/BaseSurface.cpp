/*
 * Holds a mesh and the source that textures it, and supplies the editing, hit testing, scaling and
 * drawing that the kinds of surface build on. Vertex edits made through the setters change the
 * mesh first and then fire an event, while texture coordinate edits fire none. The constructor
 * installs a checkerboard source owned by the surface. From then on the source pointer must not be
 * null, because drawing and size queries follow it unchecked; only its texture may be missing.
 */
#include "Surfaces/BaseSurface.h"

#include <algorithm>
#include <stdexcept>

#include "Utils/Index.h"
#include "app/Window.h"
#include "core/Log.h"

namespace ofx::lumarq {

namespace {

constexpr int CHECKERBOARD_SIZE = 500;
constexpr int SQUARE_SIZE = 10;

std::vector<std::uint8_t> makeCheckerboard() {
    constexpr std::uint8_t WHITE = 255;
    constexpr std::uint8_t BLACK = 0;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < CHECKERBOARD_SIZE; ++y) {
        for (int x = 0; x < CHECKERBOARD_SIZE; ++x) {
            // Pixel (12, 3) lies in square (1, 0), an odd sum, and is black; pixel (12, 15) lies
            // in square (1, 1) and is white.
            pixels.push_back((x / SQUARE_SIZE + y / SQUARE_SIZE) % 2 == 0 ? WHITE : BLACK);
        }
    }
    return pixels;
}

} // namespace

BaseSurface::BaseSurface() {
    createDefaultTexture();
}

void BaseSurface::draw() {
    if (source->hasAllocatedTexture()) drawTextured(mesh);
}

void BaseSurface::setVertex(int index, Vec3 position) {
    if (!isIndexOf(index, mesh.vertices)) {
        ofLogNotice() << "Vertex with this index does not exist: " << index;
        return;
    }
    mesh.vertices[index] = position.toOf();
    // A single edit reports just the index; edits of the whole mesh send the full vertex list
    // through the other event.
    ofNotifyEvent(vertexChangedEvent, index);
}

void BaseSurface::setVertices(const std::vector<Vec3>& vertices) {
    // The transform below writes over existing elements and cannot grow the mesh, so the lengths
    // must agree first.
    if (vertices.size() != mesh.vertices.size()) throw std::runtime_error("Wrong number of vertices");
    std::ranges::transform(vertices, mesh.vertices.begin(), &Vec3::toOf);
    notifyVerticesChanged();
}

void BaseSurface::setTexCoord(int index, Vec2 texCoord) {
    if (!isIndexOf(index, mesh.texCoords)) {
        ofLogNotice() << "Texture coordinate with this index does not exist: " << index;
        return;
    }
    mesh.texCoords[index] = texCoord.toOf();
}

void BaseSurface::setTexCoords(const std::vector<Vec2>& texCoords) {
    if (texCoords.size() != mesh.texCoords.size()) throw std::runtime_error("Wrong number of texture coordinates");
    mesh.texCoords = Vec2::toOf(texCoords);
}

void BaseSurface::moveBy(Vec3 offset) {
    for (ofVec3f& vertex : mesh.vertices) vertex += offset.toOf();
    setMoved(true);
    notifyVerticesChanged();
}

bool BaseSurface::hitTest(Vec2 point) const {
    return getHitArea().inside(point.x, point.y);
}

ofPolyline BaseSurface::getHitArea() const {
    return vertexOutline(indicesFrom(0));
}

ofPolyline BaseSurface::getTextureHitArea() const {
    return textureOutline(indicesFrom(0));
}

Vec2 BaseSurface::getTextureSize() const {
    const ofTexture* texture = source->getTexture();
    return texture ? Vec2(texture->getWidth(), texture->getHeight()) : Vec2();
}

void BaseSurface::scaleTo(float newScale) {
    // Copied before the loop, since the vertices that define the centre are about to move.
    const Vec3 center(getBoundingBox().getCenter());
    for (ofVec3f& vertex : mesh.vertices) {
        // Dividing by the current scale recovers the offset at scale 1, so repeated calls do not
        // compound. Going from scale 2 to 3, a vertex 20 pixels from the centre is taken back to
        // 10 and then placed at 30.
        Vec3 fromCenter = (Vec3(vertex) - center) / scale;
        fromCenter *= newScale;
        vertex = (center + fromCenter).toOf();
    }
    scale = newScale;
    notifyVerticesChanged();
}

const ofRectangle& BaseSurface::getBoundingBox() {
    constexpr float FAR_AWAY = 999999;
    // The extreme start values give way to the first ordinary vertex, and remain if the mesh is
    // empty. Width and height are measured from x and y, so the minimum must be final before the
    // second loop: vertices (10, 20) and (40, 60) give a box at (10, 20) of 30 by 40.
    boundingBox = {FAR_AWAY, FAR_AWAY, -FAR_AWAY, -FAR_AWAY};
    for (const ofVec3f& vertex : mesh.vertices) {
        boundingBox.x = std::min(boundingBox.x, vertex.x);
        boundingBox.y = std::min(boundingBox.y, vertex.y);
    }
    for (const ofVec3f& vertex : mesh.vertices) {
        boundingBox.width = std::max(boundingBox.width, vertex.x - boundingBox.x);
        boundingBox.height = std::max(boundingBox.height, vertex.y - boundingBox.y);
    }
    return boundingBox;
}

void BaseSurface::drawTexture(Vec3 position) const {
    const ofTexture* texture = source->getTexture();
    if (!texture) {
        ofLogWarning("BaseSurface") << "Source texture empty. Not drawing.";
        return;
    }
    texture->bind();
    ofMesh::rectangle(position.toOf(), texture->getWidth(), texture->getHeight()).draw();
    texture->unbind();
}

void BaseSurface::resetMesh(const std::vector<Vec3>& vertices, const std::vector<Vec2>& texCoords) {
    mesh = {};
    for (const Vec3& vertex : vertices) mesh.vertices.push_back(vertex.toOf());
    mesh.texCoords = Vec2::toOf(texCoords);
}

// The source must have a texture here; the draw methods check that before they call.
void BaseSurface::drawTextured(const ofMesh& shape) const {
    const ScopedNormalizedTexCoords normalized;
    source->getTexture()->bind();
    shape.draw();
    source->getTexture()->unbind();
}

void BaseSurface::copyGeometryAndSourceTo(BaseSurface& copy) const {
    // The copy's setters reject a list of another length, so it must already have as many points
    // as this surface.
    copy.setVertices(getVertices());
    copy.setTexCoords(getTexCoords());
    // The checkerboard dies with this surface, so the copy stays on its own.
    if (source == getDefaultSource()) return;
    ++source->referenceCount;
    copy.setSource(source);
}

void BaseSurface::notifyVerticesChanged() const {
    ofNotifyEvent(verticesChangedEvent, Vec3::fromOf(mesh.vertices));
}

ofPolyline BaseSurface::vertexOutline(const Indices& indices) const {
    ofPolyline outline;
    for (const int index : indices) outline.addVertex(mesh.vertices[index].x, mesh.vertices[index].y);
    outline.close();
    return outline;
}

ofPolyline BaseSurface::textureOutline(const Indices& indices) const {
    ofPolyline outline;
    for (const int index : indices) {
        if (!isIndexOf(index, mesh.texCoords)) continue;
        // On a 640 by 480 texture, coordinate (0.5, 1) becomes pixel (320, 480).
        const Vec2 pixel = Vec2(mesh.texCoords[index]) * getTextureSize();
        outline.addVertex(pixel.x, pixel.y);
    }
    outline.close();
    return outline;
}

BaseSurface::Indices BaseSurface::indicesFrom(int first) const {
    Indices indices;
    for (int index = first; isIndexOf(index, mesh.vertices); ++index) indices.push_back(index);
    return indices;
}

Vec2 BaseSurface::windowSize() {
    return {static_cast<float>(ofGetWidth()), static_cast<float>(ofGetHeight())};
}

void BaseSurface::createDefaultTexture() {
    static const auto pixels = makeCheckerboard();
    defaultTexture.loadData({pixels.data(), CHECKERBOARD_SIZE, CHECKERBOARD_SIZE, PixelFormat::Grey});
    // This source points at a member of the surface, so it is valid only as long as the surface
    // is.
    defaultSource = std::make_unique<BaseSource>(&defaultTexture);
    source = defaultSource.get();
}

} // namespace ofx::lumarq
