/*
 * Draws surfaces into a window of 1024 x 768 and checks the pixels, hit areas, events and messages
 * that result. A test typically makes a surface, gives it the fixture's gradient or another
 * source, renders it and compares single pixels. As the gradient's colour depends on the position,
 * one pixel tells which texture coordinate landed there. Several tests draw again after a change,
 * so that anything wrongly kept from an earlier draw would show.
 */
#include <optional>

#include "Surfaces/CircleSurface.h"
#include "Surfaces/GridWarpSurface.h"
#include "Surfaces/HexagonSurface.h"
#include "Surfaces/TriangleSurface.h"
#include "support/EngineFixtures.h"

namespace {

using enum SurfaceType;

// GoogleTest builds a new fixture for each test, so a test may replace the gradient's texture or
// alter its reference count without affecting the next.
class Surfaces : public WindowTest {
protected:
    static Picture pictureOf(BaseSurface& surface) {
        return render([&] { surface.draw(); });
    }

    TextureSource gradient{makeGradient()};
};

// A TriangleSurface constructed directly spans the whole window, while makeSurface() insets
// triangle and quad by 50 pixels: 1024 - 50 = 974 and 768 - 50 = 718. The hexagon lists its centre
// first, then its rim.
TEST_F(Surfaces, StartWithTheirDefaultGeometry) {
    EXPECT_EQ(pointsOf(TriangleSurface()), (Points{{512, 0}, {0, 768}, {1024, 768}}));
    EXPECT_EQ(pointsOf(*makeSurface(Triangle)), (Points{{512, 50}, {974, 718}, {50, 718}}));
    EXPECT_EQ(pointsOf(*makeSurface(Quad)), box(50, 50, 974, 718));
    EXPECT_EQ(pointsOf(*makeSurface(Circle)), (Points{{0, 0}, {0, 768}, {1024, 768}, {1024, 0}}));
    EXPECT_EQ(
        pointsOf(*makeSurface(Hexagon)),
        (Points{
            {512, 384}, {341.3333F, 0}, {682.6667F, 0}, {1024, 384}, {682.6667F, 768}, {341.3333F, 768}, {0, 384}}));
    EXPECT_THAT([] { makeSurface(Unspecified); }, throwsWith("Undefined surface type"));
}

TEST_F(Surfaces, EachKindShowsTheRightTexelAtTheRightPlace) {
    // In its default geometry, each kind spreads the texture evenly over the window less a margin.
    const struct {
        SurfaceType type;
        double margin;
        Points inside;
        Vec2 outside;
    } cases[] = {
        {Triangle, 50, {{512, 100}, {200, 690}, {800, 600}}, {200, 200}},
        {Quad, 50, {{60, 700}, {960, 60}, {700, 600}}, {40, 300}},
        {GridWarp, 100, {{110, 300}, {900, 120}, {200, 650}, {800, 500}}, {930, 300}},
        {Hexagon, 0, {{512, 50}, {800, 300}, {800, 500}, {512, 700}, {200, 500}, {200, 300}}, {50, 50}},
        {Circle, 0, {{512, 50}, {100, 300}, {800, 600}}, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto surface = makeSurface(c.type, {}, &gradient);
        const Picture picture = pictureOf(*surface);
        for (const auto [x, y] : c.inside) {
            // For the quad's point {700, 600} this is (650 / 924, 550 / 668), about (0.70, 0.82).
            EXPECT_THAT(picture.at(x, y),
                        showsTexel((x - c.margin) / (1024 - 2 * c.margin), (y - c.margin) / (768 - 2 * c.margin)));
            EXPECT_TRUE(surface->hitTest({x, y}));
        }
        EXPECT_THAT(picture.at(c.outside.x, c.outside.y), looksLike(BLACK));
        EXPECT_EQ(surface->hitTest(c.outside), c.type == Circle); // a circle is hit as its quad
    }
}

TEST_F(Surfaces, WithoutASourceShowTheCheckerboard) {
    const Picture picture = pictureOf(*makeSurface(Quad, box(0, 0, 500, 500)));
    EXPECT_EQ(picture.count(WHITE, 0, 0, 10, 10), 100);
    EXPECT_EQ(picture.count(BLACK, 10, 0, 10, 10), 100);
    EXPECT_EQ(picture.count(WHITE, 0, 0, 1024, 768), 500 * 500 / 2);
}

// The diagonals, from {400, 100} to {800, 700} and from {600, 100} to {200, 700}, meet a quarter
// of the way down, at {500, 250}. Plain interpolation over two triangles would put the texture's
// centre at {600, 400} instead.
TEST_F(Surfaces, AWarpedQuadHasTheTexturesCentreWhereItsDiagonalsCross) {
    const auto surface = makeSurface(Quad, {{400, 100}, {600, 100}, {800, 700}, {200, 700}}, &gradient);
    EXPECT_THAT(pictureOf(*surface).at(500, 250), showsTexel(0.5, 0.5));

    // The quad becomes a rectangle centred at {500, 400}. As nothing announces the change, the
    // draw has to read the vertices afresh.
    surface->getMesh().vertices[2].x = 600; // fires no event
    surface->getMesh().vertices[3].x = 400;
    EXPECT_THAT(pictureOf(*surface).at(500, 400), showsTexel(0.5, 0.5));

    // The corners are now {400, 100}, {600, 100}, {800, 700} and {400, 700}. With warping the
    // texture's centre would lie near {533, 300}; without it, it lies halfway from the first
    // corner to the third.
    surface->setVertex(2, {800, 700, 0});
    static_cast<QuadSurface&>(*surface).setPerspectiveWarping(false);
    EXPECT_THAT(pictureOf(*surface).at(600, 400), showsTexel(0.5, 0.5)); // the middle of the shared edge
}

// Nothing is compared: the test passes if no draw crashes or throws. The shapes are a point, a
// flat line, a box whose width of 6e38 overflows a float, and a bow-tie whose diagonals are
// parallel and so have no crossing.
TEST_F(Surfaces, DegenerateQuadsDrawWithoutHarm) {
    for (const Points& points : {box(5, 5, 5, 5), box(0, 9, 100, 9), box(-3e38F, -3e38F, 3e38F, 3e38F),
                                 Points{{0, 0}, {99, 99}, {99, 0}, {0, 99}}}) {
        pictureOf(*makeSurface(Quad, points));
    }
}

TEST_F(Surfaces, AGridWithoutCellsDrawsNothing) {
    // Vertices stand at the corners of cells, so 2 x 0 cells still have 3 x 1 vertices and 0 x 2
    // have 1 x 3. Hence three vertices are the right number although no triangle can be formed.
    for (const auto& [cols, rows] : {std::pair(2, 0), std::pair(0, 2)}) {
        GridWarpSurface grid;
        grid.setGridCols(cols);
        grid.setGridRows(rows);
        grid.setVertices({{0, 0, 0}, {500, 0, 0}, {0, 500, 0}});
        const Picture picture = render([&] { ofClear(BLUE), grid.draw(), grid.getMesh().drawWireframe(); });
        EXPECT_EQ(picture.count(BLUE, 0, 0, 500, 500), 500 * 500);
    }
}

TEST_F(Surfaces, ADrawLeavesStyleAndSourceAsItFoundThemAndSkipsAnEmptySource) {
    const ofStyle style{
        .color = {1, 2, 3, 4}, .fill = false, .lineWidth = 3, .circleResolution = 5, .rectMode = OF_RECTMODE_CENTER};
    const unsigned textureName = gradient.owned.getTextureData().textureID;
    BaseSource withoutTexture;
    TextureSource unallocated({});
    for (const SurfaceType type : ALL_KINDS) {
        const auto surface = makeSurface(type, {}, &gradient);
        surface->setTexCoord(1, {0.3F, 0.2F});
        ofSetStyle(style);
        pictureOf(*surface);
        EXPECT_EQ(ofGetStyle(), style);
        EXPECT_FALSE(ofGetUsingNormalizedTexCoords());
        EXPECT_EQ(gradient.owned.getTextureData().textureID, textureName);
        EXPECT_EQ(surface->getTexCoords()[1], Vec2(0.3F, 0.2F));

        ofSetStyle({});
        // The cast gives both entries one pointer type, without which the braced list has no
        // element type to deduce. Unlike a null source, these two must not bring up the
        // checkerboard.
        for (BaseSource* source : {&withoutTexture, static_cast<BaseSource*>(&unallocated)}) {
            surface->setSource(source);
            EXPECT_EQ(pictureOf(*surface).at(512, 384), BLACK);
        }
    }
}

TEST_F(Surfaces, ACircleCutsItsRegionOutAndFollowsASourceThatChangesSize) {
    CircleSurface circle;
    circle.setSource(&gradient);
    circle.setTexCoords(box(0.5F, 0, 1, 0.5F));
    const auto onBlue = [&] { return render([&] { ofClear(BLUE), circle.draw(); }); };
    // Pixel 256 is a quarter of the way across and 384 halfway down, so the region gives 0.5 +
    // 0.25 * 0.5 = 0.625 and 0.5 * 0.5 = 0.25.
    EXPECT_THAT(onBlue().at(256, 384), showsTexel(0.625, 0.25));
    EXPECT_THAT(onBlue().at(20, 20), looksLike(BLACK));

    // The rim of 5 texels is 20 pixels wide at first, and then 5.
    EXPECT_THAT(onBlue().at(12, 384), looksLike(BLACK));
    // The circle still holds the same source object, so the new size has to be noticed by the draw
    // itself.
    gradient.owned = makeGradient(1024, 1024);
    EXPECT_THAT(onBlue().at(12, 384), showsTexel(0.505, 0.25));

    // Half-transparent red must be blended over the blue a single time, which leaves 128 red and
    // 127 blue. Blended twice, the red would drop to about 64.
    gradient.owned = makePlainTexture({255, 0, 0, 128});
    EXPECT_THAT(onBlue().at(512, 384), looksLike({128, 0, 127}));
}

// The steps build on each other, so their order matters: whatever a step does not change stays as
// the previous one left it. Together they rule out a cache that trusts the source's address, the
// texture's identity or the absence of setter calls, since each of these can stay the same while
// the picture changes.
TEST_F(Surfaces, ACircleNeverShowsAStalePicture) {
    std::optional<TextureSource> plain(makePlainTexture(RED));
    TextureSource sameTexture(plain->owned);
    ofFbo fbo;
    fbo.allocate(64, 64);
    BaseSource painted(&fbo.getTexture());
    CircleSurface circle;

    const auto loadGrey = [](ofTexture& texture, std::uint8_t level) {
        const std::vector<std::uint8_t> pixels(std::size_t{64} * 64, level);
        texture.loadData({pixels.data(), 64, 64, PixelFormat::Grey});
    };
    const auto paint = [&](ofColor color) { fbo.begin(), ofClear(color), fbo.end(); };
    const struct {
        const char* what;
        Action change;
        testing::Matcher<ofColor> center;
    } steps[] = {
        {"a source", [&] { circle.setSource(&sameTexture); }, looksLike(RED)},
        {"another with the same texture", [&] { circle.setSource(&*plain); }, looksLike(RED)},
        {"another at the same address", [&] { plain.emplace(makePlainTexture(GREEN)); }, looksLike(GREEN)},
        {"a video's first picture", [&] { loadGrey(plain->owned, 80); }, looksLike({80, 80, 80})},
        {"its next picture", [&] { loadGrey(plain->owned, 160); }, looksLike({160, 160, 160})},
        {"an FBO", [&] { paint(BLUE), circle.setSource(&painted); }, looksLike(BLUE)},
        {"its next picture", [&] { paint(RED); }, looksLike(RED)},
        {"a gradient", [&] { circle.setSource(&gradient); }, showsTexel(0.5, 0.5)},
        {"texture coordinates", [&] { circle.setTexCoords(box(0.5F, 0, 1, 0.5F)); }, showsTexel(0.75, 0.25)},
    };
    for (const auto& step : steps) {
        step.change();
        // The second frame follows no change, so a picture kept from the first is checked as well.
        for (int frame = 0; frame < 2; ++frame) EXPECT_THAT(pictureOf(circle).at(512, 384), step.center) << step.what;
    }
}

TEST_F(Surfaces, ACloneLooksTheSameAndOutlivesItsOriginal) {
    for (const SurfaceType type : ALL_KINDS) {
        for (BaseSource* source : {static_cast<BaseSource*>(&gradient), static_cast<BaseSource*>(nullptr)}) {
            auto original = makeSurface(type, {}, source);
            // Regridding resets the vertices, so it must come before the one set below.
            if (auto* grid = dynamic_cast<GridWarpSurface*>(original.get())) grid->setGridCols(4);
            original->setVertex(0, {200, 150, 0});
            original->setTexCoord(2, {0.8F, 0.7F});
            const Picture expected = pictureOf(*original);

            // A count set by hand makes the result predictable: cloning adds one for a shared
            // source and nothing for null. The original is gone before the comparisons, so the
            // copy cannot lean on it.
            gradient.referenceCount = 1;
            const auto copy = original->clone();
            original.reset();
            EXPECT_EQ(copy->getType(), type);
            EXPECT_EQ(gradient.referenceCount, source ? 2 : 1);
            EXPECT_TRUE(pictureOf(*copy).looksLike(expected)) << static_cast<int>(type);
        }
    }
}

TEST_F(Surfaces, BadIndicesAndListsChangeNothing) {
    for (const SurfaceType type : ALL_KINDS) {
        const auto surface = makeSurface(type);
        const Points before = pointsOf(*surface);
        const int count = std::ssize(before);
        for (const int index : {-1, count}) {
            const auto setVertex = [&] { surface->setVertex(index, {}); };
            const auto setTexCoord = [&] { surface->setTexCoord(index, {}); };
            // A grid answers a bad index with an exception, the other kinds with a log entry.
            // Lists of the wrong length throw for both.
            if (type == GridWarp) {
                EXPECT_THAT(setVertex, throwsWith("Vertex with provided index does not exist"));
                EXPECT_THAT(setTexCoord, throwsWith("Texture coordinate with provided index does not exist"));
            } else {
                EXPECT_EQ(logOf(setVertex),
                          "[notice] Vertex with this index does not exist: " + std::to_string(index) + "\n");
                EXPECT_THAT(logOf(setTexCoord), HasSubstr("Texture coordinate with this index does not exist: "));
            }
        }
        EXPECT_THAT([&] { surface->setVertices(std::vector<Vec3>(count - 1)); },
                    throwsWith("Wrong number of vertices"));
        EXPECT_THAT([&] { surface->setTexCoords(Points(count + 1)); },
                    throwsWith("Wrong number of texture coordinates"));
        EXPECT_EQ(pointsOf(*surface), before);
    }
}

// The factor refers to the original size, not the current one. Around the centre {60, 45}, the
// half sizes 50 and 25 double to 100 and 50, giving -40 to 160 and -5 to 95. A relative factor of
// 1 would leave the doubled box as it is.
TEST_F(Surfaces, ScaleAbsolutelyAboutTheirCentre) {
    const auto surface = makeSurface(Quad, box(10, 20, 110, 70));
    EXPECT_EQ(surface->getBoundingBox(), (ofRectangle{10, 20, 100, 50}));
    surface->scaleTo(2);
    EXPECT_EQ(pointsOf(*surface), box(-40, -5, 160, 95));
    surface->scaleTo(1);
    EXPECT_EQ(pointsOf(*surface), box(10, 20, 110, 70));
}

TEST_F(Surfaces, OutlinesFollowTheRimOrTheBorder) {
    HexagonSurface hexagon;
    // The centre is left out, so seven vertices give six outline points. Without a source the
    // texture counts as 500 x 500, which turns the third rim point's {1, 0.5} into {500, 250}.
    EXPECT_EQ(hexagon.getTextureHitArea().getVertices().size(), 6U);
    EXPECT_EQ(flattened(hexagon.getTextureHitArea().getVertices())[2], Vec2(500, 250));
    hexagon.setup(hexagon.getVertices(), {{0, 0}, {1, 0}, {1, 1}}, &gradient);
    EXPECT_EQ(flattened(hexagon.getTextureHitArea().getVertices()), (Points{{256, 0}, {256, 256}}));

    GridWarpSurface grid;
    grid.setGridRows(1);
    EXPECT_EQ(flattened(grid.getHitArea().getVertices()),
              (Points{{100, 100}, {512, 100}, {924, 100}, {924, 668}, {924, 668}, {512, 668}, {100, 668}, {100, 668}}));
    EXPECT_EQ(flattened(grid.getTextureHitArea().getVertices()), box(0, 0, 500, 500));
}

TEST_F(Surfaces, RegriddingResetsTheWarpEvenBeyondSixteenBitIndices) {
    GridWarpSurface grid;
    grid.setSource(&gradient);
    grid.setVertex(0, {1, 1, 0});
    Recorder changes(grid.verticesChangedEvent);
    grid.setGridCols(3);
    EXPECT_THAT(changes.take(), ElementsAre(testing::SizeIs(12)));
    EXPECT_EQ(pointsOf(grid)[0], Vec2(100, 100));

    // This makes 301 x 301 = 90601 vertices, more than the 65536 that 16-bit indices reach. Pixel
    // row 660 lies in cell row 295, whose vertices start at 295 * 301 = 88795, so truncated
    // indices would show there.
    grid.setGridCols(300);
    grid.setGridRows(300);
    EXPECT_THAT(pictureOf(grid).at(512, 660), showsTexel(0.5, 560.0 / 568));
}

} // namespace
