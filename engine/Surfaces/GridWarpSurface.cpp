/*
 * Builds a mesh of cells whose points can be moved one by one, with hit tests that follow the
 * warped shape. The row-by-row numbering ties the code together: points are generated in that
 * order, and triangles, cell tests, border and corners all find them through indexAt(). Changing
 * either count rebuilds the mesh, so both counts have to be set before any geometry is restored.
 */
#include "Surfaces/GridWarpSurface.h"

#include <algorithm>
#include <stdexcept>

#include "Utils/Index.h"

namespace ofx::lumarq {

namespace {

constexpr Vec2 MARGIN(100, 100);

} // namespace

GridWarpSurface::GridWarpSurface() {
    createGridMesh();
}

void GridWarpSurface::setVertex(int index, Vec3 position) {
    if (!isIndexOf(index, mesh.vertices)) throw std::runtime_error("Vertex with provided index does not exist");
    BaseSurface::setVertex(index, position);
}

void GridWarpSurface::setTexCoord(int index, Vec2 texCoord) {
    if (!isIndexOf(index, mesh.texCoords))
        throw std::runtime_error("Texture coordinate with provided index does not exist");
    BaseSurface::setTexCoord(index, texCoord);
}

bool GridWarpSurface::hitTest(Vec2 point) const {
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridCols; ++col) {
            const int top = indexAt(row, col);
            const int bottom = indexAt(row + 1, col);
            // With 2 columns, the cell at row 0, column 1 has top 1 and bottom 4, so its outline
            // runs 1, 2, 5, 4.
            if (vertexOutline({top, top + 1, bottom + 1, bottom}).inside(point.x, point.y)) return true;
        }
    }
    return false;
}

ofPolyline GridWarpSurface::getHitArea() const {
    // Walks clockwise round the edge. A 2 by 2 grid gives 0, 1, 2, 5, 8, 8, 7, 6, 6, 3; the
    // repeated corners only add edges of no length.
    Indices border;
    for (int col = 0; col <= gridCols; ++col) border.push_back(indexAt(0, col));
    for (int row = 1; row <= gridRows; ++row) border.push_back(indexAt(row, gridCols));
    for (int col = gridCols; col >= 0; --col) border.push_back(indexAt(gridRows, col));
    for (int row = gridRows; row >= 1; --row) border.push_back(indexAt(row, 0));
    return vertexOutline(border);
}

std::unique_ptr<BaseSurface> GridWarpSurface::clone() const {
    auto copy = std::make_unique<GridWarpSurface>();
    // The counts come first, since they give the copy the number of points its setters will
    // accept, and each rebuild would overwrite geometry copied earlier.
    copy->setGridCols(gridCols);
    copy->setGridRows(gridRows);
    copyGeometryAndSourceTo(*copy);
    return copy;
}

void GridWarpSurface::setGridRows(int rows) {
    gridRows = std::max(rows, 0);
    createGridMesh();
}

void GridWarpSurface::setGridCols(int cols) {
    gridCols = std::max(cols, 0);
    createGridMesh();
}

void GridWarpSurface::createGridMesh() {
    mesh = {};
    // In a 1000 by 800 window, 2 by 2 cells measure 400 by 300, so point (1, 1) lands at (500,
    // 400) with texture coordinate (0.5, 0.5).
    const Vec2 cellSize = (windowSize() - MARGIN - MARGIN) / cellCounts();
    for (const Vec2& point : gridPoints()) {
        mesh.vertices.emplace_back((MARGIN + cellSize * point).toOf(), 0);
        mesh.texCoords.push_back((point / cellCounts()).toOf());
    }
    for (int row = 0; row < gridRows; ++row) {
        for (int col = 0; col < gridCols; ++col) {
            const int top = indexAt(row, col);
            const int bottom = indexAt(row + 1, col);
            // The cell's two triangles share the diagonal from top left to bottom right: the first
            // cell of a 2 by 2 grid gives (0, 1, 4) and (0, 4, 3).
            mesh.addTriangle(top, top + 1, bottom + 1);
            mesh.addTriangle(top, bottom + 1, bottom);
        }
    }
    notifyVerticesChanged();
}

void GridWarpSurface::spreadTexCoords(Vec2 topLeft, Vec2 bottomRight) {
    const Vec2 cellSize = (bottomRight - topLeft) / cellCounts();
    // Refilled in the order of the vertices, so the two lists still match point by point.
    mesh.texCoords.clear();
    for (const Vec2& point : gridPoints()) mesh.texCoords.push_back((topLeft + cellSize * point).toOf());
}

BaseSurface::Indices GridWarpSurface::getCornerIndices() const {
    return {indexAt(0, 0), indexAt(0, gridCols), indexAt(gridRows, gridCols), indexAt(gridRows, 0)};
}

std::vector<Vec2> GridWarpSurface::gridPoints() const {
    std::vector<Vec2> points;
    for (int row = 0; row <= gridRows; ++row) {
        for (int col = 0; col <= gridCols; ++col) points.emplace_back(static_cast<float>(col), static_cast<float>(row));
    }
    return points;
}

Vec2 GridWarpSurface::cellCounts() const {
    // With 0 columns each point has column 0, so dividing by 1 leaves them all at the left margin.
    return {static_cast<float>(std::max(gridCols, 1)), static_cast<float>(std::max(gridRows, 1))};
}

} // namespace ofx::lumarq
