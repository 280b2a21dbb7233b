/*
 * Turns text into quads with stb_easy_font and draws them through drawVertices. Both entry points
 * first replace what the font cannot show, so the measured text and the drawn text match. The
 * highlighted form measures the text, draws a box and then uses the plain form on top of it.
 */
#include "graphics/BitmapText.h"

#include <GL/glew.h>
#include <stb/stb_easy_font.h>

#include <algorithm>
#include <span>
#include <vector>

#include "graphics/Shapes.h"
#include "graphics/Style.h"

namespace {

constexpr float ASCENT = 7;
constexpr float BOX_PADDING = 4;
/// More than the font's most intricate character needs.
constexpr std::size_t MAX_QUADS_PER_CHARACTER = 32;

/// The layout in which the font writes.
struct FontVertex {
    ofVec3f position;
    ofColor color;
};

/// The font indexes its table with whatever it is given.
std::string printable(std::string text) {
    const auto isMissing = [](char character) { return character != '\n' && (character < ' ' || character > '~'); };
    std::ranges::replace_if(text, isMissing, '?');
    return text;
}

} // namespace

void ofDrawBitmapString(const std::string& text, float x, float y) {
    // Four corners a quad: two characters get 2 * 32 * 4 = 256 vertices.
    std::vector<FontVertex> buffer(text.size() * MAX_QUADS_PER_CHARACTER * 4);
    const auto bytes = static_cast<int>(std::span(buffer).size_bytes());
    // The font places text by its top, so the baseline is moved up by the ascent.
    const std::size_t quads = stb_easy_font_print(x, y - ASCENT, printable(text).data(), nullptr, buffer.data(), bytes);

    std::vector<ofVec3f> corners;
    // Only the positions are kept; the font's own vertex colours are dropped in favour of the
    // current one.
    for (const FontVertex& vertex : std::span(buffer).first(quads * 4)) corners.push_back(vertex.position);
    drawVertices(GL_QUADS, corners);
}

void ofDrawBitmapStringHighlight(const std::string& text, int x, int y, const ofColor& background,
                                 const ofColor& foreground) {
    auto shown = printable(text);
    const ofVec2f origin(x, y);
    const ofVec2f size(stb_easy_font_width(shown.data()), stb_easy_font_height(shown.data()));

    const ScopedStyle style;
    // The fields not named take their defaults, so the box is filled and placed by its corner
    // whatever the caller's style was.
    ofSetStyle({.color = background});
    ofDrawRectangle(
        {origin.x - BOX_PADDING, origin.y - ASCENT - BOX_PADDING, size.x + 2 * BOX_PADDING, size.y + 2 * BOX_PADDING});
    ofSetColor(foreground);
    ofDrawBitmapString(shown, origin.x, origin.y);
}
