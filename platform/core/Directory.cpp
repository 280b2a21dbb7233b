#include "core/Directory.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Strings.h"

namespace fs = std::filesystem;

namespace {

std::optional<int> numberOf(const std::string& name) {
    const auto stem = fs::path(name).stem().string();
    const int value = leadingInt(stem);
    return std::to_string(value) == stem ? std::optional(value) : std::nullopt;
}

} // namespace

void ofDirectory::allowExt(const std::string& extension) {
    extensions.push_back("." + lowerCase(extension));
}

int ofDirectory::listDir(const std::string& path) {
    folder = ofToDataPath(path);
    failureReported = false;
    return listDir();
}

int ofDirectory::listDir() {
    names.clear();
    try {
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::error_code ignored;
            auto name = entry.path().filename().string();
            if (isListed(name) && !entry.is_directory(ignored)) names.push_back(std::move(name));
        }
        failureReported = false;
    } catch (const fs::filesystem_error& error) {
        names.clear();
        if (!failureReported)
            ofLogError("ofDirectory") << "could not list " << folder << ": " << error.code().message();
        failureReported = true;
    }
    return static_cast<int>(names.size());
}

// The two rules have cycles (2.png < 10.png < 1a.png < 2.png), so no single comparison can be handed to a sort.
// Numbered and other names are sorted apart and then interleaved, which finds the consistent order if there is one.
void ofDirectory::sort() {
    if (names.empty()) listDir();

    std::vector<std::string> numbered;
    std::vector<std::string> others;
    for (auto& name : names) (numberOf(name) ? numbered : others).push_back(std::move(name));
    std::ranges::sort(numbered, {}, [](const auto& name) { return std::pair(*numberOf(name), name); });
    std::ranges::sort(others);

    names.clear();
    auto other = others.begin();
    for (const auto& name : numbered) {
        while (other != others.end() && *other < name) names.push_back(*other++);
        names.push_back(name);
    }
    names.insert(names.end(), other, others.end());
}

bool ofDirectory::isListed(const std::string& name) const {
    const auto extension = lowerCase(fs::path(name).extension().string());
    return !name.starts_with('.') && std::ranges::find(extensions, extension) != extensions.end();
}
