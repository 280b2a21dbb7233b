#pragma once

#include <utility>

namespace ofx::lumarq {

/// Gives a variable another value for a while.
template <typename Value>
class ScopedValue {
public:
    ScopedValue(Value& variable, Value standIn)
        : variable(variable), original(std::exchange(variable, std::move(standIn))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable = std::move(original); }

private:
    Value& variable;
    Value original;
};

} // namespace ofx::lumarq
