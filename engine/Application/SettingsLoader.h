#pragma once

#include <string>

namespace ofx::lumarq {

class MediaServer;
class SurfaceManager;

/// Reads, writes and creates project files. Relative paths are taken from the data folder.
class SettingsLoader {
public:
    static SettingsLoader* instance();

    /// Replaces every preset. False, with nothing changed, when the file cannot be read as XML. What cannot be used is
    /// left out with a warning; such a file does not become the last loaded one, so that no save erases the rest.
    bool load(SurfaceManager& surfaceManager, MediaServer& mediaServer, const std::string& path);
    /// Both replace the file in one step, or log why they could not.
    bool save(const SurfaceManager& surfaceManager, const std::string& path) const;
    bool create(const std::string& path) const;

    /// Where the project is to be saved.
    std::string getLastLoadedFilename() const { return lastLoadedFilename; }

private:
    static constexpr const char* FALLBACK_FILENAME = "surfaces.xml";

    SettingsLoader() = default;

    static inline SettingsLoader* _instance = nullptr;
    std::string lastLoadedFilename = FALLBACK_FILENAME;
};

} // namespace ofx::lumarq
