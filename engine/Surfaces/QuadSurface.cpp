/*
 * Draws a four-cornered mesh either directly as two triangles or, with perspective warping, as a
 * flat rectangle sent through a homography onto the corners. The matrix is kept between draws, and
 * perspectiveMesh records the vertices it was computed for. Moving a corner therefore costs
 * nothing until the next warped draw.
 */
#include "Surfaces/QuadSurface.h"

#include <GL/glew.h>

#include <algorithm>

#include "core/Log.h"
#include "graphics/Screen.h"
#include "graphics/Style.h"

namespace ofx::lumarq {

QuadSurface::QuadSurface() {
    QuadSurface::setup();
}

QuadSurface::~QuadSurface() {
    printLine("QuadSurface destructor.");
}

void QuadSurface::setup() {
    const auto [w, h] = windowSize();
    setup({0, 0, 0}, {0, h, 0}, {w, h, 0}, {w, 0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, source);
}

void QuadSurface::setup(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, Vec2 t1, Vec2 t2, Vec2 t3, Vec2 t4, BaseSource* newSource) {
    source = newSource;
    resetMesh({p1, p2, p3, p4}, {t1, t2, t3, t4});
    mesh.addTriangle(0, 2, 3);
    mesh.addTriangle(0, 1, 2);
    perspectiveMesh = mesh;
    calculateHomography();
}

void QuadSurface::draw() {
    if (!source->hasAllocatedTexture()) return;
    if (perspectiveWarping) {
        drawWarped();
    } else {
        const ScopedStyle style;
        ofSetColor(OPAQUE_WHITE);
        drawTextured(mesh);
    }
}

std::unique_ptr<BaseSurface> QuadSurface::clone() const {
    auto copy = std::make_unique<QuadSurface>();
    copyGeometryAndSourceTo(*copy);
    copy->setPerspectiveWarping(perspectiveWarping);
    return copy;
}

void QuadSurface::calculateHomography() {
    const auto [x, y, w, h] = getMeshBoundingBox();
    const auto corner = [this](int index) { return Vec2(mesh.vertices[index].x, mesh.vertices[index].y); };
    // Maps each corner of a rectangle at the origin to the vertex of the same index. Vertices
    // (100, 50), (100, 250), (400, 250), (400, 50) give a 300 by 200 rectangle whose corner (300,
    // 0) goes to (100, 250).
    matrix = HomographyHelper::findHomography({Vec2(0, 0), Vec2(w, 0), Vec2(w, h), Vec2(0, h)},
                                              {corner(0), corner(1), corner(2), corner(3)});
}

ofRectangle QuadSurface::getMeshBoundingBox() const {
    constexpr float FAR_AWAY = 10000;
    Vec2 min(FAR_AWAY, FAR_AWAY);
    Vec2 max(0, 0);
    for (const ofVec3f& vertex : mesh.vertices) {
        min = {std::min(min.x, vertex.x), std::min(min.y, vertex.y)};
        max = {std::max(max.x, vertex.x), std::max(max.y, vertex.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void QuadSurface::drawWarped() {
    // Comparing the vertices also catches changes made through getMesh(), which fire no event.
    if (mesh.vertices != perspectiveMesh.vertices) {
        calculateHomography();
        perspectiveMesh = mesh;
    }

    const auto [x, y, w, h] = getMeshBoundingBox();
    ofMesh rectangle = mesh;
    // Must be the same rectangle the homography was computed from; the triangles and texture
    // coordinates stay those of the mesh.
    rectangle.vertices = {{0, 0, 0}, {w, 0, 0}, {w, h, 0}, {0, h, 0}};

    const ScopedMatrix warped;
    glMultMatrixf(matrix.data());
    drawTextured(rectangle);
}

} // namespace ofx::lumarq
