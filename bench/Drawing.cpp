/*
 * Sets the processor time of drawing surfaces against plain OpenGL or a simpler surface, and also
 * checks frame rate, memory and the cost of editing. Most comparisons start with a helper that
 * fills a surface manager with warped quads and returns the same quads as textures and matrices
 * for the reference. Both sides then become painters that draw equal numbers of frames in turn.
 * The returned quads own nothing: their textures come from the manager's surfaces, so the manager
 * has to outlive their drawing.
 */
#include <GL/glew.h>

#include <glm/gtc/type_ptr.hpp>

#include "Measure.h"
#include "Sources/ImageSource.h"
#include "Surfaces/GridWarpSurface.h"
#include "Surfaces/SurfaceFactory.h"
#include "Utils/HomographyHelper.h"
#include "core/Files.h"
#include "dizEzavur.h"

using namespace ofx::lumarq;

namespace {

/// What bare OpenGL needs to draw a warped quad, worked out beforehand.
struct BareQuad {
    unsigned texture = 0;
    HomographyHelper::Matrix matrix{};
};

// Draws one unit square again and again, and lets each matrix put it in place. Program 0 selects
// the fixed pipeline. The arrays and the last matrix stay set afterwards.
void drawBare(const std::vector<BareQuad>& quads) {
    static constexpr float UNIT_SQUARE[] = {0, 0, 1, 0, 1, 1, 0, 1};
    glUseProgram(0);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, UNIT_SQUARE);
    glTexCoordPointer(2, GL_FLOAT, 0, UNIT_SQUARE);
    for (const BareQuad& quad : quads) {
        glBindTexture(GL_TEXTURE_2D, quad.texture);
        // Replaces the current matrix instead of multiplying it, so no quad inherits the place of
        // the one before.
        glLoadMatrixf(quad.matrix.data());
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    }
}

/// Quads as one list of triangles. Their corners are homogeneous, which keeps the perspective without a matrix.
class BareBatch {
public:
    explicit BareBatch(const std::vector<BareQuad>& quads) {
        for (const BareQuad& quad : quads) {
            // Two triangles that share the diagonal from (0, 0) to (1, 1). At six corners a quad,
            // 300 quads give 1800 vertices.
            for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
                // Not divided by w, which goes to OpenGL as the fourth component. Dividing here
                // would make the texture bend along the diagonal.
                vertices.push_back(glm::make_mat4(quad.matrix.data()) * glm::vec4(corner, 0, 1));
                texCoords.push_back(corner);
            }
        }
    }

    /// For an opaque texture. Its shader is cheaper here than the fixed pipeline.
    void draw(const ofTexture& texture) const {
        const ScopedNormalizedTexCoords normalized;
        // An opaque image needs no mixing with what lies below. Blending stays off after the call.
        glDisable(GL_BLEND);
        texture.bind();
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(4, GL_FLOAT, 0, vertices.data());
        glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        texture.unbind();
    }

private:
    std::vector<glm::vec4> vertices;
    std::vector<glm::vec2> texCoords;
};

// The -y lets ffmpeg replace a photo that an earlier benchmark left under the same name.
void loadPhoto(ImageSource& source, const std::string& size) {
    shell("ffmpeg -y -f lavfi -i testsrc2=" + size + " -frames:v 1 photo.jpg");
    source.loadImage(ofToDataPath("photo.jpg"));
}

// Compares 20 frames of each in every round. The odd number of rounds gives the median a true
// middle.
double drawingRatio(const Action& measured, const Action& reference) {
    Painter measuredPainter(measured);
    Painter referencePainter(reference);
    return processorRatio([&] { runFrames(measuredPainter, 20); }, [&] { runFrames(referencePainter, 20); }, 21);
}

/// Warped quads that tile the window, each on its own checkerboard.
std::vector<BareQuad> addQuads(SurfaceManager& manager, int columns, int rows) {
    // For 20 x 15 quads a cell is 51.2 pixels in both directions, for 4 x 3 it is 256.
    const Vec2 cell = Vec2(1024, 768) / Vec2(static_cast<float>(columns), static_cast<float>(rows));
    std::vector<BareQuad> bare;
    manager.createPreset();
    for (int i = 0; i < columns * rows; ++i) {
        // Fractions of a cell, a little off the square, so that each quad needs a real perspective
        // matrix. They are declared inside the loop because the next step overwrites them with
        // pixels: quad 21 of 20 columns lies in column 1, row 1, and its first corner becomes
        // (1.05, 1) * 51.2 = (53.76, 51.2).
        HomographyHelper::Corners corners{Vec2(0.05F, 0), Vec2(1, 0.03F), Vec2(0.97F, 1), Vec2(0, 1)};
        auto quad = SurfaceFactory::instance()->createSurface(SurfaceType::Quad);
        for (int k = 0; k < 4; ++k) {
            corners[k] = (corners[k] + Vec2(static_cast<float>(i % columns), static_cast<float>(i / columns))) * cell;
            quad->setVertex(k, {corners[k].x, corners[k].y, 0});
        }
        // The texture has to be read before the quad is moved into the manager.
        bare.push_back({quad->getSource()->getTexture()->getTextureData().textureID,
                        HomographyHelper::findHomography({Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, corners)});
        manager.addSurface(std::move(quad));
    }
    return bare;
}

double quadsAgainstBare(int columns, int rows) {
    SurfaceManager manager;
    const auto quads = addQuads(manager, columns, rows);
    return drawingRatio([&] { manager.draw(); }, [&] { drawBare(quads); });
}

} // namespace

void benchQuads() {
    // Both grids cover the same window, so the second has 25 times as many surfaces for about the
    // same number of pixels.
    reportAtMost("12 warped quads, against bare OpenGL", quadsAgainstBare(4, 3), 1.15, "x");
    reportAtMost("300 small warped quads, against bare OpenGL", quadsAgainstBare(20, 15), 1.25, "x");
}

void benchSharedImage() {
    // Declared before the manager, so it outlives the surfaces that point to it.
    ImageSource image;
    loadPhoto(image, "1024x768");
    SurfaceManager manager;
    const BareBatch batch(addQuads(manager, 20, 15));
    for (const auto& quad : manager.getActivePreset()->getSurfaces()) quad->setSource(&image);
    const double ratio = drawingRatio([&] { manager.draw(); }, [&] { batch.draw(*image.getTexture()); });
    reportAtMost("300 small warped quads on one image, against one draw call", ratio, 1.25, "x");
}

void benchCheckerboards() {
    constexpr double SECONDS = 8;
    SurfaceManager manager;
    addQuads(manager, 20, 15);
    Painter painter([&] { manager.draw(); });
    // Keeps the work of the first frames out of the count.
    runFor(painter, 1);
    const auto firstFrame = ofGetFrameNum();
    runFor(painter, SECONDS);
    // At 60 Hz, 8 seconds have 480 frames, and the limit of 59.5 asks for 476 of them.
    const double rate = static_cast<double>(ofGetFrameNum() - firstFrame) / SECONDS;
    reportAtLeast("300 small warped quads on their checkerboards: frames drawn", rate, 59.5, "/s");
}

void benchCircle() {
    ImageSource photo;
    loadPhoto(photo, "4032x3024");
    const auto quad = SurfaceFactory::instance()->createSurface(SurfaceType::Quad);
    const auto circle = SurfaceFactory::instance()->createSurface(SurfaceType::Circle);
    const auto corners = quad->getVertices();
    // The quad's own corners with the second and fourth swapped, so both shapes span the same four
    // points.
    circle->setVertices({corners[0], corners[3], corners[2], corners[1]});
    quad->setSource(&photo);
    circle->setSource(&photo);
    const double ratio = drawingRatio([&] { circle->draw(); }, [&] { quad->draw(); });
    reportAtMost("A 4032 x 3024 photo on a circle, against a quad", ratio, 1.25, "x");
}

void benchSurfaceMemory() {
    SurfaceManager warmUp;
    SurfaceManager measured;
    Painter painter([&] {
        warmUp.draw();
        measured.draw();
    });
    // Drawing a few surfaces first brings in the memory that is needed once, whatever their
    // number, so it falls before the baseline.
    addQuads(warmUp, 4, 3);
    runFrames(painter, 5);

    const double before = residentMegabytes();
    addQuads(measured, 20, 15);
    // Memory that is taken up only on drawing must count too, hence the frames before the second
    // reading.
    runFrames(painter, 5);
    reportAtMost("Memory for a surface with its checkerboard", (residentMegabytes() - before) / measured.size(), 0.4,
                 "MB");
}

void benchEditing() {
    auto grid = std::make_unique<GridWarpSurface>();
    grid->setGridCols(50);
    grid->setGridRows(50);
    writeProject(std::move(grid));

    dizEzavur engine;
    engine.setup();
    // Has to follow the setup, which loads the grid. A grid of 50 x 50 cells has 51 * 51 = 2601
    // corners, and 1300 is the middle one, counted from 0.
    engine.selectVertex(0, 1300);
    Painter painter([&] {
        engine.update();
        engine.draw();
    });
    const auto framesIn = [&](Mode mode) {
        // The mode is copied because the parameter is gone by the time the returned action runs.
        return [&, mode] {
            engine.setMode(mode);
            runFrames(painter, 20);
        };
    };
    const double ratio = processorRatio(framesIn(Mode::ProjectionMapping), framesIn(Mode::Presentation), 21);
    reportAtMost("Editing a vertex of a 50 x 50 grid, against presenting it", ratio, 1.2, "x");
}
