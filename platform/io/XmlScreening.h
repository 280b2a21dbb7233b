#pragma once

#include <stdexcept>
#include <string>

/// Its message gives the line, where known, and the reason.
class XmlError : public std::runtime_error {
public:
    XmlError(int line, const std::string& reason)
        : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + reason : reason) {}
};

/// Readies a sequence of XML elements for TinyXML, which overflows the stack on deep nesting and passes over several
/// kinds of damage in silence, dropping what follows. Throws XmlError for all of those, and returns the text without
/// its byte-order mark and processing instructions, with every line where it was.
std::string screenXml(std::string text);
