#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Events.h"
#include "gui/Toggle.h"

namespace ofx::lumarq {

/// A titled column of toggles of which at most one is on. While disabled it keeps its items but has no toggles.
class RadioList {
public:
    /// One value for each label.
    void setup(const std::string& newTitle, const std::vector<std::string>& newLabels,
               const std::vector<std::string>& newValues);
    void setup(const std::vector<std::string>& newLabels, const std::vector<std::string>& newValues);

    void draw() { guiGroup.draw(); }
    void setPosition(float x, float y) { guiGroup.setPosition(x, y); }

    /// As a click does: fires selectedEvent. A bad index does nothing.
    void selectItem(int index);
    /// Only marks the first item with that value, and fires nothing.
    bool selectItemByValue(const std::string& value);
    void unselectAll();

    /// Makes new toggles, with the item last chosen switched on.
    void enable();
    void disable() { clear(); }
    void clear();
    int size() const { return static_cast<int>(values.size()); }

    /// Carries the chosen item's value.
    ofEvent<std::string> selectedEvent;

private:
    void switchSilently(int index, bool on);
    void onToggleClicked(const bool& toggleValue);

    std::vector<std::string> labels;
    std::vector<std::string> values;
    std::string title;
    std::vector<std::unique_ptr<ofxToggle>> toggles;
    ofxGuiGroup guiGroup;
    int selectedIndex = 0;
};

} // namespace ofx::lumarq
