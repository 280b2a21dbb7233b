/*
 * Computes the corners of simple shapes and sends them to OpenGL. Rectangles and ellipses pass
 * through drawConvexShape, which picks filled or outlined from the current style, and end in
 * drawVertices, which other drawing code can call with a primitive of its own.
 */
#include "graphics/Shapes.h"

#include <GL/glew.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "graphics/Style.h"
#include "graphics/TextureShader.h"

namespace {

void drawConvexShape(std::span<const ofVec3f> corners) {
    // Both kinds take the same corners, provided that these follow the rim in order. The loop
    // closes itself, so the first corner is not repeated.
    drawVertices(ofGetStyle().fill ? GL_TRIANGLE_FAN : GL_LINE_LOOP, corners);
}

} // namespace

void ofDrawRectangle(const ofRectangle& rectangle) {
    const bool centered = ofGetStyle().rectMode == OF_RECTMODE_CENTER;
    // In centre mode the rectangle's x and y are read as its centre.
    const auto [x, y, width, height] =
        centered ? ofRectangle::around({rectangle.x, rectangle.y, 0}, rectangle.width, rectangle.height) : rectangle;
    drawConvexShape(
        std::to_array<ofVec3f>({{x, y, 0}, {x + width, y, 0}, {x + width, y + height, 0}, {x, y + height, 0}}));
}

void ofDrawEllipse(float centerX, float centerY, float width, float height) {
    const int segments = ofGetStyle().circleResolution;
    std::vector<ofVec3f> rim;
    for (int i = 0; i < segments; ++i) {
        // With 32 segments, neighbouring points lie 11.25 degrees apart, and the last one stops
        // that far short of the first.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        rim.emplace_back(centerX + std::cos(angle) * width / 2, centerY + std::sin(angle) * height / 2, 0);
    }
    drawConvexShape(rim);
}

void ofDrawCircle(float centerX, float centerY, float radius) {
    ofDrawEllipse(centerX, centerY, 2 * radius, 2 * radius);
}

void drawVertices(unsigned primitive, std::span<const ofVec3f> vertices) {
    stopTextureShaderIfReleased();
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices.data());
    glDrawArrays(primitive, 0, static_cast<GLsizei>(vertices.size()));
    glDisableClientState(GL_VERTEX_ARRAY);
}
