#pragma once

#include "core/Events.h"

/// A value whose listeners hear of every assignment. They are passed a reference to the value itself, so a listener of
/// several parameters can tell them apart by address.
template <typename Value>
class ofParameter {
public:
    const Value& get() const { return value; }

    void set(const Value& newValue) {
        value = newValue;
        ofNotifyEvent(changed, value);
    }

    ofEvent<Value> changed;

private:
    Value value{};
};
