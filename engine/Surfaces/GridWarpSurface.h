#pragma once

#include "Surfaces/BaseSurface.h"

namespace ofx::lumarq {

/// A grid of cells whose points, numbered row by row from the top left, can each be moved.
/// With 0 rows or columns it has points but no cell; a negative count is taken as 0.
class GridWarpSurface : public BaseSurface {
public:
    GridWarpSurface();

    void setup() override {}
    /// Unlike the other kinds, a grid throws std::runtime_error for a bad index.
    void setVertex(int index, Vec3 position) override;
    void setTexCoord(int index, Vec2 texCoord) override;

    SurfaceType getType() const override { return SurfaceType::GridWarp; }
    bool hitTest(Vec2 point) const override;
    ofPolyline getHitArea() const override;
    ofPolyline getTextureHitArea() const override { return textureOutline(getCornerIndices()); }
    std::unique_ptr<BaseSurface> clone() const override;

    int getGridRows() const { return gridRows; }
    int getGridCols() const { return gridCols; }
    /// Both rebuild the mesh.
    void setGridRows(int rows);
    void setGridCols(int cols);

    /// Lays an even grid inside the window's margin. Every earlier vertex and texture coordinate is lost.
    void createGridMesh();
    /// Spreads the texture coordinates evenly over a rectangle.
    void spreadTexCoords(Vec2 topLeft, Vec2 bottomRight);
    /// Clockwise from the top left.
    Indices getCornerIndices() const;

private:
    int indexAt(int row, int col) const { return row * (gridCols + 1) + col; }
    /// The column and the row of every point.
    std::vector<Vec2> gridPoints() const;
    /// Columns and rows, but at least 1 each, so that it can divide.
    Vec2 cellCounts() const;

    int gridCols = 2;
    int gridRows = 2;
};

} // namespace ofx::lumarq
