#pragma once

#include <cstdint>
#include <vector>

#include "graphics/Vectors.h"

/// Triangles, drawn in the current colour with whatever texture is bound.
struct ofMesh {
    std::vector<ofVec3f> vertices;
    /// One per vertex, or none.
    std::vector<ofVec2f> texCoords;
    /// Three per triangle.
    std::vector<std::uint32_t> indices;

    /// Corners clockwise from the top left, showing the whole of a texture in normalised coordinates.
    static ofMesh rectangle(const ofVec3f& topLeft, float width, float height);

    void addTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third);
    void draw() const;
    void drawWireframe() const;
};
