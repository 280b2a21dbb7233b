/*
 * Makes a group of toggles behave as a single choice, where switching one on switches the others
 * off. A click arrives at onToggleClicked, which finds the toggle and calls selectItem, and that
 * reports the matching value. Changes made by the code itself go through switchSilently. Labels
 * and values are matched by position, so both lists need the same length and order.
 */
#include "UserInterface/RadioList.h"

#include <algorithm>

#include "Utils/Index.h"
#include "core/Log.h"

namespace ofx::lumarq {

void RadioList::setup(const std::string& newTitle, const std::vector<std::string>& newLabels,
                      const std::vector<std::string>& newValues) {
    title = newTitle;
    guiGroup.setName(title);
    setup(newLabels, newValues);
}

void RadioList::setup(const std::vector<std::string>& newLabels, const std::vector<std::string>& newValues) {
    labels = newLabels;
    values = newValues;
    for (const std::string& label : labels) {
        // Each toggle is allocated on its own, so the address given to the group survives when the
        // list grows.
        ofxToggle* toggle = toggles.emplace_back(std::make_unique<ofxToggle>()).get();
        toggle->setName(label);
        ofAddListener(toggle->getParameter().changed, this, &RadioList::onToggleClicked);
        guiGroup.add(toggle);
        toggle->registerMouseEvents();
    }
}

void RadioList::selectItem(int index) {
    if (!isIndexOf(index, toggles)) return;
    unselectAll();
    switchSilently(index, true);
    // Goes out before selectedIndex is updated, so a listener must rely on the value it receives.
    ofNotifyEvent(selectedEvent, std::string(values.at(index)));
    selectedIndex = index;
}

bool RadioList::selectItemByValue(const std::string& value) {
    if (value.empty()) {
        ofLogNotice("RadioList") << "Item value empty";
        return false;
    }
    // An unknown value therefore leaves no toggle on, whereas an empty one changes nothing. No
    // event is sent in either case.
    unselectAll();
    const auto found = std::ranges::find(values, value);
    if (found == values.end()) {
        ofLogNotice("RadioList") << "Item with value " << value << " not found";
        return false;
    }
    switchSilently(static_cast<int>(found - values.begin()), true);
    return true;
}

void RadioList::unselectAll() {
    for (int index = 0; index < std::ssize(toggles); ++index) switchSilently(index, false);
}

void RadioList::enable() {
    // Clears only the toggles. The title, labels and values remain, and setup rebuilds from them.
    clear();
    setup(title, labels, values);
    switchSilently(selectedIndex, true);
    printLine("num items after enable: " + std::to_string(toggles.size()));
}

void RadioList::clear() {
    // The group holds plain pointers to the toggles, so it is emptied before they are destroyed.
    guiGroup.clear();
    toggles.clear();
}

// Only a click may reach onToggleClicked.
void RadioList::switchSilently(int index, bool on) {
    if (!isIndexOf(index, toggles)) return;
    ofParameter<bool>& parameter = toggles[index]->getParameter();
    // With the listener attached, set would call onToggleClicked, which leads through selectItem
    // back to here.
    ofRemoveListener(parameter.changed, this, &RadioList::onToggleClicked);
    parameter.set(on);
    ofAddListener(parameter.changed, this, &RadioList::onToggleClicked);
}

void RadioList::onToggleClicked(const bool& toggleValue) {
    // The listener receives only a reference to the changed value, so the toggle is recognised by
    // the address of that value. If none matches, the index equals the count and selectItem
    // ignores it. Clicking the chosen toggle off selects it again, since the new state is not
    // looked at.
    const auto addressOfValue = [](const auto& toggle) { return &toggle->getParameter().get(); };
    selectItem(static_cast<int>(std::ranges::find(toggles, &toggleValue, addressOfValue) - toggles.begin()));
}

} // namespace ofx::lumarq
