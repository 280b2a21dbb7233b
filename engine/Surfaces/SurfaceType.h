#pragma once

namespace ofx::lumarq {

/// The numbers are stored in the project file.
enum class SurfaceType {
    Triangle = 0,
    Quad = 1,
    GridWarp = 2,
    Hexagon = 3,
    /// Marks a stored surface without a kind; no surface has it.
    Unspecified = 4,
    Circle = 5,
};

} // namespace ofx::lumarq
