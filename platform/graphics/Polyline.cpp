/*
 * Tests points against a polygon and draws its outline.
 */
#include "graphics/Polyline.h"

#include <GL/glew.h>

#include "graphics/Shapes.h"

bool ofPolyline::inside(float x, float y) const {
    bool isInside = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const ofVec3f& from = vertices[i];
        const ofVec3f& to = vertices[(i + 1) % vertices.size()];
        // A corner exactly on the row counts as not beyond it, so two edges meeting there are not
        // both counted in passing. It also rules out level edges, which would divide by zero
        // below.
        const bool spansRow = (from.y > y) != (to.y > y);
        if (spansRow && x < from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y)) isInside = !isInside;
    }
    return isInside;
}

void ofPolyline::draw() const {
    drawVertices(closed ? GL_LINE_LOOP : GL_LINE_STRIP, vertices);
}
