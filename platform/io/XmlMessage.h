#pragma once

#include <map>
#include <string>

/// A small XML document from an untrusted peer, of which only the texts of the root element's children are kept.
class ofXml {
public:
    /// False, with the reason in the log, unless the text is well-formed and declares no entity. Nothing outside the
    /// text is read, and namespace prefixes need no declaration.
    [[nodiscard]] bool loadFromBuffer(const std::string& text);

    /// The number at the start of the root's first child of that name; 0 when there is no such child or number.
    int getIntValue(const std::string& name) const;
    /// Likewise, and 0 beyond a float's range.
    float getFloatValue(const std::string& name) const;

private:
    std::string getValue(const std::string& name) const;

    std::map<std::string, std::string> values;
};
