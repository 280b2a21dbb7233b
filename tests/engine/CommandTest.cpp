/*
 * Checks that undo() brings back what a command changed, and that it copes with surfaces and
 * presets that have gone or been replaced since. The fixture builds one scene, and a table runs
 * commands against it, comparing the text of state() before and after. Other tests use run() to
 * execute commands outside the history and undo them in an order of their own, or go through the
 * application where it matters what the history keeps alive.
 */
#include <sstream>

#include "Application/Modes/PresentationMode.h"
#include "Application/Modes/TextureMappingMode.h"
#include "Commands/GeometryCmds.h"
#include "Commands/GridCmds.h"
#include "Commands/LayerCmds.h"
#include "Commands/SelectionCmds.h"
#include "Commands/SourceCmds.h"
#include "Commands/TexCoordCmds.h"
#include "Commands/ViewCmds.h"
#include "Gui/Gui.h"
#include "Surfaces/HexagonSurface.h"
#include "core/Files.h"
#include "support/EngineFixtures.h"

namespace {

using enum SurfaceType;
using Command = std::unique_ptr<BaseUndoCmd>;

// Returns the base pointer, so that the factories of different commands fit one std::function
// type. The arguments are deduced by value: a string literal arrives as a const char*.
template <typename Cmd, typename... Args>
Command make(Args... args) {
    return std::make_unique<Cmd>(args...);
}

/// A quad, a warped grid and a triangle; the grid is selected, in texture mapping.
class Commands : public EngineTest {
protected:
    Commands() { buildScene(); }

    // Called by the constructor and again for each case of the table, so nothing that one command
    // leaves behind reaches the next. The pointers to the manager and the surfaces are fetched
    // anew after restart().
    void buildScene() {
        restart();
        manager = &surfaces();
        // The layers from the bottom are quad 0, grid 1 and triangle 2. From the middle, the grid
        // can move both up and down.
        quad = static_cast<QuadSurface*>(&add(Quad));
        // Warped, so that an undo which laid the points out evenly, instead of restoring them,
        // would show in state().
        grid = static_cast<GridWarpSurface*>(&add(GridWarp, {{120, 90}}));
        add(Triangle);
        manager->selectSurface(grid);
        app->setTextureMode();
        // With a pan other than zero, state() tells an undo that returns to the old pan from one
        // that merely resets it.
        textureMode->setTranslation({7, 8, 0});
    }

    /// Everything that a command can change.
    std::string state() {
        std::ostringstream text;
        // Four significant digits, so that the float rounding of a move there and back does not
        // count as a difference.
        text.precision(4);
        for (const auto& surface : manager->getActivePreset()->getSurfaces()) {
            text << static_cast<int>(surface->getType()) << ' ' << surface->getSource()->getName() << ':';
            for (const Vec2& point : pointsOf(*surface)) text << ' ' << point.x << ',' << point.y;
            for (const Vec2& point : surface->getTexCoords()) text << ' ' << point.x << ',' << point.y;
            text << '\n';
        }
        for (const CircleJoint& handle : textures->getJoints())
            text << handle.position.x << ',' << handle.position.y << ' ';
        // The mode is written as the address of its object, which is enough to tell two modes
        // apart within one run.
        text << "\nselected " << manager->getSelectedSurfaceIndex() << ' ' << manager->getSelectedVertexIndex() << ' '
             << textures->getSelectedTexCoord() << " warping " << quad->getPerspectiveWarping() << " mode "
             << app->getState() << " pan " << textureMode->getTranslation().x << " view " << textureMode->getDrawMode();
        return text.str();
    }

    // Executes a command outside the history and hands it back, so that the test owns it and
    // decides when it is undone.
    static Command run(Command command) {
        command->exec();
        return command;
    }

    SurfaceManager* manager = nullptr;
    QuadSurface* quad = nullptr;
    GridWarpSurface* grid = nullptr;
    // Fetched only once, unlike the pointers above: these come from singletons and stay in use
    // across buildScene().
    TextureEditorWidget* textures = Gui::instance()->getTextureEditorWidget();
    SourcesEditorWidget* sources = Gui::instance()->getSourcesEditorWidget();
    TextureMappingMode* textureMode = TextureMappingMode::instance();
};

TEST_F(Commands, EachUndoRestoresWhatItsCommandChangedAndBothAreLogged) {
    const std::string blue = ofToDataPath("sources/images/2.png");
    // The grid has three by three points: vertex 4 is its centre, and vertex 8, its last, vanishes
    // when a column or row is removed.
    const auto onVertex = [&] { manager->selectVertex(4); };
    const auto onHandle = [&] { textures->selectTexCoord(2); };
    const auto onLastVertex = [&] { manager->selectVertex(8); };
    const auto onTop = [&] { manager->selectSurface(2); };
    // The surface comes first, because the vertex is chosen on the selected surface.
    const auto onTopVertex = [&] { onTop(), manager->selectVertex(1); };
    const auto onImage = [&] { sources->setImageSource(blue), textures->createJoints(); };
    const auto dragSurface = [&] { grid->moveBy({30, -12, 0}); };
    const auto dragVertex = [&] { grid->setVertex(4, {1, 2, 0}); };
    const auto dragArea = [&] { textures->moveTexCoords({125, 250}); };
    const auto dragCorner = [&] { textures->moveTexCoordTo(2, {0.5, 0.75}); };
    constexpr bool LOGS_EXEC = true, SILENT = false;

    const struct {
        // Matched letter by letter against the log, so it can differ from the class name:
        // MvLayerUpCmd logs its undo as MvLayerUoCmd.
        std::string undoModule;
        bool logsExec;
        // A factory, not a finished command: it runs after buildScene() and before(), so it picks
        // up the pointers of the current scene. A command built along with the table would hold
        // those of an earlier one.
        std::function<Command()> build;
        // Sets up a state that is harder to bring back, such as a selected vertex that the command
        // deselects.
        Action before = [] {};
        /// What the editor does after a command that only remembers.
        Action after = [] {};
    } cases[] = {
        {"SelSurfaceCmd", SILENT, [&] { return make<SelSurfaceCmd>(manager, quad); }, onVertex},
        {"SelNextSurfaceCmd", LOGS_EXEC, [&] { return make<SelNextSurfaceCmd>(manager); },
         [&] { manager->deselectSurface(); }},
        {"SelPrevSurfaceCmd", SILENT, [&] { return make<SelPrevSurfaceCmd>(manager); }},
        {"DeselectSurfaceCmd", LOGS_EXEC, [&] { return make<DeselectSurfaceCmd>(manager); }, onVertex},
        {"SelVertexCmd", SILENT, [&] { return make<SelVertexCmd>(manager, 99); }, onVertex},
        {"SelNextVertexCmd", SILENT, [&] { return make<SelNextVertexCmd>(manager); }},
        {"SelPrevVertexCmd", SILENT, [&] { return make<SelPrevVertexCmd>(manager); }},
        {"MvSelectionCmd", LOGS_EXEC, [&] { return make<MvSelectionCmd>(manager, Vec3(5, -3, 0)); }, onVertex},
        {"AddSurfaceCmd", SILENT, [&] { return make<AddSurfaceCmd>(manager, Hexagon); }, onVertex},
        {"RmSurfaceCmd", SILENT, [&] { return make<RmSurfaceCmd>(manager, 2); }, onTop},
        {"RmSurfaceCmd", SILENT, [&] { return make<RmSurfaceCmd>(manager, 2); }, onTopVertex},
        {"RmSurfaceCmd", SILENT, [&] { return make<RmSurfaceCmd>(manager, 2); }, onVertex},
        {"DuplicateSurfaceCmd", LOGS_EXEC, [&] { return make<DuplicateSurfaceCmd>(grid, manager); }, onVertex},
        {"MvLayerUoCmd", LOGS_EXEC, [&] { return make<MvLayerUpCmd>(manager->getActivePreset(), grid); }},
        {"MvLayerDnCmd", LOGS_EXEC, [&] { return make<MvLayerDnCmd>(manager->getActivePreset(), grid); }},
        {"AddGridColCmd", SILENT, [&] { return make<AddGridColCmd>(grid); }, dragArea},
        {"AddGridRowCmd", SILENT, [&] { return make<AddGridRowCmd>(grid); }},
        {"RmGridColCmd", SILENT, [&] { return make<RmGridColCmd>(grid, manager); }, onLastVertex},
        {"RmGridRowCmd", SILENT, [&] { return make<RmGridRowCmd>(grid, manager); }, onLastVertex},
        {"TogglePerspectiveCmd", LOGS_EXEC, [&] { return make<TogglePerspectiveCmd>(quad); }},
        {"ScaleSurfaceFromToCmd", LOGS_EXEC, [&] { return make<ScaleSurfaceFromToCmd>(grid, 1.0F, 2.0F); }},
        {"StartDragSurfaceCmd", LOGS_EXEC, [&] { return make<StartDragSurfaceCmd>(grid); }, onVertex, dragSurface},
        {"MvSurfaceVertCommand", LOGS_EXEC, [&] { return make<MvSurfaceVertCmd>(4, grid); }, onVertex, dragVertex},
        {"MvAllTexCoordsCmd", LOGS_EXEC, [&] { return make<MvAllTexCoordsCmd>(grid, textures); }, onVertex, dragArea},
        {"MvTexCoordCmd", LOGS_EXEC, [&] { return make<MvTexCoordCmd>(2, Vec2(4, 5)); }, onHandle},
        {"SaveTexCoordPosCmd", LOGS_EXEC, [&] { return make<SaveTexCoordPosCmd>(2, Vec2(1, 1)); }, onHandle,
         dragCorner},
        {"SelTexCoordCmd", LOGS_EXEC, [&] { return make<SelTexCoordCmd>(textures, 1); }},
        {"SelNextTexCoordCmd", LOGS_EXEC, [&] { return make<SelNextTexCoordCmd>(textures); }, onHandle},
        {"SelPrevTexCoordCmd", LOGS_EXEC, [&] { return make<SelPrevTexCoordCmd>(textures); }},
        {"DeselectTexCoordCmd", LOGS_EXEC, [&] { return make<DeselectTexCoordCmd>(textures); }, onHandle},
        {"TranslateCanvasCmd", LOGS_EXEC,
         [&] { return make<TranslateCanvasCmd>(app.get(), ofVec3f(7, 8, 0), ofVec3f(1, 2, 0)); }},
        {"SetTexMapDrawModeCmd", LOGS_EXEC, [&] { return make<SetTexMapDrawModeCmd>(textureMode, 2); }},
        {"SetApplicationModeCmd", SILENT,
         [&] { return make<SetApplicationModeCmd>(app.get(), PresentationMode::instance()); }},
        {"SetSourceCmd", LOGS_EXEC, [&] { return make<SetSourceCmd>(SourceType::Fbo, "painted", grid, sources); }},
        {"SetSourceCmd", LOGS_EXEC, [&] { return make<SetSourceCmd>(SourceType::None, "", grid, sources); }, onImage},
        {"SetNextSourceCmd", LOGS_EXEC, [&] { return make<SetNextSourceCmd>(grid, sources); }},
        {"SetNextSourceCmd", LOGS_EXEC, [&] { return make<SetNextSourceCmd>(grid, sources); }, onImage},
        {"SetNextSourceCmd", LOGS_EXEC, [&] { return make<SetNextSourceCmd>(grid, sources); },
         [&] { sources->setImageSource("/unlisted.png"), textures->createJoints(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.undoModule);
        buildScene();
        c.before();
        const std::string original = state();

        const Command command = c.build();
        // The flag counts as 1 or 0: a command that logs must do so exactly once, a silent one not
        // at all.
        EXPECT_EQ(countOf(": exec\n", logOf([&] { command->exec(); })), c.logsExec);
        c.after();
        // Without this, a command that did nothing would pass the comparison after the undo.
        EXPECT_NE(state(), original);
        // The undo's own line has to come first; others may follow it.
        EXPECT_THAT(logOf([&] { command->undo(); }), testing::StartsWith("[notice] " + c.undoModule + ": undo\n"));
        EXPECT_EQ(state(), original);
    }
}

TEST_F(Commands, UndoingACornerDragOnAGridRestoresThatCorner) {
    // Without a pan, window positions are pixels of the 500-pixel checkerboard, which puts the
    // last handle at {500, 500}. A click that does not move it must leave no command.
    textureMode->setTranslation({0, 0, 0});
    EXPECT_THAT(logOf([&] { click({500, 500}); }), Not(HasSubstr("SaveTexCoordPosCmd")));
    drag({500, 500}, {250, 400});
    // 250 / 500 is 0.5 and 400 / 500 is 0.8. A grid has only four handles, one for each corner, so
    // handle 2 stands for point 8 of the nine.
    EXPECT_EQ(grid->getTexCoords()[8], Vec2(0.5F, 0.8F));

    // Built with the old position and undone without an exec(), since undo() needs no more than
    // the handle and that position.
    SaveTexCoordPosCmd(2, {1, 1}).undo();
    EXPECT_EQ(grid->getTexCoords()[8], Vec2(1, 1));
    // Point 2 is the upper right corner, which followed the drag to x = 0.5 because the area stays
    // a rectangle. The undo leaves it there.
    EXPECT_EQ(grid->getTexCoords()[2], Vec2(0.5F, 0));
}

TEST_F(Commands, UndoingAnAddRemovesTheAddedSurfaceWhereverItLies) {
    const Command added = run(make<AddSurfaceCmd>(manager, Hexagon));
    const Command removed = run(make<RmSurfaceCmd>(manager, 0));
    // The quad returns on top, giving grid, triangle, hexagon, quad. The hexagon is no longer the
    // last surface, and undoing its creation still has to find it.
    removed->undo();
    added->undo();
    EXPECT_EQ(manager->size(), 3);
    EXPECT_EQ(manager->getSurface(0), grid);
    EXPECT_EQ(manager->getSurface(2), quad);
    // The first undo has given the stored surface back, so a second one finds none and only logs.
    EXPECT_THAT(logOf([&] { removed->undo(); }), HasSubstr("[error] RmSurfaceCmd: No surface stored"));
}

TEST_F(Commands, ThatDidNothingUndoNothing) {
    // With no files to list, SetNextSourceCmd has no image to step to.
    shell("rm -r sources");
    // The fixture's engine goes before another is set up, since both would use the same Gui
    // singleton.
    app.reset();
    Application bare;
    bare.setup();
    bare.createSurface(GridWarp);
    auto* single = static_cast<GridWarpSurface*>(bare.getSurfaceManager()->getSurface(0));
    single->setGridCols(1);
    // The largest float is about 3.4e38. The move by 3e38 below would take this vertex to
    // infinity, and subtracting the same amount again could not bring it back.
    single->setVertex(0, {3e38F, 2, 0});
    sources->setImageSource("/unlisted.png");
    const Points before = pointsOf(*single);

    run(make<RmGridColCmd>(single, bare.getSurfaceManager()))->undo();
    // One column and two rows have 2 by 3 points, so there is no vertex 99.
    run(make<MvSurfaceVertCmd>(99, single))->undo();
    run(make<MvSelectionCmd>(bare.getSurfaceManager(), Vec3(3e38F, 0, 0)))->undo();
    run(make<SetNextSourceCmd>(single, sources))->undo();
    // Not undone, so the check of the name shows that exec() itself left the source alone.
    run(make<SetSourceCmd>(SourceType{4}, "", single, sources));
    EXPECT_EQ(pointsOf(*single), before);
    EXPECT_EQ(single->getSource()->getName(), "unlisted.png");
}

TEST_F(Commands, NothingTouchesASurfaceThatTheHistoryDestroyed) {
    sources->setFboSource("painted");
    quad->setSource(&fbo);
    std::vector<Command> commands;
    commands.push_back(run(make<DeselectSurfaceCmd>(manager)));
    commands.back()->undo();
    commands.push_back(run(make<TogglePerspectiveCmd>(quad)));
    commands.push_back(run(make<AddGridRowCmd>(grid)));
    commands.push_back(run(make<ScaleSurfaceFromToCmd>(grid, 1.0F, 2.0F)));
    commands.push_back(run(make<StartDragSurfaceCmd>(grid)));
    commands.push_back(run(make<MvSurfaceVertCmd>(0, grid)));
    commands.push_back(run(make<MvAllTexCoordsCmd>(grid, textures)));
    commands.push_back(run(make<ToggleAnimatedSourceCmd>(grid)));
    app->setTextureMode(); // the texture editor holds the grid, and the texture highlight the quad
    textures->selectTexCoord(0);

    // Watches the grid without keeping it alive, and turns false once the grid is destroyed.
    const SurfaceRef<> watched(grid);
    app->eraseSurface(1);
    app->eraseSurface(0);
    manager->selectSurface(0);
    // The two erasures and these commands fill the history exactly: with a limit of 10, the loop
    // would add 8. The erasure of the grid is then the oldest entry and still owns it.
    for (std::size_t i = 2; i < CmdManager::HISTORY_LIMIT; ++i) app->selectNextVertex();
    EXPECT_TRUE(watched);
    // One command more pushes out the erasure of the grid, and the next one below that of the
    // quad.
    app->selectNextVertex();
    EXPECT_FALSE(watched);
    app->selectNextVertex();

    app->update();
    editorView();
    // The commands still refer to the grid and the quad, which no longer exist; the triangle is
    // all that remains.
    for (const Command& command : commands) command->undo();
    EXPECT_EQ(manager->size(), 1);
}

TEST_F(Commands, UndoingALayerMoveLeavesPresetsLoadedSinceAlone) {
    // Up and down again brings the grid back to layer 1, where the saved project then has it.
    const Command up = run(make<MvLayerUpCmd>(manager->getActivePreset(), grid));
    const Command down = run(make<MvLayerDnCmd>(manager->getActivePreset(), grid));
    app->saveProject();
    app->eraseSurface(1); // the history keeps the grid alive beyond its preset
    ASSERT_TRUE(app->loadXmlSettings("dizezavur.xml"));
    for (const Command* command : {&down, &up}) {
        (*command)->undo();
        // Checked after each undo, because the two moves are opposites: if both touched the loaded
        // preset, they would cancel out and a check at the end would miss it.
        EXPECT_EQ(manager->getSurface(1)->getType(), GridWarp);
    }
}

TEST_F(Commands, UndoingADragOfASurfaceWithoutPointsDoesNothing) {
    auto& hexagon = static_cast<HexagonSurface&>(add(Hexagon));
    // Leaves the hexagon without vertices and texture coordinates, so the undos have no first
    // point from which to measure a drag.
    hexagon.setup({}, {}, hexagon.getSource());
    const std::string original = state();
    run(make<StartDragSurfaceCmd>(&hexagon))->undo();
    run(make<MvAllTexCoordsCmd>(&hexagon, textures))->undo();
    EXPECT_EQ(state(), original);
}

TEST_F(Commands, ALayerMoveThatCannotBeMadeThrows) {
    // The commands go through the history here, which has to let their exceptions pass to the
    // caller.
    CmdManager& history = *app->getCmdManager();
    SurfaceStack* stack = manager->getActivePreset();
    EXPECT_THAT([&] { history.exec<MvLayerUpCmd>(stack, nullptr); },
                throwsWith("MvLayerUpCmd used with no surface selected"));
    EXPECT_THAT([&] { history.exec<MvLayerUpCmd>(stack, stack->back()); },
                throwsWith("Check if selected surface is not top before using MvLayerUpCmd"));
    // The quad is the bottom layer and has nothing below it to change places with.
    EXPECT_THROW(history.exec<MvLayerDnCmd>(stack, quad), std::runtime_error);
}

} // namespace
