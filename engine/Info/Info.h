#pragma once

#include <string>

namespace ofx::lumarq {

/// The help overlay, hidden at first.
class Info {
public:
    Info();

    void setVisible(bool shown) { visible = shown; }
    void draw() const;

private:
    bool visible = false;
    std::string helpText;
};

} // namespace ofx::lumarq
