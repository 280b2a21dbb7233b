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
    TiXmlBase::SetCondenseWhiteSpace(false);
    // File names need not be UTF-8, and must come back as the same bytes.
    document->Parse(text.c_str(), nullptr, hasWholeUtf8Sequences(text) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
    if (document->Error()) throw XmlError(document->ErrorRow(), document->ErrorDesc());
    if (!document->FirstChildElement()) throw XmlError(0, "The file holds no element");
    return document;
}

} // namespace

ofxXmlSettings::ofxXmlSettings() : document(std::make_unique<TiXmlDocument>()), levels{{document.get()}} {}

ofxXmlSettings::~ofxXmlSettings() = default;

bool ofxXmlSettings::loadFile(const std::string& path) {
    const std::string file = ofToDataPath(path);
    try {
        document = parse(readFile(file));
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
    if (child) levels.push_back({child});
    return child != nullptr;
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
    const TiXmlElement* child = levels.back().node->FirstChildElement(tag);
    if (!child) return fallback;

    std::string text;
    for (const TiXmlNode* node = child->FirstChild(); node; node = node->NextSibling()) {
        if (node->ToText()) text += node->ValueStr();
    }
    const std::string_view value = trimmed(text);
    return value.empty() ? fallback : std::string(value);
}

int ofxXmlSettings::getValue(const std::string& tag, int fallback) const {
    const std::string text = getValue(tag, "");
    return text.empty() ? fallback : leadingInt(text);
}

double ofxXmlSettings::getValue(const std::string& tag, double fallback) const {
    const std::string text = getValue(tag, "");
    return text.empty() ? fallback : leadingDouble(text);
}

int ofxXmlSettings::getAttribute(const std::string& tag, const std::string& attribute, int fallback, int index) {
    const TiXmlElement* child = findChild(tag, index);
    const std::string* text = child ? child->Attribute(attribute) : nullptr;
    return text ? leadingInt(*text) : fallback;
}

void ofxXmlSettings::addTag(const std::string& tag) {
    levels.back().node->InsertEndChild(TiXmlElement(tag));
}

void ofxXmlSettings::addValue(const std::string& tag, const std::string& value) {
    levels.back().node->InsertEndChild(TiXmlElement(tag))->InsertEndChild(TiXmlText(value));
}

void ofxXmlSettings::addValue(const std::string& tag, int value) {
    addValue(tag, std::to_string(value));
}

void ofxXmlSettings::addValue(const std::string& tag, double value) {
    std::array<char, std::numeric_limits<double>::max_exponent10 + DECIMALS + sizeof("-0.")> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, DECIMALS);
    addValue(tag, std::string(digits.data(), written.ptr));
}

void ofxXmlSettings::addAttribute(const std::string& tag, const std::string& attribute, int value, int index) {
    if (TiXmlElement* child = findChild(tag, index)) child->SetAttribute(attribute, value);
}

TiXmlElement* ofxXmlSettings::findChild(const std::string& tag, int index) {
    Level& level = levels.back();
    if (!level.lastChild || level.lastChild->ValueStr() != tag || level.lastIndex > index) {
        level = {level.node, level.node->FirstChildElement(tag), 0};
    }
    for (; level.lastChild && level.lastIndex < index; ++level.lastIndex) {
        level.lastChild = level.lastChild->NextSiblingElement(tag);
    }
    return level.lastIndex == index ? level.lastChild : nullptr;
}
