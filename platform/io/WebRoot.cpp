/*
 * Maps a URL path to a file below the document root and a file to its content type. findWebFile()
 * resolves links and dots in both paths before it compares them, and a path that cannot be
 * resolved ends in the same empty answer as one outside the root.
 */
#include "io/WebRoot.h"

#include <algorithm>
#include <array>

#include "core/Strings.h"

namespace fs = std::filesystem;

std::optional<fs::path> findWebFile(const fs::path& root, const std::string& urlPath) {
    try {
        const fs::path realRoot = fs::canonical(root);
        // Without relative_path(), the leading slash of "/a.css" would make the path absolute and
        // replace the root.
        const fs::path named = realRoot / fs::path(urlPath).relative_path();
        const fs::path file = fs::canonical(fs::is_directory(named) ? named / "index.html" : named);
        // Compares whole path components: for the root /srv/web, the file /srv/web2/a differs at
        // web2, where a text prefix would match.
        const bool isBelowRoot = std::ranges::mismatch(realRoot, file).in1 == realRoot.end();
        if (isBelowRoot && fs::is_regular_file(file)) return file;
    } catch (const fs::filesystem_error&) {
    }
    return std::nullopt;
}

const char* contentTypeOf(const fs::path& file) {
    static constexpr auto TYPES = std::to_array<std::pair<std::string_view, const char*>>({
        {".html", "text/html"},        {".htm", "text/html"},       {".css", "text/css"},
        {".js", "text/javascript"},    {".mjs", "text/javascript"}, {".json", "application/json"},
        {".xml", "application/xml"},   {".txt", "text/plain"},      {".png", "image/png"},
        {".jpg", "image/jpeg"},        {".jpeg", "image/jpeg"},     {".gif", "image/gif"},
        {".svg", "image/svg+xml"},     {".ico", "image/x-icon"},    {".webp", "image/webp"},
        {".woff", "font/woff"},        {".woff2", "font/woff2"},    {".ttf", "font/ttf"},
        {".wasm", "application/wasm"}, {".mp4", "video/mp4"},       {".pdf", "application/pdf"},
    });
    const std::string extension = lowerCase(file.extension());
    for (const auto& [known, type] : TYPES) {
        if (known == extension) return type;
    }
    return "application/octet-stream";
}
