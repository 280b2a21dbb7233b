#pragma once

namespace ofx::lumarq {

// Relative to the data folder.
inline constexpr const char* IMAGE_FOLDER = "sources/images/";
inline constexpr const char* VIDEO_FOLDER = "sources/videos/";

} // namespace ofx::lumarq
