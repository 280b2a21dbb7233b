/*
 * Gives engine tests their shapes, sources and a complete application to work on. EngineTest
 * writes two pictures, then restart() registers the FBO source and sets the application up. Keys
 * and mouse events go straight to the current mode, each followed by update(). Free helpers build
 * surfaces and read their vertices back as plain points. restart() replaces the application, so
 * references from surfaces(), selected() or add() do not survive it.
 */
#pragma once

#include "Application/Application.h"
#include "Sources/FboSource.h"
#include "Surfaces/SurfaceFactory.h"
#include "graphics/Screen.h"
#include "graphics/Shapes.h"
#include "graphics/Style.h"
#include "support/Fixtures.h"
#include "support/Picture.h"

using namespace ofx::lumarq;

using Points = std::vector<Vec2>;

inline constexpr SurfaceType ALL_KINDS[] = {SurfaceType::Triangle, SurfaceType::Quad, SurfaceType::GridWarp,
                                            SurfaceType::Hexagon, SurfaceType::Circle};

namespace ofx::lumarq {

/// For tests, points are equal within rounding.
inline bool operator==(const Vec2& a, const Vec2& b) {
    // The margin grows with the distance from the origin: 1e-5 there, about 0.01 at 1000. The
    // operator stands in the namespace of Vec2, where the comparison of whole vectors of points
    // finds it.
    return a.distance(b) <= 1e-5F * (1 + a.distance({}));
}

// GoogleTest finds this through the namespace of Vec2 and prints coordinates when a comparison
// fails.
inline void PrintTo(const Vec2& point, std::ostream* stream) {
    *stream << "(" << point.x << ", " << point.y << ")";
}

} // namespace ofx::lumarq

template <typename Vertex>
Points flattened(const std::vector<Vertex>& vertices) {
    Points points;
    for (const Vertex& vertex : vertices) points.emplace_back(vertex.x, vertex.y);
    return points;
}

inline Points pointsOf(const BaseSurface& surface) {
    return flattened(surface.getVertices());
}

/// Clockwise from the top left.
inline Points box(float left, float top, float right, float bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

/// From the factory; without points it keeps the default geometry.
inline std::unique_ptr<BaseSurface> makeSurface(SurfaceType type, const Points& points = {},
                                                BaseSource* source = nullptr) {
    auto surface = SurfaceFactory::instance()->createSurface(type);
    // Vertices beyond the given points keep the factory's position, so two points place two
    // corners of a triangle and leave the third.
    for (int i = 0; i < std::ssize(points); ++i) surface->setVertex(i, {points[i].x, points[i].y, 0});
    if (source) surface->setSource(source);
    return surface;
}

/// A source that owns its texture.
struct TextureSource : BaseSource {
    // The base is built before the member, so it gets the address of a texture that does not exist
    // yet and may only keep it.
    explicit TextureSource(ofTexture picture) : BaseSource(&owned), owned(std::move(picture)) {}
    ofTexture owned;
};

/// Translucent green, with a red top-left quarter.
struct PaintedFbo : FboSource {
    explicit PaintedFbo(const std::string& name = "painted") : FboSource(name) { allocate(100, 100); }

    void update() override { ++updates; }
    void draw() override {
        ++draws;
        ofClear({0, 255, 0, 100});
        ofSetColor(RED);
        ofDrawRectangle({0, 0, 50, 50});
    }

    using FboSource::backgroundRun;
    using FboSource::setDisableDraw;
    int updates = 0;
    int draws = 0;
};

/// A whole engine on an empty project, whose library holds a red 1.png, a blue 2.png and an FBO source.
class EngineTest : public WindowTest {
protected:
    // The base class has emptied the data folder by now, so the pictures are written before
    // restart() sets the application up.
    EngineTest() {
        writePng("sources/images/1.png", RED);
        writePng("sources/images/2.png", BLUE);
        restart();
    }

    void restart() {
        // The old application goes first, so that two never exist at once.
        app.reset();
        app = std::make_unique<Application>();
        app->getMediaServer()->addFboSource(fbo);
        app->setup();
    }

    SurfaceManager& surfaces() { return *app->getSurfaceManager(); }
    // Needs a selection, since the pointer is not checked.
    BaseSurface& selected() { return *surfaces().getSelectedSurface(); }

    BaseSurface& add(SurfaceType type, const Points& points = {}) {
        surfaces().addSurface(makeSurface(type, points));
        return *surfaces().getActivePreset()->back();
    }

    /// Each of these is followed by a frame's update, as input would be.
    void type(const std::string& keys) {
        for (const char character : keys) key(character);
    }
    void key(int code) {
        app->getState()->onKeyPressed(app.get(), {code});
        app->update();
    }
    void press(Vec2 at) { mouse(&ApplicationBaseMode::onMousePressed, ofMouseEventArgs::Type::Pressed, at); }
    void dragTo(Vec2 at) { mouse(&ApplicationBaseMode::onMouseDragged, ofMouseEventArgs::Type::Dragged, at); }
    void release(Vec2 at) { mouse(&ApplicationBaseMode::onMouseReleased, ofMouseEventArgs::Type::Released, at); }
    void click(Vec2 at) {
        press(at);
        release(at);
    }
    void drag(Vec2 from, Vec2 to) {
        press(from);
        // Dragging in two steps gives the mode a position on the way: from (0, 0) to (10, 20) it
        // passes (5, 10).
        dragTo((from + to) / Vec2(2, 2));
        dragTo(to);
        release(to);
    }

    /// The current mode's own view, which the program itself never shows.
    Picture editorView() {
        return render([&] {
            app->getMediaServer()->draw();
            app->getState()->draw(app.get());
        });
    }

    // Declared before the application, so it outlives the media server it is registered with.
    PaintedFbo fbo;
    std::unique_ptr<Application> app;

private:
    // Handler and type are passed separately and must belong together, as in press(), dragTo() and
    // release().
    void mouse(void (ApplicationBaseMode::*handler)(Application*, ofMouseEventArgs&), ofMouseEventArgs::Type type,
               Vec2 at) {
        ofMouseEventArgs args{.x = at.x, .y = at.y, .type = type};
        (app->getState()->*handler)(app.get(), args);
        app->update();
    }
};
