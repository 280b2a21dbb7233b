/*
 * Carries projects between XML files and the surface manager, and leaves the form of a single
 * surface to the functions of SurfaceXml. Loading descends from the document to presets, surfaces
 * and sources. What the reader finds unusable goes through leaveOut, which logs it and marks the
 * pass as incomplete, while the rest is still loaded. That mark decides which path is remembered
 * for saving.
 */
#include "Application/SettingsLoader.h"

#include <stdexcept>

#include "Application/SurfaceXml.h"
#include "MediaServer/MediaServer.h"
#include "Sources/SourceTypeHelper.h"
#include "Surfaces/SurfaceManager.h"
#include "core/Files.h"
#include "core/Log.h"
#include "io/XmlSettings.h"

namespace ofx::lumarq {

namespace {

constexpr const char* LOAD_MODULE = "SettingsLoader::load()";

/// One pass over a document, which notes whether everything in it could be used.
class ProjectReader {
public:
    ProjectReader(ofxXmlSettings& xml, MediaServer& mediaServer) : xml(xml), mediaServer(mediaServer) {}

    void readInto(SurfaceManager& surfaceManager) {
        if (xml.getNumTags("surfaces") == 0) {
            leaveOut("everything", "The file has no top-level surfaces element");
            // With this element added the count below is 1, so the manager gets one empty preset
            // instead of none.
            xml.addTag("surfaces");
        } else if (xml.getNumTags("surface") > 0) {
            leaveOut("a surface", "It stands outside every surfaces element");
        }
        const int presetCount = xml.getNumTags("surfaces");
        printLine("numPresets: " + std::to_string(presetCount));

        surfaceManager.clearPresets();
        for (int index = 0; index < presetCount; ++index) readPreset(index, *surfaceManager.createPreset());
        // Has to follow the reading of all presets, since unused means not read by then.
        for (const std::string& content : describeUnusedContent(xml)) leaveOut(content, "No surface uses it");
    }

    bool isComplete() const { return complete; }

private:
    void readPreset(int presetIndex, SurfaceStack& preset) {
        const ScopedTag presetTag(xml, "surfaces", presetIndex);
        const int surfaceCount = xml.getNumTags("surface");
        for (int index = 0; index < surfaceCount; ++index) {
            const std::string place = "preset " + std::to_string(presetIndex) + ", surface " + std::to_string(index);
            BaseSource* source = loadSource(readSourceReference(xml, index), place);
            // A bad surface costs only itself: it is appended in the last step, so an error leaves
            // the preset as it was and the loop goes on. If surface 1 of 0 to 2 fails, the preset
            // holds 0 and 2, while messages keep counting as in the file.
            try {
                auto surface = readSurface(xml, index);
                if (source) surface->setSource(source);
                preset.push_back(std::move(surface));
            } catch (const std::runtime_error& error) {
                leaveOut(place, error.what());
            }
        }
    }

    /// Null leaves the surface on its checkerboard.
    BaseSource* loadSource(const std::optional<SourceReference>& reference, const std::string& place) {
        if (!reference) return nullptr;
        const auto& [typeName, name] = *reference;
        const SourceType type = SourceTypeHelper::GetSourceTypeHelperEnum(typeName);

        if (type == SourceType::Fbo) {
            // An FBO source is found by its bare name; the other types below are loaded from a
            // path in their media folder.
            BaseSource* source = mediaServer.loadMedia(name, type);
            if (!source) leaveOut("the source of " + place, "No FBO source is named " + name);
            return source;
        }
        const std::string folder = ofToDataPath(MediaServer::getDefaultMediaDir(type));
        // The file stores names without folders. One such as "clips/a.mp4" would lead out of the
        // type's own folder, so the surface goes without that source.
        if (name.find('/') != std::string::npos) {
            leaveOut("the source of " + place, "The name " + name + " contains \"/\"");
            return nullptr;
        }
        // Joined without a separator, so the folder has to end with one.
        return mediaServer.loadMedia(folder + name, type);
    }

    void leaveOut(const std::string& what, const std::string& reason) {
        ofLogWarning(LOAD_MODULE) << what << " left out: " << reason;
        complete = false;
    }

    ofxXmlSettings& xml;
    MediaServer& mediaServer;
    bool complete = true;
};

} // namespace

SettingsLoader* SettingsLoader::instance() {
    if (!_instance) _instance = new SettingsLoader();
    return _instance;
}

bool SettingsLoader::load(SurfaceManager& surfaceManager, MediaServer& mediaServer, const std::string& path) {
    ofxXmlSettings xml;
    if (!xml.loadFile(path)) {
        ofLogWarning(LOAD_MODULE) << "Could not load XML settings";
        return false;
    }

    ProjectReader reader(xml, mediaServer);
    reader.readInto(surfaceManager);
    if (reader.isComplete()) {
        lastLoadedFilename = path;
    } else {
        lastLoadedFilename = FALLBACK_FILENAME;
        ofLogWarning(LOAD_MODULE) << path << " was loaded only in part and stays untouched; this run saves to "
                                  << FALLBACK_FILENAME;
    }
    // True after a partial load as well; the remembered filename is what tells the two apart.
    return true;
}

bool SettingsLoader::save(const SurfaceManager& surfaceManager, const std::string& path) const {
    ofxXmlSettings xml;
    for (int presetIndex = 0; presetIndex < surfaceManager.getNumPresets(); ++presetIndex) {
        xml.addTag("surfaces");
        // The element just added is the one at presetIndex. The scope closes at the end of each
        // round; if it stayed open, the next preset would be nested in this one.
        const ScopedTag presetTag(xml, "surfaces", presetIndex);
        const SurfaceStack& preset = *surfaceManager.getPresetAt(presetIndex);
        for (int index = 0; index < preset.size(); ++index) writeSurface(xml, index, *preset.at(index));
    }
    return xml.saveFile(path);
}

bool SettingsLoader::create(const std::string& path) const {
    ofxXmlSettings xml;
    // One empty element makes a project that loads as complete, with a single empty preset.
    // Without it, load() would count the file as incomplete.
    xml.addTag("surfaces");
    return xml.saveFile(path);
}

} // namespace ofx::lumarq
