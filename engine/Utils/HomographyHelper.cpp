#include "Utils/HomographyHelper.h"

#include <algorithm>
#include <cmath>

namespace ofx::lumarq {

HomographyHelper::Matrix HomographyHelper::findHomography(const Corners& source, const Corners& destination) {
    constexpr std::size_t UNKNOWNS = 8;
    constexpr std::size_t COLUMNS = UNKNOWNS + 1;
    using Equation = std::array<float, COLUMNS>;

    std::array<float, UNKNOWNS * COLUMNS> system{};
    auto* next = system.data();
    for (std::size_t i = 0; i < source.size(); ++i) {
        const auto [x, y] = source[i];
        const auto [toX, toY] = destination[i];
        next = std::ranges::copy(Equation{-x, -y, -1, 0, 0, 0, x * toX, y * toX, -toX}, next).out;
        next = std::ranges::copy(Equation{0, 0, 0, -x, -y, -1, x * toY, y * toY, -toY}, next).out;
    }
    gaussian_elimination(system, COLUMNS);

    const auto h = [&](std::size_t i) { return system[i * COLUMNS + UNKNOWNS]; };
    return {h(0), h(3), 0, h(6), //
            h(1), h(4), 0, h(7), //
            0,    0,    0, 0,    //
            h(2), h(5), 0, 1};
}

void HomographyHelper::gaussian_elimination(std::span<float> matrix, std::size_t n) {
    const std::size_t m = n - 1;
    const auto rowAt = [&](std::size_t row) { return matrix.subspan(row * n, n); };

    for (std::size_t row = 0, col = 0; row < m && col < n; ++col) {
        std::size_t pivot = row;
        for (std::size_t k = row + 1; k < m; ++k) {
            if (std::abs(rowAt(k)[col]) > std::abs(rowAt(pivot)[col])) pivot = k;
        }
        const float divisor = rowAt(pivot)[col];
        if (divisor == 0) continue;

        if (pivot != row) std::ranges::swap_ranges(rowAt(row), rowAt(pivot));
        for (float& element : rowAt(row)) element /= divisor;
        for (std::size_t below = row + 1; below < m; ++below) {
            const float factor = rowAt(below)[col];
            for (std::size_t j = 0; j < n; ++j) rowAt(below)[j] -= factor * rowAt(row)[j];
        }
        ++row;
    }

    for (std::size_t i = m; i-- > 0;) {
        for (std::size_t j = i + 1; j < m; ++j) rowAt(i)[m] -= rowAt(i)[j] * rowAt(j)[m];
    }
}

} // namespace ofx::lumarq
