/*
 * Sets up the viewport and projection so that drawing code can count in pixels from the top left,
 * and wraps OpenGL's matrix stack. The projection depends on the framebuffer bound at the time of
 * the call, so bind the target first.
 */
#include "graphics/Screen.h"

#include <GL/glew.h>

namespace {

bool isDrawingIntoWindow() {
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    // OpenGL's name 0 stands for the window's own framebuffer.
    return framebuffer == 0;
}

} // namespace

void ofSetupScreenOrtho(float width, float height, float nearDistance, float farDistance) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // OpenGL's first row is the bottom one of a window, but our textures hold their top row first.
    if (isDrawingIntoWindow()) {
        // Passing the height as the bottom edge puts y = 0 at the top.
        glOrtho(0, width, height, 0, nearDistance, farDistance);
    } else {
        glOrtho(0, width, 0, height, nearDistance, farDistance);
    }
    // Leaves the model-view matrix selected, which ofTranslate and the push and pop functions then
    // act on.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void setUpScreen(int width, int height) {
    glViewport(0, 0, width, height);
    ofSetupScreenOrtho(static_cast<float>(width), static_cast<float>(height), -1, 1);
}

void ofClear(const ofColor& color) {
    const auto [r, g, b, a] = color.normalized();
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ofPushMatrix() {
    glPushMatrix();
}

void ofPopMatrix() {
    glPopMatrix();
}

void ofTranslate(const ofVec3f& offset) {
    glTranslatef(offset.x, offset.y, offset.z);
}
