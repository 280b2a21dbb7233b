#include <GL/glew.h>

#include "Measure.h"
#include "Surfaces/GridWarpSurface.h"
#include "Surfaces/SurfaceFactory.h"
#include "Utils/HomographyHelper.h"
#include "dizEzavur.h"

using namespace ofx::lumarq;

namespace {

/// What bare OpenGL needs to draw a warped quad, worked out beforehand.
struct BareQuad {
    unsigned texture = 0;
    HomographyHelper::Matrix matrix{};
};

void drawBare(const std::vector<BareQuad>& quads) {
    static constexpr float UNIT_SQUARE[] = {0, 0, 1, 0, 1, 1, 0, 1};
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, UNIT_SQUARE);
    glTexCoordPointer(2, GL_FLOAT, 0, UNIT_SQUARE);
    for (const BareQuad& quad : quads) {
        glBindTexture(GL_TEXTURE_2D, quad.texture);
        glLoadMatrixf(quad.matrix.data());
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    }
}

/// Warped quads that tile the window, each on its own checkerboard.
std::vector<BareQuad> addQuads(SurfaceManager& manager, int columns, int rows) {
    const Vec2 cell = Vec2(1024, 768) / Vec2(static_cast<float>(columns), static_cast<float>(rows));
    std::vector<BareQuad> bare;
    manager.createPreset();
    for (int i = 0; i < columns * rows; ++i) {
        HomographyHelper::Corners corners{Vec2(0.05F, 0), Vec2(1, 0.03F), Vec2(0.97F, 1), Vec2(0, 1)};
        auto quad = SurfaceFactory::instance()->createSurface(SurfaceType::Quad);
        for (int k = 0; k < 4; ++k) {
            corners[k] = (corners[k] + Vec2(static_cast<float>(i % columns), static_cast<float>(i / columns))) * cell;
            quad->setVertex(k, {corners[k].x, corners[k].y, 0});
        }
        bare.push_back({quad->getSource()->getTexture()->getTextureData().textureID,
                        HomographyHelper::findHomography({Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}, corners)});
        manager.addSurface(std::move(quad));
    }
    return bare;
}

double quadsAgainstBare(int columns, int rows) {
    SurfaceManager manager;
    const auto quads = addQuads(manager, columns, rows);
    Painter ours([&] { manager.draw(); });
    Painter bare([&] { drawBare(quads); });
    return processorRatio([&] { runFrames(ours, 20); }, [&] { runFrames(bare, 20); }, 21);
}

} // namespace

void benchQuads() {
    reportAtMost("12 warped quads, against bare OpenGL", quadsAgainstBare(4, 3), 1.15, "x");
    reportAtMost("300 small warped quads, against bare OpenGL", quadsAgainstBare(20, 15), 1.25, "x");
}

void benchSurfaceMemory() {
    SurfaceManager warmUp;
    SurfaceManager measured;
    Painter painter([&] {
        warmUp.draw();
        measured.draw();
    });
    addQuads(warmUp, 4, 3);
    runFrames(painter, 5);

    const double before = residentMegabytes();
    addQuads(measured, 20, 15);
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
    engine.selectVertex(0, 1300);
    Painter painter([&] {
        engine.update();
        engine.draw();
    });
    const auto framesIn = [&](Mode mode) {
        return [&, mode] {
            engine.setMode(mode);
            runFrames(painter, 20);
        };
    };
    const double ratio = processorRatio(framesIn(Mode::ProjectionMapping), framesIn(Mode::Presentation), 21);
    reportAtMost("Editing a vertex of a 50 x 50 grid, against presenting it", ratio, 1.2, "x");
}
