/*
 * Converts one surface and the reference to its source to and from XML. Reading chooses a builder
 * by the stored type, or by the number of vertices if there is none, and the builder collects
 * points and properties from child elements. A std::runtime_error tells the caller that the
 * surface cannot be built. The functions enter elements through ScopedTag, so each lookup is
 * relative to the element entered last. Reading also leaves a trace in the document, from which
 * describeUnusedContent later finds what was passed over.
 */
#include "Application/SurfaceXml.h"

#include <stdexcept>

#include "Sources/SourceTypeHelper.h"
#include "Surfaces/CircleSurface.h"
#include "Surfaces/GridWarpSurface.h"
#include "Surfaces/SurfaceFactory.h"
#include "core/Strings.h"

namespace ofx::lumarq {

namespace {

// Written for a source whose name is empty, and read back as no source at all.
constexpr const char* NO_SOURCE_NAME = "none";

struct ListTags {
    const char* list;
    const char* item;
};
constexpr ListTags VERTICES{"vertices", "vertex"};
constexpr ListTags TEX_COORDS{"texCoords", "texCoord"};

float readCoordinate(const ofxXmlSettings& xml, const std::string& tag, float fallback) {
    // Read as a double so that the range is checked before the value is narrowed: 1e39 is a valid
    // double but lies beyond a float's limit of about 3.4e38.
    const double value = xml.getValue(tag, static_cast<double>(fallback));
    if (!fitsFloat(value)) throw std::runtime_error("Coordinate out of range: " + xml.getValue(tag, ""));
    return static_cast<float>(value);
}

/// Reads at most as many points as there are defaults, which stand in for a missing x or y. Without defaults it reads
/// all, and 0 stands in.
std::vector<Vec2> readPoints(ofxXmlSettings& xml, ListTags tags, const std::vector<Vec2>& defaults = {}) {
    std::vector<Vec2> points;
    const ScopedTag list(xml, tags.list);
    // Defaults fill in coordinates, not points: with four defaults and two items the result has
    // two points, and a missing list gives none. With six items the last two stay unread, so
    // surplus vertices show up in describeUnusedContent.
    for (int index = 0; list && (defaults.empty() || index < std::ssize(defaults)); ++index) {
        const ScopedTag item(xml, tags.item, index);
        if (!item) break;
        // For a quad, a second vertex that has only y = 5 becomes (100, 5).
        const Vec2 fallback = defaults.empty() ? Vec2() : defaults[index];
        points.emplace_back(readCoordinate(xml, "x", fallback.x), readCoordinate(xml, "y", fallback.y));
    }
    return points;
}

std::vector<Vec3> readVertices(ofxXmlSettings& xml, const std::vector<Vec2>& defaults = {}) {
    std::vector<Vec3> vertices;
    // The file holds only x and y, so every vertex is read with z = 0.
    for (const Vec2& point : readPoints(xml, VERTICES, defaults)) vertices.emplace_back(point.x, point.y, 0);
    return vertices;
}

int readProperty(ofxXmlSettings& xml, const std::string& tag) {
    const ScopedTag properties(xml, "properties");
    // A missing element and a missing tag both give 0, which means no perspective warping for a
    // quad and no columns or rows for a grid.
    return properties ? xml.getValue(tag, 0) : 0;
}

std::unique_ptr<BaseSurface> getTriangleSurface(ofxXmlSettings& xml) {
    auto triangle = SurfaceFactory::instance()->createSurface(SurfaceType::Triangle);
    // The number of defaults is also the limit: a fourth vertex is not read.
    triangle->setVertices(readVertices(xml, {{0, 0}, {100, 0}, {0, 100}}));
    triangle->setTexCoords(readPoints(xml, TEX_COORDS, {{0, 0}, {1, 0}, {0, 1}}));
    return triangle;
}

std::unique_ptr<BaseSurface> getQuadSurface(ofxXmlSettings& xml) {
    auto quad = SurfaceFactory::instance()->createSurface(SurfaceType::Quad);
    quad->setVertices(readVertices(xml, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    quad->setTexCoords(readPoints(xml, TEX_COORDS, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    // The cast is unchecked and relies on the factory making a QuadSurface for this type.
    static_cast<QuadSurface&>(*quad).setPerspectiveWarping(readProperty(xml, "perspectiveWarping") != 0);
    return quad;
}

std::unique_ptr<BaseSurface> getGridWarpSurface(ofxXmlSettings& xml) {
    const std::vector<Vec3> vertices = readVertices(xml);
    const int cols = readProperty(xml, "gridCols");
    const int rows = readProperty(xml, "gridRows");

    // Checked before any mesh is built, since absurd counts would exhaust memory.
    const std::string counts = "gridCols " + std::to_string(cols) + " and gridRows " + std::to_string(rows);
    if (cols < 0 || rows < 0) throw std::runtime_error("Negative count in " + counts);
    // A grid has one more vertex than cells in each direction, so 2 columns and 3 rows need 3 * 4
    // = 12 vertices. The product is taken in 64 bits because it can exceed an int; even the
    // largest counts give 2^62, which fits.
    if ((std::int64_t{cols} + 1) * (std::int64_t{rows} + 1) != std::ssize(vertices)) {
        throw std::runtime_error("Wrong number of vertices for " + counts);
    }

    auto surface = SurfaceFactory::instance()->createSurface(SurfaceType::GridWarp);
    auto& grid = static_cast<GridWarpSurface&>(*surface);
    // The counts go first, so that the stored vertices meet a grid of their own size.
    grid.setGridCols(cols);
    grid.setGridRows(rows);
    grid.setVertices(vertices);
    grid.setTexCoords(readPoints(xml, TEX_COORDS));
    return surface;
}

std::unique_ptr<BaseSurface> getHexagonSurface(ofxXmlSettings& xml) {
    auto hexagon = SurfaceFactory::instance()->createSurface(SurfaceType::Hexagon);
    // No defaults are given, so all stored points are taken, and a missing x or y reads as 0.
    hexagon->setVertices(readVertices(xml));
    hexagon->setTexCoords(readPoints(xml, TEX_COORDS));
    return hexagon;
}

// Three vertices make a triangle, four a quad and more a grid, so a hexagon or circle is never
// inferred. For a grid the check in getGridWarpSurface still follows: nine vertices pass with 2
// columns and 2 rows, but not without properties.
SurfaceType inferType(ofxXmlSettings& xml) {
    const ScopedTag list(xml, VERTICES.list);
    const int count = list ? xml.getNumTags(VERTICES.item) : 0;
    if (count < 3) throw std::runtime_error("No type, and only " + std::to_string(count) + " vertices");
    if (count == 3) return SurfaceType::Triangle;
    return count == 4 ? SurfaceType::Quad : SurfaceType::GridWarp;
}

// Takes points with or without z, but stores only x and y, which is all that readPoints looks for.
// Each item is entered by its index right after it is added.
template <typename Point>
void writePoints(ofxXmlSettings& xml, ListTags tags, const std::vector<Point>& points) {
    xml.addTag(tags.list);
    const ScopedTag list(xml, tags.list);
    for (int index = 0; index < std::ssize(points); ++index) {
        xml.addTag(tags.item);
        const ScopedTag item(xml, tags.item, index);
        xml.addValue("x", static_cast<double>(points[index].x));
        xml.addValue("y", static_cast<double>(points[index].y));
    }
}

void writeSource(ofxXmlSettings& xml, const BaseSource& source) {
    xml.addTag("source");
    const ScopedTag element(xml, "source");
    xml.addValue("source-type", SourceTypeHelper::GetSourceTypeHelperName(source.getType()));
    xml.addValue("source-name", source.getName().empty() ? NO_SOURCE_NAME : source.getName());
}

void writeProperties(ofxXmlSettings& xml, std::initializer_list<std::pair<const char*, int>> properties) {
    xml.addTag("properties");
    const ScopedTag element(xml, "properties");
    for (const auto& [tag, value] : properties) xml.addValue(tag, value);
}

} // namespace

std::optional<SourceReference> readSourceReference(ofxXmlSettings& xml, int index) {
    const ScopedTag surface(xml, "surface", index);
    const ScopedTag source(xml, "source");
    const std::string typeName = source ? xml.getValue("source-type", "") : "";
    if (typeName.empty()) return std::nullopt; // its name stays unread, and so counts as unused

    // A missing name takes the placeholder as its default, so it ends like a stored "none":
    // without a reference.
    SourceReference reference{typeName, xml.getValue("source-name", NO_SOURCE_NAME)};
    if (reference.name == NO_SOURCE_NAME) return std::nullopt;
    return reference;
}

std::unique_ptr<BaseSurface> readSurface(ofxXmlSettings& xml, int index) {
    // The attribute is addressed by tag and index from the parent element, so it is read before
    // the surface is entered.
    const int storedType = xml.getAttribute("surface", "type", static_cast<int>(SurfaceType::Unspecified), index);
    const ScopedTag element(xml, "surface", index);

    const auto type = static_cast<SurfaceType>(storedType);
    // inferType returns a concrete type or throws. A stored number that matches no case leaves the
    // switch and is reported below with its value.
    switch (type == SurfaceType::Unspecified ? inferType(xml) : type) {
        case SurfaceType::Triangle: return getTriangleSurface(xml);
        case SurfaceType::Quad: return getQuadSurface(xml);
        case SurfaceType::GridWarp: return getGridWarpSurface(xml);
        case SurfaceType::Hexagon: return getHexagonSurface(xml);
        case SurfaceType::Circle:
            // A circle is stored like a quad, with the same defaults and warping flag. The quad
            // read here is destroyed at the end of this statement, so the circle must not keep a
            // reference to it.
            return std::make_unique<CircleSurface>(static_cast<QuadSurface&>(*getQuadSurface(xml)));
        case SurfaceType::Unspecified: break;
    }
    throw std::runtime_error("Unknown type " + std::to_string(storedType));
}

std::vector<std::string> describeUnusedContent(const ofxXmlSettings& xml) {
    std::vector<std::string> texts;
    const auto describe = [&](const std::string& what, const ofxXmlSettings::UnreadTags& tags) {
        texts.push_back("line " + std::to_string(tags.line) + ": " + what + " in " + tags.parentPath);
    };
    for (const auto& vertices : xml.findUnread(VERTICES.item)) {
        // Vertices are reported as a count for each group, for example "2 x vertex", whereas
        // source names are listed one by one.
        describe(std::to_string(vertices.values.size()) + " x vertex", vertices);
    }
    for (const auto& names : xml.findUnread("source-name")) {
        for (const std::string& name : names.values) {
            // An empty name or "none" refers to no source, so nothing is lost when it goes unread.
            if (!name.empty() && name != NO_SOURCE_NAME) describe("source-name " + name, names);
        }
    }
    return texts;
}

void writeSurface(ofxXmlSettings& xml, int index, const BaseSurface& surface) {
    xml.addTag("surface");
    xml.addAttribute("surface", "type", static_cast<int>(surface.getType()), index);
    const ScopedTag element(xml, "surface", index);

    writePoints(xml, VERTICES, surface.getVertices());
    writePoints(xml, TEX_COORDS, surface.getTexCoords());
    // The source is dereferenced directly, so the surface must have one.
    writeSource(xml, *surface.getSource());
    // Other surfaces get no properties element, which readProperty reads as 0. The tags must match
    // those that the builders ask for.
    if (const auto* quad = dynamic_cast<const QuadSurface*>(&surface)) {
        writeProperties(xml, {{"perspectiveWarping", quad->getPerspectiveWarping() ? 1 : 0}});
    } else if (const auto* grid = dynamic_cast<const GridWarpSurface*>(&surface)) {
        writeProperties(xml, {{"gridCols", grid->getGridCols()}, {"gridRows", grid->getGridRows()}});
    }
}

} // namespace ofx::lumarq
