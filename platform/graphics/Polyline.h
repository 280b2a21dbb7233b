#pragma once

#include <vector>

#include "graphics/Vectors.h"

class ofPolyline {
public:
    ofPolyline() = default;
    explicit ofPolyline(std::vector<ofVec3f> vertices) : vertices(std::move(vertices)) {}

    void addVertex(float x, float y) { vertices.emplace_back(x, y, 0); }
    void close() { closed = true; }

    std::vector<ofVec3f>& getVertices() { return vertices; }
    const std::vector<ofVec3f>& getVertices() const { return vertices; }

    /// The even-odd test against the polygon that the vertices span.
    bool inside(float x, float y) const;
    /// In the current colour and line width.
    void draw() const;

private:
    std::vector<ofVec3f> vertices;
    bool closed = false;
};
