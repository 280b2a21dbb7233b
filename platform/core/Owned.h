#pragma once

#include <memory>

template <auto release>
struct ReleaseWith {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, given the function that releases it.
template <typename Object, auto release>
using Owned = std::unique_ptr<Object, ReleaseWith<release>>;
