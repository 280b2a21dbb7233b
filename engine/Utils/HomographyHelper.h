#pragma once

#include <array>
#include <span>

#include "Types/Vec2.h"

namespace ofx::lumarq {

class HomographyHelper {
public:
    using Corners = std::array<Vec2, 4>;
    /// Column-major, as OpenGL takes it.
    using Matrix = std::array<float, 16>;

    /// The projective transform that carries each source corner to its destination corner and every z to 0.
    /// Corners that determine none give meaningless values.
    static Matrix findHomography(const Corners& source, const Corners& destination);

    /// Solves n - 1 equations in place. The matrix is row-major with n columns; the last holds the right-hand side, and
    /// afterwards the solution.
    static void gaussian_elimination(std::span<float> matrix, std::size_t n);
};

} // namespace ofx::lumarq
