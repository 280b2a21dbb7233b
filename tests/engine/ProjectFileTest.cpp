/*
 * Checks how a project survives being saved, loaded and damaged. Small builders assemble XML text,
 * the fixture writes it as the project file and restarts the application on it, and the tests look
 * at the surfaces, the log and the files on disk. A file may load whole, with defaults for what is
 * missing; or in part, after which saves go to surfaces.xml and the project file keeps its text;
 * or not at all, and then the start throws. Each top-level surfaces element is one preset, so a
 * file may have several roots.
 */
#include "Application/SettingsLoader.h"
#include "Surfaces/GridWarpSurface.h"
#include "Surfaces/QuadSurface.h"
#include "core/Files.h"
#include "support/EngineFixtures.h"

namespace {

using enum SurfaceType;

constexpr const char* PROJECT = "dizezavur.xml";

std::string element(const std::string& name, const std::string& content) {
    return "<" + name + ">" + content + "</" + name + ">";
}

// Makes as many texture coordinates as vertices, so a case that needs unequal numbers has to add
// an element of its own.
std::string geometry(int count, const std::string& point = "<x>1</x><y>2</y>") {
    std::string vertices, texCoords;
    for (int i = 0; i < count; ++i) {
        vertices += element("vertex", point);
        texCoords += element("texCoord", point);
    }
    return element("vertices", vertices) + element("texCoords", texCoords);
}

std::string source(const std::string& type, const std::string& name) {
    return element("source", element("source-type", type) + element("source-name", name));
}

std::string counts(const std::string& cols, const std::string& rows) {
    return element("properties", element("gridCols", cols) + element("gridRows", rows));
}

// An empty type leaves the attribute out altogether, and the loader must then infer the kind from
// the vertices and grid counts.
std::string surface(const std::string& type, const std::string& content) {
    return (type.empty() ? "<surface>" : "<surface type='" + type + "'>") + content + "</surface>";
}

class ProjectFile : public EngineTest {
protected:
    Output load(const std::string& text) {
        writeFile(PROJECT, text);
        return outputOf([&] { restart(); });
    }
};

TEST_F(ProjectFile, IsCreatedEmptyAndWrittenInItsExactLayout) {
    EXPECT_EQ(contentOf(PROJECT), "<surfaces />\n");

    auto& grid = static_cast<GridWarpSurface&>(add(GridWarp));
    // With 0 columns and 0 rows the grid has (0 + 1) x (0 + 1) = 1 vertex, which keeps the
    // expected text short.
    grid.setGridCols(0);
    grid.setGridRows(0);
    grid.setVertex(0, {-12.5F, 1024, 0});
    grid.setTexCoord(0, {0.1F, 0});
    grid.setSource(app->getMediaServer()->loadImage("/a&#x41;<'\">.png"));
    surfaces().createPreset();
    app->saveProject();
    // Nine decimals show what 0.1F really holds. The ampersand in the name is escaped as well, or
    // the character reference after it would be read back as the letter A. The second root is the
    // empty preset.
    EXPECT_EQ(contentOf(PROJECT), R"(<surfaces>
    <surface type="2">
        <vertices>
            <vertex>
                <x>-12.500000000</x>
                <y>1024.000000000</y>
            </vertex>
        </vertices>
        <texCoords>
            <texCoord>
                <x>0.100000001</x>
                <y>0.000000000</y>
            </texCoord>
        </texCoords>
        <source>
            <source-type>image</source-type>
            <source-name>a&amp;#x41;&lt;&apos;&quot;&gt;.png</source-name>
        </source>
        <properties>
            <gridCols>0</gridCols>
            <gridRows>0</gridRows>
        </properties>
    </surface>
</surfaces>
<surfaces />
)");
}

TEST_F(ProjectFile, EveryKindAndAwkwardNameComesBackByteForByte) {
    // Runs of blanks, markup, multi-byte text and a lone byte that is not valid UTF-8 must each
    // come back unchanged.
    const Strings names{"two  spaces\tand a tab.png", "a&b <c> &#x41;.png", "größe 日本.png", "caf\xe9", "1.png"};
    for (int preset = 0; preset < 3; ++preset) {
        SurfaceStack* stack = preset == 0 ? surfaces().getActivePreset() : surfaces().createPreset();
        for (std::size_t i = 0; i < names.size(); ++i) {
            auto made = makeSurface(ALL_KINDS[(i + preset) % 5], {{-0.1F, FLT_MAX}, {1e-12F, 123456.789F}});
            if (auto* grid = dynamic_cast<GridWarpSurface*>(made.get())) grid->setGridCols(3);
            if (auto* quad = dynamic_cast<QuadSurface*>(made.get())) quad->setPerspectiveWarping(preset == 1);
            made->setTexCoord(1, {-0.25F, 1.0F / 3});
            const SourceType type = preset == 0 ? SourceType::Image : SourceType::Video;
            if (preset < 2)
                made->setSource(app->getMediaServer()->loadMedia(std::to_string(preset) + "/" + names[i], type));
            stack->push_back(std::move(made));
        }
    }
    surfaces().getPresetAt(2)->at(0)->setSource(&fbo);
    app->saveProject();
    const std::string first = contentOf(PROJECT);
    // Only preset 1 switches warping on, and two of its five surfaces are quads by class. In
    // preset 2 one surface has the FBO, which leaves four without a source.
    EXPECT_EQ(countOf("<perspectiveWarping>1<", first), 2);
    EXPECT_EQ(countOf("<source-name>none<", first), 4);

    EXPECT_THAT(load(first).printed, HasSubstr("numPresets: 3\n"));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(surfaces().getSurface(i)->getSource()->getName(), names[i]);
    // The load has just written this very text, so without the removal a save that did nothing
    // would pass.
    shell("rm dizezavur.xml");
    app->saveProject();
    EXPECT_EQ(contentOf(PROJECT), first);
}

TEST_F(ProjectFile, WhatIsMissingTakesItsDefault) {
    const Output output = load(
        element("surfaces", surface("", geometry(3, "<x>12.5px</x><y/>")) + surface("4", geometry(4, "<y>abc</y>")) +
                                surface("", geometry(6) + counts("2", "1")) + surface("word", geometry(3)) +
                                surface("5", geometry(4) + source("", "none"))));
    ASSERT_EQ(surfaces().size(), 5);
    // An empty y takes the default of its own vertex, here 0, 0 and 100, while 12.5px is read up
    // to its unit.
    EXPECT_EQ(pointsOf(*surfaces().getSurface(0)), (Points{{12.5, 0}, {12.5, 0}, {12.5, 100}}));
    // A missing x takes its default, but abc is present without being a number and reads as 0, so
    // all four y are 0.
    EXPECT_EQ(pointsOf(*surfaces().getSurface(1)), box(0, 0, 100, 0));
    EXPECT_FALSE(static_cast<QuadSurface*>(surfaces().getSurface(1))->getPerspectiveWarping());
    // Two columns and one row need 3 x 2 = 6 vertices, which is what lets this untyped surface
    // load as a grid.
    EXPECT_EQ(surfaces().getSurface(2)->getType(), GridWarp);
    EXPECT_EQ(surfaces().getSurface(3)->getType(), Triangle);
    EXPECT_EQ(surfaces().getSurface(4)->getSource()->getType(), SourceType::None);
    EXPECT_EQ(output.printed, "numPresets: 1\nQuadSurface destructor.\n");
    EXPECT_THAT(output.log, Not(HasSubstr("left out")));
}

TEST_F(ProjectFile, SurfacesShareASourceAndOnlyTheFirstPresetsAreActive) {
    const std::string red = surface("0", geometry(3) + source("image", "\n  1.png "));
    load(element("surfaces", red) + element("surfaces", red + surface("0", geometry(3) + source("fbo", "painted"))));
    const BaseSource* shared = app->getMediaServer()->getSourceByPath(app->getMediaServer()->getImagePaths()[0]);
    // The name is trimmed before the lookup, and one surface in each preset uses the image, so the
    // count is 2.
    EXPECT_EQ(shared->referenceCount, 2);
    EXPECT_TRUE(shared->isActive());
    EXPECT_EQ(surfaces().getPresetAt(1)->at(1)->getSource(), &fbo);
    EXPECT_FALSE(fbo.isActive());
}

TEST_F(ProjectFile, WithCommentsAndForeignElementsLoadsWhole) {
    // A vertex inside a comment, an unknown note and a source name that is empty or none must not
    // count as something lost.
    const std::string extras = "<!-- <vertex/> --><note>left wall</note><source-name/><source-name>none</source-name>";
    EXPECT_THAT(load(extras + element("surfaces", extras + surface("0", geometry(3) + extras))).log,
                Not(HasSubstr("left out")));
    EXPECT_EQ(SettingsLoader::instance()->getLastLoadedFilename(), PROJECT);
}

TEST_F(ProjectFile, ThatLoadsOnlyInPartIsNeverOverwritten) {
    const std::string good = surface("0", geometry(3));
    // Good surfaces on both sides put the bad one at index 1 and show that loading goes on after
    // it.
    const auto between = [&](const std::string& bad) { return element("surfaces", good + bad + good); };
    // Some grid counts are chosen to match by accident: 65535 by 65535 needs 65536 x 65536 = 2^32
    // vertices, which wraps to 0 in 32 bits like the missing list, and -3 by -3 gives (-2) x (-2)
    // = 4, the number supplied. A type that is not a number reads as 0, a triangle, so the surface
    // typed quad loses its fourth vertex.
    const struct {
        std::string text;
        const char* warning;
        // 2 means that just the good pair is kept, 3 that the middle surface stays without the
        // refused part, and 0 that no surface lay in a top-level preset.
        int surfacesLeft;
    } cases[] = {
        {between(surface("1", geometry(3))), "preset 0, surface 1 left out: Wrong number of vertices", 2},
        {between(surface("3", "<texCoords/>" + geometry(7))), "left out: Wrong number of texture coordinates", 2},
        {between(surface("6", geometry(4))), "surface 1 left out: Unknown type 6", 2},
        {between(surface("", geometry(2))), "surface 1 left out: No type", 2},
        {between(surface("", geometry(7))), "Wrong number of vertices for gridCols 0 and gridRows 0", 2},
        {between(surface("2", geometry(4) + counts("100000", "100000"))), "gridCols 100000", 2},
        {between(surface("2", counts("65535", "65535"))), "Wrong number of vertices", 2},
        {between(surface("2", geometry(4) + counts("99999999999", "2147483647"))), "Wrong number of vertices", 2},
        {between(surface("2", geometry(4) + counts("-3", "-3"))), "Negative count", 2},
        {between(surface("0", geometry(3, "<x>1e39</x>"))), "Coordinate out of range: 1e39", 2},
        {between(surface("0", geometry(3) + source("image", "../images/1.png"))), "source of preset 0, surface 1", 3},
        {between("") + element("surfaces", surface("1", "")), "preset 1, surface 0 left out", 2},
        {"<surfaces/>" + good, "outside every surfaces element", 0},
        {element("project", between("")), "no top-level surfaces element", 0},
        {between("") + "\n" + element("Surfaces", good), "line 2: 3 x vertex in /Surfaces/surface/vertices left", 2},
        {between("") + element("old", between("")), "in /old/surfaces/surface/vertices left out", 2},
        {between(element("surfaces", good)), "in /surfaces/surfaces/surface/vertices left out", 2},
        {between(surface("0", geometry(3) + good)), "in /surfaces/surface/surface/vertices left out", 3},
        {between(element("surfce", geometry(3))), "in /surfaces/surfce/vertices left out", 2},
        {between("\n\n" + surface("quad", geometry(4))), "line 3: 1 x vertex in /surfaces/surface/vertices", 3},
        {between(surface("0", geometry(3) + source("", "1.png"))), "source-name 1.png in /surfaces/surface/source", 3},
        {between(surface("0", geometry(3) + element("sorce", element("source-name", "1.png")))), "/sorce left out", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THAT(load(c.text).log, AllOf(HasSubstr(c.warning), HasSubstr("this run saves to surfaces.xml")));
        ASSERT_EQ(surfaces().size(), c.surfacesLeft);
        app->saveProject();
        EXPECT_EQ(contentOf(PROJECT), c.text);
        // The space after the name keeps surfaces elements out of the count.
        EXPECT_EQ(countOf("<surface ", contentOf("surfaces.xml")), c.surfacesLeft);
        EXPECT_THAT(contentOf("surfaces.xml"), Not(HasSubstr(".png")));
    }
}

TEST_F(ProjectFile, ThatCannotBeReadStopsTheStartAndStaysAsItIs) {
    add(Triangle);
    writeFile(PROJECT, "<surfaces>");
    EXPECT_THAT(logOf([&] { EXPECT_FALSE(app->loadXmlSettings(PROJECT)); }), HasSubstr("Could not load XML settings"));
    EXPECT_EQ(surfaces().size(), 1);
    EXPECT_THROW(restart(), std::runtime_error);
    EXPECT_EQ(contentOf(PROJECT), "<surfaces>");

    // A link to a missing target must not pass for a first start, or a new empty project could be
    // written through it.
    shell("ln -sf unmounted.xml dizezavur.xml");
    EXPECT_THROW(restart(), std::runtime_error);
}

TEST_F(ProjectFile, ThatCannotBeWrittenIsReportedWithTheReason) {
    add(Triangle);
    // Locks the directory and not the file, so saving has to fail even where the file itself could
    // be written.
    shell("chmod 500 .");
    EXPECT_THAT(logOf([&] { app->saveProject(); }),
                HasSubstr("could not save " + ofToDataPath(PROJECT) + ": Permission denied"));
    // The directory is opened to remove the file, then locked again so that the start cannot
    // create a new one.
    shell("chmod 700 . && rm dizezavur.xml && chmod 500 .");
    EXPECT_THAT([&] { restart(); }, throwsWith("dizEzavur: Failed to create default settings file."));
    shell("chmod 700 .");
}

} // namespace
