/*
 * Describes a rectangle by its corner and size, with y growing downwards in the names used here.
 */
#pragma once

#include "graphics/Vectors.h"

struct ofRectangle {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static ofRectangle around(const ofVec3f& center, float width, float height) {
        // A centre of (10, 10) with size 4 x 2 gives the corner (8, 9).
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    ofVec3f getCenter() const { return {x + width / 2, y + height / 2, 0}; }
    ofVec3f getTopRight() const { return {x + width, y, 0}; }

    /// The border does not count.
    bool inside(float pointX, float pointY) const {
        // With a zero or negative width or height, no point is inside.
        return pointX > x && pointX < x + width && pointY > y && pointY < y + height;
    }

    bool operator==(const ofRectangle&) const = default;
};
