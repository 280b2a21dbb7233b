/*
 * Imports a folder's media while being constructed and can afterwards poll the folder for a
 * changed file count. The list of paths stays as first read; polling only updates the count and
 * fires events.
 */
#include "MediaServer/DirectoryWatcher.h"

#include <utility>

#include "MediaServer/MediaFolders.h"
#include "core/Files.h"
#include "core/Log.h"

namespace ofx::lumarq {

namespace {

std::vector<std::string> extensionsOf(SourceType kind) {
    if (kind == SourceType::Video) return {"mp4", "h264", "mov", "avi", "ogv", "mpeg"};
    if (kind == SourceType::Image) return {"png", "jpg", "jpeg"};
    exitWithFatalError("DirectoryWatcher::DirectoryWatcher", "Unkonwn media type");
}

} // namespace

DirectoryWatcher::DirectoryWatcher(std::string path, SourceType kind) : folderPath(std::move(path)), mediaKind(kind) {
    // The filter has to be in place before listing, and it stays in force for the later polls.
    for (const auto& extension : extensionsOf(mediaKind)) folderListing.allowExt(extension);
    folderListing.listDir(folderPath);
    folderListing.sort();

    const std::string destination = mediaKind == SourceType::Video ? VIDEO_FOLDER : IMAGE_FOLDER;
    for (const std::string& name : folderListing.getNames()) {
        // Records the path in the watched folder, not that of the copy.
        filePaths.push_back(folderPath + name);
        ofFile(filePaths.back()).copyTo(destination + name);
    }
    fileCount = static_cast<int>(filePaths.size());
}

DirectoryWatcher::~DirectoryWatcher() {
    // Waits while the listing and events that the loop uses still exist.
    waitForThread();
}

void DirectoryWatcher::beginWatch(int intervalMilliseconds) {
    pollInterval = std::chrono::milliseconds(intervalMilliseconds);
    startThread();
}

void DirectoryWatcher::threadedFunction() {
    while (isThreadRunning()) {
        const int previousCount = std::exchange(fileCount, folderListing.listDir());
        // Only totals are compared: going from 5 files to 6 fires filesAdded, while one removed
        // and one added between two polls fires nothing.
        if (fileCount > previousCount) {
            ofLogVerbose("DirectoryWatcher") << "Directory changed";
            ofNotifyEvent(filesAdded);
        } else if (fileCount < previousCount) {
            ofNotifyEvent(filesRemoved);
        }
        sleep(pollInterval);
    }
}

} // namespace ofx::lumarq
