#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "Sources/SourceType.h"
#include "core/Directory.h"
#include "core/Events.h"
#include "core/Thread.h"

namespace ofx::lumarq {

/// Looks after one folder for one kind of media.
class DirectoryWatcher : public ofThread {
public:
    /// Lists the folder, whose path ends in "/", and copies each file into the data folder unless its name is taken
    /// there. A kind other than image or video ends the process.
    DirectoryWatcher(std::string path, SourceType kind);
    ~DirectoryWatcher() override;

    /// As found at construction, in natural order.
    const std::vector<std::string>& getFilePaths() const { return filePaths; }

    /// Starts counting the files on a thread. At most once.
    void beginWatch(int intervalMilliseconds);

    /// Both are fired on the polling thread when the number of files has changed.
    ofEvent<> filesAdded;
    ofEvent<> filesRemoved;

private:
    void threadedFunction() override;

    ofDirectory folderListing;
    std::vector<std::string> filePaths;
    std::string folderPath;
    SourceType mediaKind;
    int fileCount = 0;
    std::chrono::milliseconds pollInterval{};
};

} // namespace ofx::lumarq
