/*
 * Searches one table in both directions, so a type and its stored name cannot drift apart and a
 * new type needs a single row.
 */
#include "Sources/SourceTypeHelper.h"

#include <array>

#include "core/Log.h"

namespace ofx::lumarq {

namespace {

constexpr auto STORED_NAMES = std::to_array<std::pair<SourceType, const char*>>({
    {SourceType::Image, "image"},
    {SourceType::Video, "video"},
    {SourceType::None, "none"},
    {SourceType::Fbo, "fbo"},
});

} // namespace

std::string SourceTypeHelper::GetSourceTypeHelperName(SourceType type) {
    for (const auto& [knownType, name] : STORED_NAMES) {
        if (knownType == type) return name;
    }
    exitWithFatalError("SourceTypeHelper", "Invalid source type: " + std::to_string(static_cast<int>(type)));
}

SourceType SourceTypeHelper::GetSourceTypeHelperEnum(const std::string& name) {
    for (const auto& [type, knownName] : STORED_NAMES) {
        // One side is a std::string, so this compares the text and not the addresses.
        if (knownName == name) return type;
    }
    exitWithFatalError("SourceTypeHelper", "Invalid source type name: " + name);
}

} // namespace ofx::lumarq
