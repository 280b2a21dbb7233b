/*
 * Checks the surface manager's drawing, selection, movement and removal, mostly against one preset
 * of three surfaces. The fixture fills the manager and attaches recorders to its change events;
 * the tests call it and compare events, vertex positions and log lines. What a call does hangs on
 * the current selection, so the order of calls inside a test matters. Taking a recorder's events
 * also empties it, so each check sees just those since the last.
 */
#include "Surfaces/GridWarpSurface.h"
#include "support/EngineFixtures.h"

namespace {

using enum SurfaceType;

/// A quad, a triangle and a grid, from the bottom up.
class Manager : public WindowTest {
protected:
    Manager() {
        manager.createPreset();
        for (const SurfaceType type : {Quad, Triangle, GridWarp}) manager.addSurface(makeSurface(type));
    }

    Vec2 vertex(int surface, int index) { return pointsOf(*manager.getSurface(surface))[index]; }

    // Comes before the recorders, which attach to its events, so that it is destroyed after them.
    SurfaceManager manager;
    Recorder<int> vertexChanges{manager.vertexChangedEvent};
    Recorder<std::vector<Vec3>> surfaceChanges{manager.verticesChangedEvent};
};

TEST_F(Manager, LayersBlendBottomFirstButAnFboLayerReplaces) {
    TextureSource red(makePlainTexture(RED)), halfBlue(makePlainTexture({0, 0, 255, 128}));
    PaintedFbo fbo;
    manager.clearPresets();
    manager.createPreset();
    manager.addSurface(makeSurface(Quad, box(0, 0, 300, 100), &red));
    manager.addSurface(makeSurface(Quad, box(200, 0, 300, 100), &fbo));
    manager.addSurface(makeSurface(Quad, box(100, 0, 200, 100), &halfBlue));
    manager.createPreset()->push_back(makeSurface(Quad, box(0, 0, 400, 100), &red));

    // The FBO is filled first so that its surface has something to show. At x = 150 the blue's
    // alpha of 128/255, about 0.5, leaves red 127 and blue 128. Only the second preset covers x =
    // 350, and it is not drawn.
    const Picture picture = render([&] { fbo.drawFbo(), manager.draw(); });
    EXPECT_THAT(picture.at(50, 50), looksLike(RED));
    EXPECT_THAT(picture.at(150, 50), looksLike({127, 0, 128}));
    EXPECT_THAT(picture.at(225, 25), looksLike(RED));
    EXPECT_THAT(picture.at(225, 75), looksLike(GREEN));
    EXPECT_THAT(picture.at(350, 50), looksLike(BLACK));
}

TEST_F(Manager, SelectionStepsWrapRound) {
    Recorder surfaces(manager.surfaceSelectedEvent), vertices(manager.vertexSelectedEvent);
    Recorder messages(ofEvents().message);
    manager.selectNextVertex();
    manager.selectPrevSurface();
    for (int i = 0; i < 3; ++i) manager.selectNextSurface();
    manager.selectPrevSurface();
    // From no selection, stepping back picks the last surface, 2, and the next step wraps to 0.
    EXPECT_THAT(surfaces.take(), ElementsAre(2, 0, 1, 2, 1));
    EXPECT_THAT(messages.take(), ElementsAre("surfaceSelected"));

    manager.selectPrevVertex();
    manager.selectNextVertex();
    manager.selectPrevVertex();
    EXPECT_THAT(vertices.take(), ElementsAre(2, 0, 2));

    // Choosing a surface directly clears the vertex and, unlike stepping, sends no selection
    // event; asking for one outside the preset clears the selection.
    manager.selectSurface(0);
    EXPECT_EQ(manager.getSelectedVertexIndex(), -1);
    EXPECT_EQ(manager.selectSurface(makeSurface(Triangle).get()), nullptr);
    EXPECT_EQ(manager.getSelectedSurfaceIndex(), -1);
    EXPECT_THAT(surfaces.take(), IsEmpty());
}

TEST_F(Manager, AVertexThatDoesNotExistIsNeverSelected) {
    Recorder refusals(manager.vertexUnselectedEvent);
    manager.selectSurface(2);
    manager.selectVertex(2);
    // The grid starts with 3 x 3 = 9 vertices, so 9 is the first index past the end, and refusing
    // it also drops vertex 2.
    EXPECT_EQ(logOf([&] { manager.selectVertex(9); }),
              "[error] SurfaceManager::selectVertex: index (9) out of bounds\n\n");
    EXPECT_THAT(refusals.take(), ElementsAre(2));
    EXPECT_EQ(manager.getSelectedVertexIndex(), -1);

    auto& grid = static_cast<GridWarpSurface&>(*manager.getSurface(2));
    manager.selectVertex(5);
    // Leaves 3 x 2 = 6 vertices, so index 5 is still the last one; one column then leaves 2 x 2 =
    // 4 and the selection must go.
    grid.setGridRows(1);
    EXPECT_EQ(manager.getSelectedVertexIndex(), 5);
    grid.setGridCols(1);
    EXPECT_EQ(manager.getSelectedVertexIndex(), -1);
}

TEST_F(Manager, AMoveTakesTheVertexElseTheSurfaceElseAll) {
    manager.moveSelectionBy({1, 0, 0});
    EXPECT_EQ(surfaceChanges.take().size(), 3U);
    manager.selectSurface(0);
    manager.moveSelectionBy({10, 0, 0});
    EXPECT_EQ(surfaceChanges.take().size(), 1U);
    manager.selectVertex(3);
    manager.moveSelectionBy({100, -8, 0});
    EXPECT_THAT(surfaceChanges.take(), IsEmpty());
    EXPECT_THAT(vertexChanges.take(), ElementsAre(3));
    // The quad's x adds up to 50 + 1 + 10 = 61 at vertex 0 and 50 + 1 + 10 + 100 = 161 at vertex
    // 3, while the grid took the first move alone.
    EXPECT_EQ((Points{vertex(0, 0), vertex(0, 3), vertex(2, 0)}), (Points{{61, 50}, {161, 710}, {101, 100}}));
}

TEST_F(Manager, AMoveTakesTheSurfaceWhenItLostTheSelectedVertexOutsideThePreset) {
    auto& grid = static_cast<GridWarpSurface&>(*manager.selectSurface(2));
    manager.selectVertex(8);
    const auto takenOut = manager.deleteSurface(&grid);
    // The grid drops from 9 to 6 vertices after leaving the preset, so index 8 must be checked
    // again at the move; takenOut keeps the surface alive meanwhile.
    grid.setGridRows(1);
    manager.moveSelectionBy({1, 0, 0});
    EXPECT_EQ(pointsOf(grid)[0], Vec2(101, 100));
}

TEST_F(Manager, AMoveBeyondWhatAFloatHoldsIsDroppedWhole) {
    // A float ends near 3.4e38, so 3e38 + 3e38 overflows; this one vertex must stop the move for
    // all surfaces before anything changes.
    manager.getSurface(2)->setVertex(8, {3e38F, 0, 0});
    const auto moveIsDropped = [&] {
        EXPECT_THAT(logOf([&] {
                        manager.moveSelectionBy({3e38F, 1, 0});
                    }),
                    HasSubstr("[warning] SurfaceManager: move by (3e+38, 1) dropped"));
        EXPECT_EQ((Points{vertex(0, 0), vertex(2, 0), vertex(2, 8)}), (Points{{50, 50}, {100, 100}, {3e38F, 0}}));
        EXPECT_EQ(vertex(2, 8).y, 0);
    };
    moveIsDropped();
    manager.selectSurface(2);
    moveIsDropped();
    manager.selectVertex(8);
    moveIsDropped();
}

TEST_F(Manager, RemovalFillsTheGapFromTheTopAndEndsTheSurfacesEvents) {
    manager.selectSurface(1);
    const auto removed = manager.removeSurface(0);
    EXPECT_EQ(removed->getType(), Quad);
    // The top surface moves into the gap, leaving grid, triangle, so a removal can change the
    // drawing order. The later removal without an index takes the triangle.
    EXPECT_EQ(manager.getSurface(0)->getType(), GridWarp);
    EXPECT_EQ(manager.getSelectedSurface(), nullptr);

    removed->setVertex(1, {});
    manager.getSurface(0)->setVertex(2, {});
    EXPECT_THAT(vertexChanges.take(), ElementsAre(2));

    EXPECT_EQ(manager.deleteSurface(removed.get()), nullptr);
    manager.removeSurface();
    EXPECT_EQ(manager.getActivePreset()->back()->getType(), GridWarp);
}

TEST_F(Manager, BadIndicesThrowAndAMissingPresetWarns) {
    EXPECT_THAT([&] { manager.selectSurface(3); }, throwsWith("Surface index out of bounds."));
    EXPECT_THAT([&] { manager.getSurface(-1); }, throwsWith("SurfaceStack index out of bounds"));
    EXPECT_THAT([&] { manager.getPresetAt(1); }, throwsWith("SurfaceManager::getPresetAt index out of bounds."));

    SurfaceManager empty;
    EXPECT_THAT([&] { empty.getSurface(0); }, throwsWith("No active preset."));
    const std::string log = logOf([&] {
        empty.draw();
        empty.addSurface(makeSurface(Triangle));
        empty.removeSurface();
        empty.deleteSurface(nullptr);
        empty.selectSurface(0);
        empty.selectNextSurface();
        empty.selectPrevSurface();
        empty.moveSelectionBy({});
        empty.saveXmlSettings("a.xml");
    });
    // Seven of the nine calls log this; the move and the save have messages of their own.
    EXPECT_EQ(countOf(". No active preset.\n", log), 7);
    EXPECT_THAT(log, HasSubstr("[warning] SurfaceManager::moveAllSurfacesBy: Can not move surfaces."));
    EXPECT_THAT(log, HasSubstr("Can not save XML settings. No presets."));
    EXPECT_THAT(namesIn(""), IsEmpty());
}

} // namespace
