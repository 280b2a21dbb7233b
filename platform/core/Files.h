#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Resolves a relative path against the data folder: "data" beside the executable file, created when missing.
/// The result is absolute and keeps a trailing slash.
std::string ofToDataPath(const std::string& path);

/// The bytes of a regular file. Throws std::runtime_error with the reason.
std::string readFile(const std::filesystem::path& path);

/// Replaces the file in one step: after a crash it holds the old bytes or the new, never a mix. Waits for the disk only
/// when the bytes differ from the file's. Throws std::runtime_error with the reason.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Relative paths are taken from the data folder.
class ofFile {
public:
    explicit ofFile(const std::string& path) : path(ofToDataPath(path)) {}

    /// False only when the name is known to be free, so a broken link or a failing disk is never taken for no file.
    static bool doesFileExist(const std::string& path);

    /// Copies a regular file (no link, pipe or device), creating the destination's folders. The copy takes its name
    /// only when it is complete and never replaces a file. A refusal or failure is logged.
    bool copyTo(const std::string& destination) const;

private:
    std::string path;
};
