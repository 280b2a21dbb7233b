#pragma once

namespace ofx::lumarq {

enum class SourceType {
    /// A surface's own checkerboard.
    None = 0,
    Image = 1,
    Video = 2,
    Fbo = 3,
};

} // namespace ofx::lumarq
