#pragma once

#include <memory>
#include <string>
#include <vector>

class TiXmlDocument;
class TiXmlElement;
class TiXmlNode;

/// An XML document with any number of top-level elements and a current position in it. A tag names children of the
/// current element, an index counts those of that name from 0, and stepping through them in order costs O(n) in all.
/// Numbers do not depend on the locale.
class ofxXmlSettings {
public:
    /// Children of one element that share a name, and that were neither entered nor asked for their value.
    struct UnreadTags {
        /// Of the first of them.
        int line = 0;
        /// Such as "/outer/inner".
        std::string parentPath;
        std::vector<std::string> values;
    };

    ofxXmlSettings();
    ~ofxXmlSettings();

    /// Relative paths are taken from the data folder. A failure is logged with the path, the reason and, where known,
    /// the line, and changes nothing.
    [[nodiscard]] bool loadFile(const std::string& path);
    /// Replaces the file in one step. A failure is logged with the path and the reason.
    [[nodiscard]] bool saveFile(const std::string& path) const;

    /// Makes that child the current element. False, with no change, when there is none.
    bool pushTag(const std::string& tag, int index = 0);
    void popTag();

    int getNumTags(const std::string& tag) const;

    /// From the first child of that name; the fallback when it is missing or has no text. Text is trimmed at its ends,
    /// and a number is read from its start.
    std::string getValue(const std::string& tag, const std::string& fallback) const;
    int getValue(const std::string& tag, int fallback) const;
    double getValue(const std::string& tag, double fallback) const;
    int getAttribute(const std::string& tag, const std::string& attribute, int fallback, int index);

    /// Searches the whole document, at every depth.
    std::vector<UnreadTags> findUnread(const std::string& tag) const;

    void addTag(const std::string& tag);
    void addValue(const std::string& tag, const std::string& value);
    void addValue(const std::string& tag, int value);
    /// In fixed-point notation with 9 decimals.
    void addValue(const std::string& tag, double value);
    void addAttribute(const std::string& tag, const std::string& attribute, int value, int index);

private:
    /// An entered element, with the child that was last looked up in it.
    struct Level {
        TiXmlNode* node = nullptr;
        TiXmlElement* lastChild = nullptr;
        int lastIndex = 0;
    };

    TiXmlElement* findChild(const std::string& tag, int index);

    std::unique_ptr<TiXmlDocument> document;
    std::vector<Level> levels;
};

/// Enters a child for its own lifetime. It converts to false, and has entered nothing, when there is no such child.
class ScopedTag {
public:
    ScopedTag(ofxXmlSettings& xml, const std::string& tag, int index = 0)
        : xml(xml), entered(xml.pushTag(tag, index)) {}
    ScopedTag(const ScopedTag&) = delete;
    ScopedTag& operator=(const ScopedTag&) = delete;
    ~ScopedTag() {
        if (entered) xml.popTag();
    }

    explicit operator bool() const { return entered; }

private:
    ofxXmlSettings& xml;
    bool entered;
};
