/*
 * Keeps the current drawing style and passes the parts that OpenGL knows on to it. Fill, circle
 * resolution and rectangle mode are only remembered here, for the shape functions to read. The
 * state is one set of plain globals without a lock.
 */
#include "graphics/Style.h"

#include <GL/glew.h>

#include <vector>

namespace {

ofStyle current;
std::vector<ofStyle> pushed;

} // namespace

const ofStyle& ofGetStyle() {
    return current;
}

void ofSetStyle(const ofStyle& style) {
    current = style;
    ofSetColor(style.color);
    ofSetLineWidth(style.lineWidth);
    ofEnableBlendMode(style.blendMode);
}

void ofPushStyle() {
    pushed.push_back(current);
}

void ofPopStyle() {
    // Needs an earlier ofPushStyle(), since back() on an empty vector is undefined. Going through
    // ofSetStyle restores OpenGL's state as well.
    ofSetStyle(pushed.back());
    pushed.pop_back();
}

void ofSetColor(const ofColor& color) {
    current.color = color;
    glColor4ub(color.r, color.g, color.b, color.a);
}

void ofFill() {
    current.fill = true;
}

void ofNoFill() {
    current.fill = false;
}

void ofSetLineWidth(float pixels) {
    current.lineWidth = pixels;
    glLineWidth(pixels);
}

void ofSetCircleResolution(int segments) {
    current.circleResolution = segments;
}

void ofSetRectMode(ofRectMode mode) {
    current.rectMode = mode;
}

void ofEnableBlendMode(ofBlendMode mode) {
    current.blendMode = mode;
    if (mode == OF_BLENDMODE_DISABLED) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Multiplying opaque 0.5 onto 0.5 gives 0.5 * 0.5 + 0.5 * 0 = 0.25.
    glBlendFunc(mode == OF_BLENDMODE_MULTIPLY ? GL_DST_COLOR : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ofEnableAlphaBlending() {
    ofEnableBlendMode(OF_BLENDMODE_ALPHA);
}
