/*
 * Builds surfaces with the size and position they have when first added, laid out from the current
 * window size. The single factory switches on the requested type and hands the caller sole
 * ownership of the result. Triangles and quads have their default geometry replaced here, while
 * the other kinds keep what their constructors give them.
 */
#include "Surfaces/SurfaceFactory.h"

#include <stdexcept>

#include "Surfaces/CircleSurface.h"
#include "Surfaces/GridWarpSurface.h"
#include "Surfaces/HexagonSurface.h"
#include "Surfaces/QuadSurface.h"
#include "Surfaces/TriangleSurface.h"
#include "app/Window.h"

namespace ofx::lumarq {

namespace {

constexpr float MARGIN = 50;

std::unique_ptr<BaseSurface> createTriangleSurface() {
    const auto w = static_cast<float>(ofGetWidth());
    const auto h = static_cast<float>(ofGetHeight());
    auto triangle = std::make_unique<TriangleSurface>();
    // In a window of 800 by 600 the corners are (400, 50), (750, 550) and (50, 550). The texture
    // coordinates below follow the same order, top, right, left.
    triangle->setVertices({{w / 2, MARGIN, 0}, {w - MARGIN, h - MARGIN, 0}, {MARGIN, h - MARGIN, 0}});
    triangle->setTexCoords({{0.5F, 0}, {1, 1}, {0, 1}});
    return triangle;
}

std::unique_ptr<BaseSurface> createQuadSurface() {
    const auto right = static_cast<float>(ofGetWidth()) - MARGIN;
    const auto bottom = static_cast<float>(ofGetHeight()) - MARGIN;
    auto quad = std::make_unique<QuadSurface>();
    quad->setPerspectiveWarping(true);
    // Clockwise from the top left, unlike the default layout of QuadSurface, so the texture is not
    // mirrored. Vertices and texture coordinates pair up by position and must be reordered
    // together.
    quad->setVertices({{MARGIN, MARGIN, 0}, {right, MARGIN, 0}, {right, bottom, 0}, {MARGIN, bottom, 0}});
    quad->setTexCoords({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    return quad;
}

std::unique_ptr<BaseSurface> createGridWarpSurface() {
    return std::make_unique<GridWarpSurface>();
}

std::unique_ptr<BaseSurface> createHexagonSurface() {
    return std::make_unique<HexagonSurface>();
}

std::unique_ptr<BaseSurface> createCircleSurface() {
    return std::make_unique<CircleSurface>();
}

} // namespace

SurfaceFactory* SurfaceFactory::instance() {
    if (!_instance) _instance = new SurfaceFactory();
    return _instance;
}

std::unique_ptr<BaseSurface> SurfaceFactory::createSurface(SurfaceType type) const {
    switch (type) {
        case SurfaceType::Triangle: return createTriangleSurface();
        case SurfaceType::Quad: return createQuadSurface();
        case SurfaceType::GridWarp: return createGridWarpSurface();
        case SurfaceType::Hexagon: return createHexagonSurface();
        case SurfaceType::Circle: return createCircleSurface();
        case SurfaceType::Unspecified: break;
    }
    // Reached by Unspecified and by a number outside the enum, such as one cast from a file.
    throw std::runtime_error("Undefined surface type");
}

} // namespace ofx::lumarq
