/*
 * Works the editor as a user would, with keys, clicks and drags, and checks the surfaces, the log
 * and the rendered pictures. There is a fixture for projection mapping, texture mapping and source
 * selection, each with helpers that sum up its state. Positions are window pixels; texture
 * coordinates are these, less the pan, divided by the size of the picture. A random walk then
 * mixes all modes, and the Facade tests create engines of their own.
 */
#include <random>
#include <thread>

#include "Application/Modes/ProjectionMappingMode.h"
#include "Application/Modes/TextureMappingMode.h"
#include "Commands/SourceCmds.h"
#include "Gui/Gui.h"
#include "Surfaces/GridWarpSurface.h"
#include "Surfaces/QuadSurface.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "dizEzavur.h"
#include "support/EngineFixtures.h"

namespace {

using enum SurfaceType;

constexpr ofColor CYAN{0, 255, 255};

class ProjectionMapping : public EngineTest {
protected:
    ProjectionMapping() { click({900, 700}); } // any click leaves presentation mode

    // One letter for each surface, from the bottom layer to the top. The string is indexed by the
    // number of the type, so its order has to follow SurfaceType.
    std::string layers() {
        std::string letters;
        for (int i = 0; i < surfaces().size(); ++i)
            letters += "tqgh?c"[static_cast<int>(surfaces().getSurface(i)->getType())];
        return letters;
    }
};

TEST_F(ProjectionMapping, KeysCreateLayerDuplicateAndErase) {
    EXPECT_EQ(logOf([&] { type(".,<>+-09[]{}pd \t\x7fx"); }), ""); // nothing to work on
    type("tqghc0");
    EXPECT_EQ(layers(), "tqghc");
    // Each 9 lowers the selected surface by one layer, here the c from the top past h and g.
    type("99");
    EXPECT_EQ(layers(), "tqcgh");
    // Two commas step the selection from c back to t at the bottom. There 9 can do nothing, and 0
    // lifts t above q.
    type(",,90");
    EXPECT_EQ(layers(), "qtcgh");

    type(".d");
    EXPECT_EQ(layers(), "qtcghc");
    EXPECT_EQ(pointsOf(selected())[0], Vec2(10, 10));
    type(".\x7f\x7f");
    EXPECT_EQ(layers(), "ctcgh");
}

TEST_F(ProjectionMapping, KeysNudgeScaleWarpAndRegrid) {
    type("qp");
    EXPECT_FALSE(static_cast<QuadSurface&>(selected()).getPerspectiveWarping());
    key(OF_KEY_RIGHT);
    key(OF_KEY_UP);
    type("<.");
    key(OF_KEY_LEFT);
    type(">");
    key(OF_KEY_DOWN);
    // Right and up shift the whole quad by one pixel. Then '<' picks the last vertex, which left
    // takes from 51 to 50, and '>' wraps to the first, which down takes from 49 to 50. The '.'
    // between them changes nothing with a single surface.
    EXPECT_EQ(pointsOf(selected()), (Points{{51, 50}, {975, 49}, {975, 717}, {50, 717}}));

    type("+");
    EXPECT_FLOAT_EQ(selected().getScale(), 1.2F);
    type("--------");
    // Five steps of 0.2 lead from 1.2 to 0.2; the other three must not go lower. The tolerance
    // allows for the rounding that adds up on the way.
    EXPECT_NEAR(selected().getScale(), 0.2, 1e-5);

    type("cp");
    EXPECT_TRUE(static_cast<QuadSurface&>(selected()).getPerspectiveWarping());
    type("g<]]{{{");
    // The grid starts with 3 by 3 points. Two more columns make 5 across, and removing rows stops
    // at one row, which is 2 down. The last vertex was selected, so it vanishes on the way.
    EXPECT_EQ(pointsOf(selected()).size(), 5U * 2);
    type("}[[[[[");
    // The new row makes 3 down, and removing columns stops at one column, which is 2 across.
    EXPECT_EQ(pointsOf(selected()).size(), 2U * 3);
}

TEST_F(ProjectionMapping, TheMouseDragsTheTopSurfaceAndSnapsItsVertices) {
    BaseSurface& lower = add(Quad, box(100, 100, 300, 300));
    BaseSurface& upper = add(Quad, box(200, 200, 500, 400));
    // The point {250, 250} lies in both quads, and the upper one has to take the drag.
    drag({250, 250}, {280, 238});
    EXPECT_EQ(pointsOf(upper), box(230, 188, 530, 388));

    drag({232, 190}, {110, 100});
    EXPECT_EQ(pointsOf(upper)[0], Vec2(110, 100));
    // Snapping needs a distance below 10 pixels: at {110, 100} the vertex stays put, while at
    // {109.9, 100} it jumps to the lower quad's corner at {100, 100}.
    drag({110, 100}, {109.9F, 100});
    EXPECT_EQ(pointsOf(upper)[0], Vec2(100, 100));
    EXPECT_EQ(surfaces().getSelectedVertexIndex(), 0);
    EXPECT_EQ(pointsOf(lower), box(100, 100, 300, 300));

    click({900, 700});
    EXPECT_EQ(surfaces().getSelectedSurface(), nullptr);
    EXPECT_THAT(Gui::instance()->getProjectionEditorWidget()->getJoints(), IsEmpty());
}

TEST_F(ProjectionMapping, TheHandleScalesAsOneCommandButNeverToZero) {
    BaseSurface& quad = add(Quad, box(100, 50, 300, 150));
    click({150, 100});
    EXPECT_EQ(logOf([&] { click({300, 50}); }), "");

    const std::string log = logOf([&] {
        press({300, 50});
        // This is the centre of the quad, where the scale would become zero, so the scale has to
        // stay as it was.
        dragTo({200, 100});
        EXPECT_EQ(quad.getScale(), 1);
        dragTo({400, 0});
        // Drawing amid a drag must neither end it nor split it into two commands.
        editorView();
        dragTo({350, 25});
        release({350, 25});
    });
    EXPECT_EQ(log, "[notice] ScaleSurfaceFromToCmd: exec\n");
    // Measured from the centre {200, 100}, the handle went from 100 to 150 pixels across, a factor
    // of 1.5. The half sizes of 100 and 50 become 150 and 75.
    EXPECT_EQ(pointsOf(quad), box(50, 25, 350, 175));
}

TEST_F(ProjectionMapping, DraggingTheHandleToTheCentreAndBackKeepsTheSurface) {
    const Points corners = box(213, 163, 595, 345);
    const Vec2 handle(595, 163), center(404, 254);
    BaseSurface& quad = add(Quad, corners);
    click(center);
    press(handle);
    // The hard steps are those on the centre and a thousandth of a pixel beside it: a scale close
    // to zero would press the corners together until floats could no longer tell them apart. The
    // picture is drawn after each step, as it would be in use.
    for (const Vec2 step : {Vec2(560, 181), Vec2(497, 211), Vec2(431, 240), center, center + Vec2(0.001F, 0), handle}) {
        dragTo(step);
        editorView();
    }
    release(handle);
    for (int i = 0; i < 4; ++i) EXPECT_LT(pointsOf(quad)[i].distance(corners[i]), 0.01F);
}

TEST_F(ProjectionMapping, AChangeToALargerUnselectedSurfaceLeavesTheSelectedOneAlone) {
    BaseSurface& grid = add(GridWarp);
    type("t");
    const Points before = pointsOf(selected());
    // The selected triangle has only three points, so vertex 8 has no counterpart in it. A change
    // wrongly passed on to the selected surface would reach past its end.
    grid.setVertex(8, {1, 2, 0});
    app->update();
    EXPECT_EQ(pointsOf(selected()), before);
}

TEST_F(ProjectionMapping, TabStepsThroughTheLibraryAndSpacePausesAVideo) {
    writeClip("sources/videos/3.mp4");
    restart();
    app->setProjectionMode();
    add(Quad);
    type("\t");
    // The list wraps: after painted comes 1.png again. It ends on 3.mp4, so that the quad shows
    // the video for the checks below.
    for (const char* name : {"1.png", "2.png", "3.mp4", "painted", "1.png", "2.png", "3.mp4"}) {
        type("\t");
        EXPECT_EQ(selected().getSource()->getName(), name);
    }

    const auto colorNow = [&] { return render([&] { app->draw(); }).at(500, 400); };
    // The clip counts as playing only when its red and then its blue turn up, since a single
    // colour could be a still picture.
    const auto plays = [&] {
        return eventually([&] { return isNear(colorNow(), RED, 40); }) &&
               eventually([&] { return isNear(colorNow(), BLUE, 40); });
    };
    // Twelve pauses of 100 ms without a change of colour. The caller may repeat this, as a last
    // picture can still arrive after the pause.
    const auto standsStill = [&] {
        const ofColor first = colorNow();
        for (int i = 0; i < 12; ++i) {
            std::this_thread::sleep_for(100ms);
            if (colorNow() != first) return false;
        }
        return true;
    };
    // Has to hold first: a clip that never started would pass the check for standing still.
    ASSERT_TRUE(plays());
    type(" ");
    EXPECT_TRUE(eventually(standsStill));
    // Undone without an exec(): the undo toggles too, and so sets the video going again.
    EXPECT_EQ(logOf([&] { ToggleAnimatedSourceCmd(&selected()).undo(); }), "[notice] ToggleAnimatedSourceCmd: undo\n");
    EXPECT_TRUE(plays());
}

TEST_F(ProjectionMapping, ItsViewShowsJointsHandleLayersAndOutlinesButTheProgramsDoesNot) {
    TextureSource blue(makePlainTexture(BLUE));
    add(Hexagon).setSource(&blue);
    surfaces().getSurface(0)->scaleTo(0.25F);
    add(Quad, box(100, 100, 300, 200)).setSource(&blue);
    add(Triangle, {{700, 500}, {900, 700}, {600, 700}}).setSource(&blue);
    const Picture presentation = render([&] { app->draw(); });
    // Vertex 3 of the quad is its lower left corner, {100, 200}. The selection must leave no trace
    // in the program's own picture.
    app->selectVertex(1, 3);
    app->update();
    EXPECT_TRUE(render([&] { app->draw(); }).looksLike(presentation));

    const Picture view = editorView();
    saveLastPicture("projection-mapping");
    // Drawing the view has to put back each style setting that it changes.
    EXPECT_EQ(ofGetStyle(), ofStyle());
    // The numbers are the left and upper edge, the width and the height of an area. These 24 by 24
    // pixels surround the selected vertex at {100, 200}, and the next ones the unselected vertex
    // at {100, 100}, which must show no red.
    EXPECT_GT(view.count(RED, 88, 188, 24, 24), 40);
    EXPECT_EQ(view.count(RED, 88, 88, 24, 24), 0);
    EXPECT_GT(view.count(WHITE, 88, 88, 10, 10), 8);
    EXPECT_EQ(view.count(WHITE, 195, 145, 10, 10), 100);
    EXPECT_GT(view.count(WHITE, 308, 90, 4, 20), 30);
    EXPECT_THAT(view.at(150, 199), looksLike(WHITE));
    // The lower edge of the triangle: outlines of surfaces that are not selected are grey, not
    // white.
    EXPECT_THAT(view.at(750, 700), looksLike({150, 150, 150}));
    EXPECT_GT(view.at(450, 384).r, 100); // a spoke of the hexagon
    // Samples the rows of the three layers, 30 pixels apart. The middle one belongs to the
    // selected quad and is white.
    EXPECT_THAT((std::vector{view.at(980, 50), view.at(980, 80), view.at(980, 110)}), ElementsAre(BLACK, WHITE, BLACK));
    EXPECT_GT(view.count(WHITE, 958, 20, 45, 14), 30);

    type("l");
    EXPECT_EQ(editorView().count(WHITE, 950, 0, 70, 200), 0);
}

/// The checkerboard is 500 pixels wide and high.
class TextureMapping : public EngineTest {
protected:
    // Relies on createSurface() selecting the new surface, since the texture editor shows the
    // handles of the selected one.
    void edit(SurfaceType type) {
        app->createSurface(type);
        app->setTextureMode();
    }

    Points texCoords() { return selected().getTexCoords(); }
};

TEST_F(TextureMapping, FourHandlesStayARectangleOnAPannedCanvas) {
    edit(Quad);
    // The drag starts outside the checkerboard, so it moves the canvas, by {30, -20}. Window
    // positions below have to include that pan.
    EXPECT_EQ(logOf([&] { drag({600, 600}, {630, 580}); }), "[notice] TranslateCanvasCmd: exec\n");
    const Vec2 pan(30, -20);
    const Points corners = box(0, 0, 500, 500), targets = box(50, 100, 400, 450);
    // The handles are grabbed three pixels off their middle and keep that distance, so they land
    // on the targets themselves: 50 / 500 is 0.1 and 450 / 500 is 0.9.
    for (const int corner : {0, 2}) drag(corners[corner] + pan + Vec2(3, 3), targets[corner] + pan + Vec2(3, 3));
    EXPECT_EQ(texCoords(), box(0.1F, 0.2F, 0.8F, 0.9F));
    drag(targets[1] + pan, Vec2(300, 50) + pan);
    drag(targets[3] + pan, Vec2(0, 250) + pan);
    // Dragging one corner takes its two neighbours along: corner 1 sets the right and upper edges
    // to 300 and 50, corner 3 the left and lower ones to 0 and 250.
    EXPECT_EQ(texCoords(), box(0, 0.1F, 0.6F, 0.5F));

    // Starts inside the area but on no handle, so the whole area moves, by 50 and 100 pixels, or
    // 0.1 and 0.2.
    drag({200, 150}, {250, 250});
    EXPECT_EQ(texCoords(), box(0.1F, 0.3F, 0.7F, 0.7F));
    // Entering the mode again resets the pan.
    app->setTextureMode();
    EXPECT_EQ(app->getState()->getTranslation(), ofVec3f(0, 0, 0));
}

TEST_F(TextureMapping, AGridIsSpreadBetweenItsCornersAndOtherHandlesMoveAlone) {
    edit(GridWarp);
    drag({0, 0}, {100, 250});
    // The area now runs from {0.2, 0.5} to {1, 1}, and the centre of the grid lies halfway
    // between.
    EXPECT_EQ(texCoords()[4], Vec2(0.6F, 0.75F));

    edit(Triangle);
    app->moveSelection({50, 0, 0}); // no handle is selected
    key(OF_KEY_DOWN);
    type("<>>");
    key(OF_KEY_LEFT);
    app->moveSelection({-49, 0, 0});
    app->update();
    // Down moves all three points by one pixel, 1 / 500 or 0.002. Then '<' picks the last handle,
    // and '>>' goes past the first to the second, which the left key and the move by -49 take 50
    // pixels, or 0.1, to the left.
    EXPECT_EQ(texCoords(), (Points{{0.5F, 0.002F}, {0.9F, 1.002F}, {0, 1.002F}}));
}

TEST_F(TextureMapping, NothingIsWrittenUntilTheSourceHasAPicture) {
    // A source without a picture has no size by which pixels could be divided to get texture
    // coordinates.
    TextureSource late({});
    add(GridWarp).setSource(&late);
    app->selectNextSurface();
    app->setTextureMode();
    const Points before = texCoords();
    key(OF_KEY_RIGHT);
    Gui::instance()->getTextureEditorWidget()->moveTexCoordTo(0, {0.5, 0.5});
    EXPECT_EQ(texCoords(), before);

    late.owned = makeGradient(100, 100);
    app->update();
    key(OF_KEY_RIGHT);
    // One pixel of a picture 100 pixels wide is 0.01.
    EXPECT_EQ(texCoords()[0], Vec2(0.01F, 0));
}

TEST_F(TextureMapping, HandlesLeftOverFromALargerSurfaceDoNoHarm) {
    add(Triangle);
    edit(Hexagon);
    app->deselect();
    app->setTextureMode();
    type("\t");
    // The triangle has only three points, so the index of the hexagon's last handle lies past its
    // end.
    const Points before = texCoords();
    drag({0, 250}, {40, 250}); // the hexagon's last handle
    EXPECT_EQ(texCoords(), before);
}

TEST_F(TextureMapping, ItsViewShowsTheTextureItsUsersAndTheSurfacesByDrawMode) {
    TextureSource gradient(makeGradient());
    add(Triangle, {{700, 100}, {900, 300}, {600, 300}}).setSource(&gradient);
    BaseSurface& quad = add(Quad, box(500, 400, 900, 700));
    quad.setSource(&gradient);
    quad.setTexCoords(box(0.25, 0.25, 0.75, 0.75));
    surfaces().selectSurface(&quad);
    app->setTextureMode();
    // Pans the canvas by {100, 100}. The gradient is 256 pixels wide, so the coordinate 0.125
    // shows up at 100 + 32 and 0.25 at 100 + 64.
    drag({400, 50}, {500, 150});
    type(">");

    const Picture view = editorView();
    saveLastPicture("texture-mapping");
    EXPECT_EQ(ofGetStyle(), ofStyle());
    EXPECT_THAT(view.at(100 + 32, 100 + 128), showsTexel(0.125, 0.5));
    // The upper edge of the selected quad's area is bright, while the lower edge of the triangle's
    // area, which uses the same source, is dimmer.
    EXPECT_THAT(view.at(228, 164), looksLike(CYAN));
    EXPECT_THAT(view.at(228, 356), looksLike({0, 150, 150}));
    EXPECT_GT(view.count(RED, 152, 152, 24, 24), 40);
    EXPECT_THAT(view.at(700, 550), looksLike({75, 75, 53}));

    type("0");
    // The quad shows the part from 0.25 to 0.75, so its middle is the middle of the gradient.
    EXPECT_THAT(editorView().at(700, 550), showsTexel(0.5, 0.5));
    type("99");
    // Two steps back from there, the surfaces are not drawn at all: the area around the quad is
    // black to the last pixel.
    EXPECT_EQ(editorView().count(BLACK, 490, 390, 420, 320), 420 * 320);
    TextureMappingMode::instance()->setDrawMode(5);
    EXPECT_THAT(editorView().at(132, 228), looksLike(BLACK));
    // Two frames in a row differ here: the one drawn with mode 5 lacks the texture, and the next
    // one looks like the first view again.
    EXPECT_TRUE(editorView().looksLike(view));
}

class SourceSelection : public EngineTest {
protected:
    void clickToggle(float x, float y) {
        editorView();
        ofNotifyEvent(ofEvents().mousePressed, {x, y});
    }

    /// The two images, then the FBO source.
    std::string marks() {
        const Picture view = editorView();
        // A toggle that is on is white at this spot, so "-x-" means that only the second image is
        // chosen.
        const auto mark = [&](int x, int y) { return isNear(view.at(x, y), WHITE) ? 'x' : '-'; };
        return {mark(29, 48), mark(29, 67), mark(259, 48)};
    }
};

TEST_F(SourceSelection, AClickOnAToggleGivesTheSurfaceThatSource) {
    EXPECT_THAT(logOf([&] { app->setSourceMode(); }), HasSubstr("No surface selected. Not enabling"));
    add(Quad, box(200, 200, 800, 600));
    app->selectNextSurface();
    const Output entering = outputOf([&] { app->setSourceMode(); });
    EXPECT_EQ(entering.printed, "num items after enable: 2\nnum items after enable: 1\n");
    EXPECT_THAT(entering.log, HasSubstr("Path is empty"));
    EXPECT_EQ(marks(), "---");

    clickToggle(100, 48);
    clickToggle(100, 67);
    // Clicking the toggle that is already on must neither turn it off nor count as another use of
    // the image, which the reference count below confirms.
    clickToggle(100, 67);
    EXPECT_EQ(marks(), "-x-");
    EXPECT_THAT(editorView().at(500, 400), looksLike(BLUE));
    saveLastPicture("source-selection");
    EXPECT_EQ(selected().getSource()->referenceCount, 1);

    Recorder unloads(app->getMediaServer()->imageUnloaded);
    // Moves the quad to the FBO source. That ends the only use of 2.png, so the image has to be
    // unloaded.
    clickToggle(300, 48);
    app->setSourceMode();
    EXPECT_EQ(marks(), "--x");
    EXPECT_THAT(unloads.take(), ElementsAre(ofToDataPath("sources/images/2.png")));

    app->setPresentationMode();
    // The same click chose an image before. Outside source selection the toggles must not react.
    clickToggle(100, 48);
    EXPECT_EQ(selected().getSource(), &fbo);
}

TEST_F(SourceSelection, AnUnknownFboNameLeavesTheCheckerboard) {
    app->createSurface(Quad);
    // Takes the quad off the checkerboard first; otherwise the check below could not tell whether
    // the unknown name had any effect.
    app->setNextSource();
    Gui::instance()->getSourcesEditorWidget()->setFboSource("unknown");
    EXPECT_EQ(selected().getSource(), selected().getDefaultSource());
}

using Editor = EngineTest;

TEST_F(Editor, SurvivesARandomWalk) {
    // The generator gives the same numbers for the same seed, so a walk that fails can be
    // repeated.
    std::mt19937 random(2026);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    // Half the calls aim at a handle, if the chosen editor has any. Of the other points, half lie
    // in the top 90 rows, where the source toggles are.
    const auto somewhere = [&] {
        Joints& joints = below(2) ? Gui::instance()->getProjectionEditorWidget()->getJoints()
                                  : Gui::instance()->getTextureEditorWidget()->getJoints();
        return !joints.empty() && below(2) ? joints[below(joints.size())].position
                                           : Vec2(below(600), below(below(2) ? 90 : 600));
    };
    // The erase key is listed three times, and so comes up more often than the others, to keep the
    // number of surfaces down.
    const std::string keys = "\t +,-.09<>[]cdghlpqt{}\x7f\x7f\x7f";
    const std::array modes{&Application::setPresentationMode, &Application::setTextureMode,
                           &Application::setProjectionMode, &Application::setSourceMode};
    // The weights add up to 79, so a key press has 30 chances in 79 at each step. Indices may be
    // -1 or too large, to try surfaces and vertices that do not exist.
    const std::vector<std::pair<int, Action>> weightedSteps{
        {30, [&] { key(keys[below(keys.size())]); }},
        {5, [&] { key(OF_KEY_LEFT + below(4)); }},
        {10, [&] { press(somewhere()); }},
        {15, [&] { dragTo(somewhere()); }},
        {8, [&] { release(somewhere()); }},
        {5, [&] { (*app.*modes[below(modes.size())])(); }},
        {3, [&] { app->selectVertex(below(8) - 1, below(12) - 1); }},
        {2, [&] { app->eraseSurface(surfaces().size() > 5 ? 0 : -1); }},
        {1,
         [&] {
             editorView(), ofNotifyEvent(ofEvents().mousePressed, {somewhere().x, somewhere().y});
         }},
    };
    std::vector<Action> steps;
    // Puts in as many copies of a step as its weight, so that an even choice from the list follows
    // the weights.
    for (const auto& [weight, step] : weightedSteps) steps.insert(steps.end(), weight, step);

    const Output output = outputOf([&] {
        for (int i = 0; i < 15'000; ++i) steps[below(steps.size())]();
    });
    EXPECT_GT(countOf(": exec", output.log), 2000); // so that the history overflowed
    app->saveProject();
    // One overflow or division by zero anywhere in the walk could stay in the coordinates until
    // they are saved, so the file is searched for its traces.
    EXPECT_THAT(contentOf("dizezavur.xml"), AllOf(Not(HasSubstr("nan")), Not(HasSubstr("inf"))));
}

TEST_F(Editor, TheHelpOverlayIsHiddenUntilShown) {
    Info info;
    const auto onBlue = [&] { return render([&] { ofClear(BLUE), info.draw(); }); };
    EXPECT_EQ(onBlue().count(BLUE, 0, 0, 600, 500), 600 * 500);

    info.setVisible(true);
    const Picture picture = onBlue();
    saveLastPicture("help");
    // The value fits a black panel with an alpha of 100 over the blue: 255 - 100 leaves 155.
    EXPECT_THAT(picture.at(300, 15), looksLike({0, 0, 155}));
    // Fits white text with an alpha of 200 on that panel: 0 becomes 200, and 155 becomes 155 * 55
    // / 255 + 200, about 233.
    EXPECT_GT(picture.count({200, 200, 233}, 10, 12, 100, 9), 100);
    EXPECT_GT(picture.count({200, 200, 233}, 10, 384, 100, 9), 100);
    EXPECT_THAT(picture.at(300, 420), looksLike(BLUE));
}

using Facade = WindowTest;

TEST_F(Facade, AutosavesEveryMinuteButOnlyOutsidePresentationMode) {
    ManualClock clock;
    dizEzavur engine;
    engine.setup();
    // A minute has to be exceeded: 60 saves nothing, while 60.5 does and starts the count anew, so
    // 120.5, exactly 60 later, is too early. At 1000 presentation mode holds the overdue save
    // back, and the first frame outside it makes up for it.
    const struct {
        Mode mode;
        float seconds;
        int saves;
    } frames[] = {
        {Mode::ProjectionMapping, 60, 0}, {Mode::TextureMapping, 60.5, 1},  {Mode::SourceSelection, 120.5, 0},
        {Mode::Presentation, 1000, 0},    {Mode::SourceSelection, 1001, 1},
    };
    for (const auto& frame : frames) {
        clock.seconds = frame.seconds;
        engine.setMode(frame.mode);
        // An invalid mode is only logged; the mode set just before has to stay.
        EXPECT_EQ(logOf([&] { engine.setMode(Mode{4}); }), "[warning] dizEzavur::setMode: Please specify valid mode\n");
        EXPECT_EQ(engine.getMode(), frame.mode);
        EXPECT_EQ(countOf("Saving project...", logOf([&] { engine.update(); })), frame.saves) << frame.seconds;
    }
}

TEST_F(Facade, ASecondEngineFindsNothingOfTheFirst) {
    writePng("sources/images/1.png", RED);
    // The Gui and the modes are singletons that outlive each Application, so the second pass meets
    // whatever the first one left in them.
    for (int run = 0; run < 2; ++run) {
        const auto app = std::make_unique<Application>();
        app->setSourceMode(); // before setup, the widgets would still point into the first engine
        render([&] { ProjectionMappingMode::instance()->draw(app.get()); });
        EXPECT_THAT(Gui::instance()->getTextureEditorWidget()->getJoints(), IsEmpty());

        app->setup();
        app->createSurface(Quad);
        app->setSourceMode();
        // Would reach any listener that the first engine had left behind.
        Gui::instance()->notifyBackgroundPressed({});
    }
}

} // namespace
