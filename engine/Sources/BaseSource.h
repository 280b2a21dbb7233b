#pragma once

#include <string>

#include "Sources/SourceType.h"
#include "graphics/Texture.h"

namespace ofx::lumarq {

/// What a surface draws from. It never owns its texture.
class BaseSource {
public:
    BaseSource() = default;
    explicit BaseSource(ofTexture* texture) : texture(texture) {}
    BaseSource(const BaseSource&) = delete;
    BaseSource& operator=(const BaseSource&) = delete;
    virtual ~BaseSource() = default;

    /// Releases the media.
    virtual void clear() {}
    virtual void togglePause() {}
    virtual void reset() {}

    /// Null when there is none.
    ofTexture* getTexture() const { return texture; }
    bool hasAllocatedTexture() const { return texture && texture->isAllocated(); }

    const std::string& getName() const { return name; }
    const std::string& getPath() const { return path; }
    /// The key under which the media server knows this source.
    const std::string& getId() const { return isLoadable() ? path : name; }
    void setNameFromPath(const std::string& fullPath);

    SourceType getType() const { return type; }
    bool isLoadable() const { return loadable; }
    bool isLoaded() const { return loaded; }
    bool isActive() const { return active; }
    void setActive(bool isShown) { active = isShown; }
    bool runsInBackground() const { return backgroundRun; }

    /// The number of surfaces that use this source.
    int referenceCount = 1;

protected:
    ofTexture* texture = nullptr;
    std::string name;
    std::string path;
    /// The media server loads and unloads it by its path.
    bool loadable = false;
    bool loaded = false;
    SourceType type = SourceType::None;
    /// A surface of the active preset shows it. Only FBO sources act on this and on the next.
    bool active = false;
    bool backgroundRun = false;
};

} // namespace ofx::lumarq
