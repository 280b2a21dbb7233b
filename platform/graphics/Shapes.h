#pragma once

#include <span>

#include "graphics/Rectangle.h"
#include "graphics/Vectors.h"

// Shapes are drawn in the current style: filled or outlined, in its colour and line width.

void ofDrawRectangle(const ofRectangle& rectangle);
void ofDrawEllipse(float centerX, float centerY, float width, float height);
void ofDrawCircle(float centerX, float centerY, float radius);

/// Takes one of OpenGL's primitive kinds.
void drawVertices(unsigned primitive, std::span<const ofVec3f> vertices);
