/*
 * Keeps settings in a TinyXML tree that can be loaded, queried, extended and saved. Loading
 * screens the bytes, parses them into a new tree and puts the position back at the top. The
 * position is a stack of levels that starts with the document itself; lookups and additions work
 * on the last level, so a successful push needs a matching pop. Entering an element or reading its
 * value marks it, and a later search reports those left unmarked.
 */
#include "io/XmlSettings.h"

#include <tinyxml.h>

#include <array>
#include <charconv>
#include <limits>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "io/XmlScreening.h"

namespace {

constexpr int DECIMALS = 9;

std::unique_ptr<TiXmlDocument> parse(std::string bytes) {
    const std::string text = screenXml(std::move(bytes));
    auto document = std::make_unique<TiXmlDocument>();
    // This setting is global to TinyXML and must precede Parse. It keeps runs of spaces inside a
    // value, and textOf trims only the ends.
    TiXmlBase::SetCondenseWhiteSpace(false);
    // File names need not be UTF-8, and must come back as the same bytes.
    document->Parse(text.c_str(), nullptr, hasWholeUtf8Sequences(text) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
    if (document->Error()) throw XmlError(document->ErrorRow(), document->ErrorDesc());
    if (!document->FirstChildElement()) throw XmlError(0, "The file holds no element");
    return document;
}

std::string textOf(const TiXmlElement& element) {
    std::string text;
    for (const TiXmlNode* node = element.FirstChild(); node; node = node->NextSibling()) {
        if (node->ToText()) text += node->ValueStr();
    }
    return std::string(trimmed(text));
}

std::string pathOf(const TiXmlNode& node) {
    return node.Parent() ? pathOf(*node.Parent()) + "/" + node.ValueStr() : "";
}

void markAsRead(TiXmlElement& element) {
    element.SetUserData(&element);
}

bool wasRead(const TiXmlElement& element) {
    return element.GetUserData() != nullptr;
}

void collectUnread(const TiXmlNode& parent, const std::string& tag, std::vector<ofxXmlSettings::UnreadTags>& found) {
    const auto countBefore = found.size();
    for (const auto* child = parent.FirstChildElement(tag); child; child = child->NextSiblingElement(tag)) {
        if (wasRead(*child)) continue;
        // The first unread child opens this parent's entry and later ones join it. found.back()
        // stays that entry because the recursion starts only after this loop.
        if (found.size() == countBefore) found.push_back({child->Row(), parent.Parent() ? pathOf(parent) : "/", {}});
        found.back().values.push_back(textOf(*child));
    }
    for (const auto* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
        collectUnread(*child, tag, found);
    }
}

} // namespace

ofxXmlSettings::ofxXmlSettings() : document(std::make_unique<TiXmlDocument>()), levels{{document.get()}} {}

ofxXmlSettings::~ofxXmlSettings() = default;

bool ofxXmlSettings::loadFile(const std::string& path) {
    const std::string file = ofToDataPath(path);
    try {
        document = parse(readFile(file));
        // The old levels point into the tree that was just freed. When parse throws, neither
        // assignment runs, so tree and position still match.
        levels = {{document.get()}};
        return true;
    } catch (const std::runtime_error& error) {
        ofLogError("ofxXmlSettings") << "could not read " << file << ": " << error.what();
        return false;
    }
}

bool ofxXmlSettings::saveFile(const std::string& path) const {
    const std::string file = ofToDataPath(path);
    TiXmlPrinter printer;
    document->Accept(&printer);
    try {
        replaceFile(file, printer.Str());
        return true;
    } catch (const std::runtime_error& error) {
        ofLogError("ofxXmlSettings") << "could not save " << file << ": " << error.what();
        return false;
    }
}

bool ofxXmlSettings::pushTag(const std::string& tag, int index) {
    TiXmlElement* child = findChild(tag, index);
    if (!child) return false;
    markAsRead(*child);
    levels.push_back({child});
    return true;
}

void ofxXmlSettings::popTag() {
    if (levels.size() > 1) levels.pop_back();
}

int ofxXmlSettings::getNumTags(const std::string& tag) const {
    int count = 0;
    for (auto* child = levels.back().node->FirstChildElement(tag); child; child = child->NextSiblingElement(tag))
        ++count;
    return count;
}

std::string ofxXmlSettings::getValue(const std::string& tag, const std::string& fallback) const {
    TiXmlElement* child = levels.back().node->FirstChildElement(tag);
    if (!child) return fallback;
    markAsRead(*child);
    const std::string text = textOf(*child);
    return text.empty() ? fallback : text;
}

int ofxXmlSettings::getValue(const std::string& tag, int fallback) const {
    const std::string text = getValue(tag, "");
    return text.empty() ? fallback : leadingInt(text);
}

double ofxXmlSettings::getValue(const std::string& tag, double fallback) const {
    const std::string text = getValue(tag, "");
    return text.empty() ? fallback : leadingDouble(text);
}

// Does not mark the child, so an element asked only for attributes still turns up in findUnread.
// It is not const because findChild moves the remembered lookup.
int ofxXmlSettings::getAttribute(const std::string& tag, const std::string& attribute, int fallback, int index) {
    const TiXmlElement* child = findChild(tag, index);
    const std::string* text = child ? child->Attribute(attribute) : nullptr;
    return text ? leadingInt(*text) : fallback;
}

std::vector<ofxXmlSettings::UnreadTags> ofxXmlSettings::findUnread(const std::string& tag) const {
    std::vector<UnreadTags> found;
    collectUnread(*document, tag, found);
    return found;
}

void ofxXmlSettings::addTag(const std::string& tag) {
    levels.back().node->InsertEndChild(TiXmlElement(tag));
}

void ofxXmlSettings::addValue(const std::string& tag, const std::string& value) {
    // InsertEndChild stores a copy and returns it, so the text must go into that result. Children
    // of the same name stay, and getValue goes on reading the first.
    levels.back().node->InsertEndChild(TiXmlElement(tag))->InsertEndChild(TiXmlText(value));
}

void ofxXmlSettings::addValue(const std::string& tag, int value) {
    addValue(tag, std::to_string(value));
}

void ofxXmlSettings::addValue(const std::string& tag, double value) {
    // The largest double has 309 digits before the point; with sign, point and 9 decimals that
    // makes 320 characters, and the array holds 308 + 9 + 4 = 321. to_chars writes no terminator,
    // hence the explicit end below.
    std::array<char, std::numeric_limits<double>::max_exponent10 + DECIMALS + sizeof("-0.")> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, DECIMALS);
    addValue(tag, std::string(digits.data(), written.ptr));
}

void ofxXmlSettings::addAttribute(const std::string& tag, const std::string& attribute, int value, int index) {
    if (TiXmlElement* child = findChild(tag, index)) child->SetAttribute(attribute, value);
}

TiXmlElement* ofxXmlSettings::findChild(const std::string& tag, int index) {
    Level& level = levels.back();
    // Starts over when no child is remembered, the name differs or the wanted index lies behind.
    // Otherwise the walk goes on from the last child, so index 2 after 1 takes one step. A lookup
    // that ran off the end leaves null, so children added since are found.
    if (!level.lastChild || level.lastChild->ValueStr() != tag || level.lastIndex > index) {
        level = {level.node, level.node->FirstChildElement(tag), 0};
    }
    for (; level.lastChild && level.lastIndex < index; ++level.lastIndex) {
        level.lastChild = level.lastChild->NextSiblingElement(tag);
    }
    // With three children and index 5, the walk stops on null at 3, which is not 5. A negative
    // index fails here too, since lastIndex is then 0.
    return level.lastIndex == index ? level.lastChild : nullptr;
}
