/*
 * Names a source by its file: "media/clips/a.png" becomes "a.png".
 */
#include "Sources/BaseSource.h"

#include "core/Strings.h"

namespace ofx::lumarq {

void BaseSource::setNameFromPath(const std::string& fullPath) {
    name = ofSplitString(fullPath, '/').back();
}

} // namespace ofx::lumarq
