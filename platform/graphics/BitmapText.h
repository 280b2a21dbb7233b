#pragma once

#include <string>

#include "graphics/Color.h"

// Text is placed by the left end of its first baseline. A line feed starts a new line, and a byte that is not
// printable ASCII shows as a question mark.

/// In the current colour.
void ofDrawBitmapString(const std::string& text, float x, float y);
/// On a box that lies behind the whole text.
void ofDrawBitmapStringHighlight(const std::string& text, int x, int y, const ofColor& background,
                                 const ofColor& foreground);
