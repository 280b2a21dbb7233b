/*
 * Shares loaded media between surfaces by counting users per key. A load either raises the count
 * of an existing entry or creates and registers a source, and the unload that brings the count to
 * zero removes the entry. Images and videos are owned by their map entry and destroyed with it,
 * whereas FBO sources belong to the caller and are only switched on and off. Folder watchers, run
 * as members during construction, supply the file lists and the imports.
 */
#include "MediaServer/MediaServer.h"

#include <algorithm>

#include "MediaServer/MediaFolders.h"
#include "Sources/ImageSource.h"
#include "Sources/VideoSource.h"
#include "app/RunLoop.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Strings.h"

namespace ofx::lumarq {

namespace {

constexpr const char* MODULE = "MediaServer";
/// Scanned for videos too, in spite of its name.
constexpr const char* BOOT_FOLDER = "/boot/dizezavur/sources/images/";
constexpr int POLL_INTERVAL_MILLISECONDS = 5000;

// Takes the list by value, so the watcher's own paths stay whole while "sources/images/a.png" is
// cut to "a.png" here.
std::vector<std::string> fileNamesOf(std::vector<std::string> paths) {
    for (std::string& path : paths) path = ofSplitString(path, '/').back();
    return paths;
}

std::string numberOf(SourceType kind) {
    return std::to_string(static_cast<int>(kind));
}

// Shared by update() and draw(), so a source is never drawn under a different condition from the
// one it is updated under.
bool isRunning(const FboSource& source) {
    return source.isActive() || source.runsInBackground();
}

} // namespace

MediaServer::MediaServer()
    : videoWatcher(ofToDataPath(VIDEO_FOLDER), SourceType::Video),
      bootVideoWatcher(BOOT_FOLDER, SourceType::Video),
      usbVideoWatchers(watchUsbVolumes(SourceType::Video)),
      imageWatcher(ofToDataPath(IMAGE_FOLDER), SourceType::Image),
      bootImageWatcher(BOOT_FOLDER, SourceType::Image),
      usbImageWatchers(watchUsbVolumes(SourceType::Image)) {
    // The only watcher that polls; the others are done once constructed. Its count predates the
    // boot and USB imports, so 3 listed images plus 2 newly imported ones make the first poll find
    // 5 and fire filesAdded.
    imageWatcher.beginWatch(POLL_INTERVAL_MILLISECONDS);
}

MediaServer::~MediaServer() {
    // Lets each owned source clear itself before the map destroys it.
    clear();
}

void MediaServer::update() {
    for (FboSource* source : fboSources) {
        if (isRunning(*source)) source->updateFbo();
    }
}

void MediaServer::draw() {
    for (FboSource* source : fboSources) {
        if (isRunning(*source)) source->drawFbo();
    }
}

std::vector<std::string> MediaServer::getImageNames() const {
    return fileNamesOf(getImagePaths());
}

std::vector<std::string> MediaServer::getVideoNames() const {
    return fileNamesOf(getVideoPaths());
}

std::vector<std::string> MediaServer::getFboSourceNames() const {
    std::vector<std::string> names(fboSources.size());
    std::ranges::transform(fboSources, names.begin(), &FboSource::getName);
    return names;
}

std::string MediaServer::getDefaultImageDir() {
    return IMAGE_FOLDER;
}

std::string MediaServer::getDefaultVideoDir() {
    return VIDEO_FOLDER;
}

std::string MediaServer::getDefaultMediaDir(SourceType kind) {
    if (kind == SourceType::Image) return getDefaultImageDir();
    if (kind == SourceType::Video) return getDefaultVideoDir();
    exitWithFatalError(MODULE, "Could not get default media dir. Unknown source type: " + numberOf(kind));
}

BaseSource* MediaServer::loadMedia(const std::string& key, SourceType kind) {
    switch (kind) {
        case SourceType::Image: return loadImage(key);
        case SourceType::Video: return loadVideo(key);
        case SourceType::Fbo: return loadFboSource(key);
        default: exitWithFatalError(MODULE, "Can not load media of unknown type: " + numberOf(kind));
    }
}

BaseSource* MediaServer::loadImage(const std::string& path) {
    BaseSource* source = shareIfLoaded(path, "Image");
    if (!source) {
        auto image = std::make_unique<ImageSource>();
        image->loadImage(path);
        source = registerSource(std::move(image));
    }
    // Fired for a shared source too, so listeners get one event per load, not per file read. The
    // source is registered by now, and a handler can look it up.
    ofNotifyEvent(imageLoaded, path);
    return source;
}

BaseSource* MediaServer::loadVideo(const std::string& path) {
    BaseSource* source = shareIfLoaded(path, "Video");
    if (!source) {
        auto video = std::make_unique<VideoSource>();
        video->loadVideo(path);
        source = registerSource(std::move(video));
    }
    ofNotifyEvent(videoLoaded, path);
    return source;
}

BaseSource* MediaServer::loadFboSource(const std::string& name) {
    ofLogNotice(MODULE) << "Attempting to load FBO source with name " << name;
    const auto found = std::ranges::find(fboSources, name, &FboSource::getName);
    // Checked before the map is touched, so an unknown name leaves no empty entry behind. The
    // return below is needed because ofExit() only requests the exit.
    if (found == fboSources.end()) {
        ofLogError(MODULE) << "Attempt to load non existing FBO source: " << name;
        ofExit(EXIT_FAILURE);
        return nullptr;
    }

    // Indexing creates an empty entry on the first load, and its null source tells that case from
    // a repeated load. The reference writes straight into the map, and the owner stays null.
    BaseSource*& registered = loadedSources[name].source;
    if (registered) {
        ++registered->referenceCount;
        ofLogNotice(MODULE) << "Current " << name << "reference count: " << registered->referenceCount;
    } else {
        registered = *found;
        // Set rather than raised, because the object outlives its entries and may carry a count
        // from earlier use.
        registered->referenceCount = 1;
        ofLogNotice(MODULE) << "Current " << name << " reference count: " << registered->referenceCount;
    }
    (*found)->setActive(true);
    return registered;
}

void MediaServer::unloadMedia(const std::string& key) {
    // An unknown key is harmless here, whereas unloadImage() and unloadVideo() called directly
    // with one end the process in getSourceByPath().
    if (!loadedSources.contains(key)) {
        ofLogNotice(MODULE) << "Nothing to unload";
        return;
    }
    // The loaded source's own type picks the branch, so the caller need not know it.
    switch (getSourceByPath(key)->getType()) {
        case SourceType::Image: unloadImage(key); break;
        case SourceType::Video: unloadVideo(key); break;
        case SourceType::Fbo: unloadFboSource(key); break;
        default: exitWithFatalError(MODULE, "Attempt to unload media of unknown type");
    }
}

// NOLINTBEGIN(performance-unnecessary-value-param): the key must outlive the source that it may belong to
void MediaServer::unloadImage(std::string path) {
    BaseSource* source = getSourceByPath(path);
    ofLogNotice(MODULE) << "Unload image, current reference count: " << source->referenceCount;
    --source->referenceCount;
    ofLogNotice(MODULE) << "New reference count: " << source->referenceCount;
    // Two loads and two unloads take the count through 1, 2, 1 and 0 when it starts at 1, and only
    // the last step gets past this test.
    if (source->referenceCount > 0) {
        ofLogNotice(MODULE) << "Not unloading image as it is being referenced elsewhere";
        return;
    }

    ofLogNotice(MODULE) << "Removing image " << path;
    ofLogNotice(MODULE) << "Source count BEFORE image removal: " << loadedSources.size() << '\n';
    release(path);
    ofLogNotice(MODULE) << "Source count AFTER image removal: " << loadedSources.size() << '\n';
    // Listeners run after the source has been destroyed, so they receive the key and can no longer
    // look the source up.
    ofNotifyEvent(imageUnloaded, path);
}

void MediaServer::unloadVideo(std::string path) {
    // The same counting as in unloadImage(): the decrement comes first, so the last user sees 0
    // and goes on to the release.
    if (--getSourceByPath(path)->referenceCount > 0) {
        ofLogNotice(MODULE) << "Not unloading video as it is being referenced elsewhere";
        return;
    }

    ofLogNotice(MODULE) << "Removing video " << path;
    ofLogNotice(MODULE) << "Source count before video removal: " << loadedSources.size() << '\n';
    release(path);
    ofLogNotice(MODULE) << "Source count after video removal: " << loadedSources.size() << '\n';
    ofNotifyEvent(videoUnloaded, path);
}

void MediaServer::unloadFboSource(std::string name) {
    ofLogNotice(MODULE) << "Attempt to unload FBO source " << name;
    if (!loadedSources.contains(name)) {
        ofLogWarning(MODULE) << "FBO source not loaded";
        return;
    }
    BaseSource* source = getSourceByPath(name);
    --source->referenceCount;
    ofLogNotice(MODULE) << "Current " << name << "reference count: " << source->referenceCount;
    if (source->referenceCount > 0) return;

    ofLogNotice(MODULE) << name << " reference count <= 0, removing from loaded sources";
    source->referenceCount = 0;
    // The source lives on with its owner, so it is deactivated instead of cleared. From then on
    // update() and draw() skip it unless it runs in the background, and a later loadFboSource()
    // can activate it again.
    source->setActive(false);
    loadedSources.erase(name);
    ofLogNotice(MODULE) << "Source count after FBO source removal: " << loadedSources.size() << '\n';
    ofNotifyEvent(fboSourceUnloaded, name);
}
// NOLINTEND(performance-unnecessary-value-param)

BaseSource* MediaServer::getSourceByPath(const std::string& key) const {
    const auto found = loadedSources.find(key);
    if (found == loadedSources.end()) exitWithFatalError(MODULE, "Could not find source by path: " + key);
    return found->second.source;
}

void MediaServer::clear() {
    for (const auto& [key, loaded] : loadedSources) {
        // Entries without an owner are FBO sources, which are not this class's to clear; they
        // merely drop out of the map.
        if (loaded.owner) loaded.owner->clear();
    }
    loadedSources.clear();
}

MediaServer::UsbWatchers MediaServer::watchUsbVolumes(SourceType kind) {
    // The watchers are built in place, with no copy or move, and in the order written. A file name
    // found on both usb0 and usb1 is therefore imported from usb0.
    return {{{"/media/usb0/", kind}, {"/media/usb1/", kind}, {"/media/usb2/", kind}, {"/media/usb3/", kind}}};
}

BaseSource* MediaServer::shareIfLoaded(const std::string& path, const char* kindName) {
    // Null tells the caller to create the source itself. Otherwise the new user is already counted
    // on return, so the caller must not count it again.
    if (!loadedSources.contains(path)) return nullptr;
    BaseSource* source = getSourceByPath(path);
    ++source->referenceCount;
    ofLogNotice(MODULE) << "Current reference count for " << path << " = " << source->referenceCount;
    ofLogNotice(MODULE) << kindName << " " << path << " already loaded";
    return source;
}

BaseSource* MediaServer::registerSource(std::unique_ptr<BaseSource> source) {
    // The plain pointer is taken first because the unique_ptr is empty after the move, while the
    // key, the log line and the result still need the source.
    BaseSource* added = source.get();
    // The key comes from the source itself, so it must equal the path given to the load, or
    // shareIfLoaded() would not find it next time. The count is left as the new source brought it.
    loadedSources[added->getPath()] = {added, std::move(source)};
    ofLogNotice(MODULE) << "Initialized reference count of " << added->getPath() << " to " << added->referenceCount;
    return added;
}

void MediaServer::release(const std::string& path) {
    // Clearing has to come before erasing, which destroys the owned source. Callers pass their own
    // copy of the path, as a reference to the source's string would die with it.
    getSourceByPath(path)->clear();
    loadedSources.erase(path);
}

} // namespace ofx::lumarq
