#pragma once

#include "graphics/Color.h"
#include "graphics/Vectors.h"

// The screen is whatever is being drawn into: the window, or a framebuffer between its begin() and end().
// The matrices are OpenGL's own, so they may also be changed directly.

/// Makes one unit one pixel, with the origin at the top left, and resets the model-view matrix.
void ofSetupScreenOrtho(float width, float height, float nearDistance, float farDistance);
/// The viewport and the matrices for a screen of this size.
void setUpScreen(int width, int height);
void ofClear(const ofColor& color);

void ofPushMatrix();
void ofPopMatrix();
void ofTranslate(const ofVec3f& offset);

class ScopedMatrix {
public:
    ScopedMatrix() { ofPushMatrix(); }
    ScopedMatrix(const ScopedMatrix&) = delete;
    ScopedMatrix& operator=(const ScopedMatrix&) = delete;
    ~ScopedMatrix() { ofPopMatrix(); }
};
