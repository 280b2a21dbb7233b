#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The regular file that a decoded URL path names below the root, "index.html" standing for a folder. Nothing when it
/// is missing or, after following every link, lies outside the root.
std::optional<std::filesystem::path> findWebFile(const std::filesystem::path& root, const std::string& urlPath);

/// By the file's extension.
const char* contentTypeOf(const std::filesystem::path& file);
