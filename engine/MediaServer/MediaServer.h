#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MediaServer/DirectoryWatcher.h"
#include "Sources/BaseSource.h"
#include "Sources/FboSource.h"
#include "core/Events.h"

namespace ofx::lumarq {

/// The media library: the files of the data folder, and the loaded sources, each shared by all surfaces that show it.
/// A source's key is its path exactly as given, or an FBO source's name. Main thread only.
class MediaServer {
public:
    /// Lists the data folder and then imports from the boot folder and the USB volumes, so imported files join the
    /// lists at the next start.
    MediaServer();
    ~MediaServer();

    void setup() {}
    /// Both serve the FBO sources that are active or run in the background.
    void update();
    void draw();

    int getNumImages() const { return static_cast<int>(getImagePaths().size()); }
    int getNumVideos() const { return static_cast<int>(getVideoPaths().size()); }
    int getNumFboSources() const { return static_cast<int>(fboSources.size()); }
    const std::vector<std::string>& getImagePaths() const { return imageWatcher.getFilePaths(); }
    const std::vector<std::string>& getVideoPaths() const { return videoWatcher.getFilePaths(); }
    std::vector<std::string> getImageNames() const;
    std::vector<std::string> getVideoNames() const;
    std::vector<std::string> getFboSourceNames() const;

    static std::string getDefaultImageDir();
    static std::string getDefaultVideoDir();
    /// A kind without a folder ends the process.
    static std::string getDefaultMediaDir(SourceType kind);

    /// Makes it loadable by its name. It stays the caller's, and must outlive every use.
    void addFboSource(FboSource& source) { fboSources.push_back(&source); }

    /// Each load counts one more user of the source.
    BaseSource* loadMedia(const std::string& key, SourceType kind);
    BaseSource* loadImage(const std::string& path);
    BaseSource* loadVideo(const std::string& path);
    /// An unknown name gives null and asks the application to close with status 1.
    BaseSource* loadFboSource(const std::string& name);

    /// Each unload counts one user less, and the last one releases the source. The key is copied because it may be the
    /// source's own.
    void unloadMedia(const std::string& key);
    void unloadImage(std::string path);
    void unloadVideo(std::string path);
    void unloadFboSource(std::string name);

    /// A key that is not loaded ends the process.
    BaseSource* getSourceByPath(const std::string& key) const;
    /// Releases every image and video whatever its count, and forgets the loaded FBO sources. Fires nothing.
    void clear();

    // Each carries a key. Only the loads and unloads of images and videos, and fboSourceUnloaded, are ever fired.
    ofEvent<std::string> imageAdded;
    ofEvent<std::string> imageRemoved;
    ofEvent<std::string> videoAdded;
    ofEvent<std::string> videoRemoved;
    ofEvent<std::string> fboSourceAdded;
    ofEvent<std::string> fboSourceRemoved;
    ofEvent<std::string> imageLoaded;
    ofEvent<std::string> imageUnloaded;
    ofEvent<std::string> videoLoaded;
    ofEvent<std::string> videoUnloaded;
    ofEvent<std::string> fboSourceLoaded;
    ofEvent<std::string> fboSourceUnloaded;

private:
    struct LoadedSource {
        BaseSource* source = nullptr;
        /// Null for an FBO source.
        std::unique_ptr<BaseSource> owner;
    };
    using UsbWatchers = std::array<DirectoryWatcher, 4>;

    static UsbWatchers watchUsbVolumes(SourceType kind);

    BaseSource* shareIfLoaded(const std::string& path, const char* kindName);
    BaseSource* registerSource(std::unique_ptr<BaseSource> source);
    void release(const std::string& path);

    // Constructing a watcher imports its files, so this order decides which of two files of one name wins.
    DirectoryWatcher videoWatcher;
    DirectoryWatcher bootVideoWatcher;
    UsbWatchers usbVideoWatchers;
    DirectoryWatcher imageWatcher;
    DirectoryWatcher bootImageWatcher;
    UsbWatchers usbImageWatchers;

    std::map<std::string, LoadedSource> loadedSources;
    std::vector<FboSource*> fboSources;
};

} // namespace ofx::lumarq
