/*
 * Declares the drawing style, with the functions that change it in whole or in part. A style built
 * from a few named fields has defaults in the rest, so setting it resets those too.
 */
#pragma once

#include "graphics/Color.h"

// Every setter calls OpenGL, also when the value seems unchanged, since callers may have changed OpenGL directly.

enum ofBlendMode { OF_BLENDMODE_DISABLED, OF_BLENDMODE_ALPHA, OF_BLENDMODE_MULTIPLY };
enum ofRectMode { OF_RECTMODE_CORNER, OF_RECTMODE_CENTER };

struct ofStyle {
    ofColor color = OPAQUE_WHITE;
    bool fill = true;
    float lineWidth = 1;
    // Straight pieces in the rim of a circle or ellipse.
    int circleResolution = 32;
    ofRectMode rectMode = OF_RECTMODE_CORNER;
    ofBlendMode blendMode = OF_BLENDMODE_ALPHA;

    bool operator==(const ofStyle&) const = default;
};

const ofStyle& ofGetStyle();
void ofSetStyle(const ofStyle& style);
void ofPushStyle();
void ofPopStyle();

void ofSetColor(const ofColor& color);
void ofFill();
void ofNoFill();
void ofSetLineWidth(float pixels);
void ofSetCircleResolution(int segments);
void ofSetRectMode(ofRectMode mode);
void ofEnableBlendMode(ofBlendMode mode);
void ofEnableAlphaBlending();

// Saves the style for the length of a scope and restores it on every way out. It cannot be copied,
// because a second destructor would pop one style too many.
class ScopedStyle {
public:
    ScopedStyle() { ofPushStyle(); }
    ScopedStyle(const ScopedStyle&) = delete;
    ScopedStyle& operator=(const ScopedStyle&) = delete;
    ~ScopedStyle() { ofPopStyle(); }
};
