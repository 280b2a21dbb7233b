#pragma once

#include <string>

#include "Sources/SourceType.h"

namespace ofx::lumarq {

/// Converts between source types and their names in the project file. An unknown type or name ends the process.
class SourceTypeHelper {
public:
    static std::string GetSourceTypeHelperName(SourceType type);
    static SourceType GetSourceTypeHelperEnum(const std::string& name);
};

} // namespace ofx::lumarq
