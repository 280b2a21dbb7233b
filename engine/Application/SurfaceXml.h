#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Surfaces/BaseSurface.h"
#include "io/XmlSettings.h"

namespace ofx::lumarq {

// The project file's `surface` element. The document stands inside a `surfaces` element, before and after each call,
// and the index counts the `surface` elements there.

struct SourceReference {
    std::string typeName;
    std::string name;
};

/// Nothing when the surface shows its checkerboard.
std::optional<SourceReference> readSourceReference(ofxXmlSettings& xml, int index);

/// Builds the surface without its source. Throws std::runtime_error, with the reason, when it cannot be used.
std::unique_ptr<BaseSurface> readSurface(ofxXmlSettings& xml, int index);

/// Once every surface is read: the vertices and source names, anywhere in the document, that a save would drop. Each
/// text says what and where.
std::vector<std::string> describeUnusedContent(const ofxXmlSettings& xml);

/// Appends the element, which must be the one with that index.
void writeSurface(ofxXmlSettings& xml, int index, const BaseSurface& surface);

} // namespace ofx::lumarq
