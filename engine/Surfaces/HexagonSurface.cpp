/*
 * Builds a fan of triangles around a centre point, by default with six rim points spread over the
 * window.
 */
#include "Surfaces/HexagonSurface.h"

namespace ofx::lumarq {

HexagonSurface::HexagonSurface() {
    HexagonSurface::setup();
}

void HexagonSurface::setup() {
    const auto [w, h] = windowSize();
    constexpr float THIRD = 1.0F / 3;
    const std::vector<Vec3> vertices{{w / 2, h / 2, 0}, {w / 3, 0, 0}, {w / 3 * 2, 0, 0}, {w, h / 2, 0},
                                     {w / 3 * 2, h, 0}, {w / 3, h, 0}, {0, h / 2, 0}};
    const std::vector<Vec2> texCoords{{0.5F, 0.5F},   {THIRD, 0}, {2 * THIRD, 0}, {1, 0.5F},
                                      {2 * THIRD, 1}, {THIRD, 1}, {0, 0.5F}};
    // Passing the current source back keeps it through a rebuild of the default mesh.
    setup(vertices, texCoords, source);
}

void HexagonSurface::setup(const std::vector<Vec3>& vertices, const std::vector<Vec2>& texCoords,
                           BaseSource* newSource) {
    source = newSource;
    // Clears the old triangles too, so the fan has to be added afterwards.
    resetMesh(vertices, texCoords);
    const auto count = static_cast<std::uint32_t>(vertices.size());
    // The last rim vertex joins up with the first: with 7 vertices, i = 6 gives the triangle (0,
    // 6, 1).
    for (std::uint32_t i = 1; i < count; ++i) mesh.addTriangle(0, i, i + 1 < count ? i + 1 : 1);
}

std::unique_ptr<BaseSurface> HexagonSurface::clone() const {
    auto copy = std::make_unique<HexagonSurface>();
    copyGeometryAndSourceTo(*copy);
    return copy;
}

} // namespace ofx::lumarq
