/*
 * Checks an XML text in one pass and throws an XmlError with the line number at the first fault it
 * finds. run() moves position forward, taking comments, sections and tags whole through
 * skipMarkup() and other text by the character, while depth counts the open elements. The result
 * lacks the byte order mark and has blanks for processing instructions.
 */
#include "io/XmlScreening.h"

#include <algorithm>
#include <bit>
#include <regex>
#include <string_view>

#include "core/Strings.h"

namespace {

constexpr int MAX_DEPTH = 100;
constexpr std::size_t MAX_REFERENCE_LENGTH = 12;
constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";

class Screener {
public:
    explicit Screener(std::string& text) : text(text) {}

    void run() {
        if (const auto zero = text.find('\0'); zero != std::string::npos) {
            position = zero;
            fail("Zero byte in the text");
        }
        while (position < text.size()) {
            if (text[position] == '<') {
                skipMarkup();
            } else {
                if (depth == 0 && !trimmed(rest().substr(0, 1)).empty()) fail("Text outside any element");
                skipCharacter();
            }
        }
        if (depth > 0) fail("The file ends inside an element");
    }

private:
    std::string_view rest() const { return std::string_view(text).substr(position); }

    [[noreturn]] void fail(const std::string& reason) const {
        throw XmlError(1 + static_cast<int>(std::ranges::count(text.substr(0, position), '\n')), reason);
    }

    void skipMarkup() {
        if (rest().starts_with("<!--")) {
            skipSection("<!--", "-->");
        } else if (rest().starts_with("<![CDATA[")) {
            skipSection("<![CDATA[", "]]>");
        } else if (rest().starts_with("<?")) {
            const auto start = position;
            skipSection("<?", "?>");
            // Overwritten rather than erased, with line breaks kept, so that later positions and
            // line numbers still fit the original text.
            std::replace_if(
                &text[start], &text[position], [](char character) { return character != '\n'; }, ' ');
        } else {
            skipTag();
        }
    }

    void skipSection(std::string_view opening, std::string_view closing) {
        // The search starts behind the opening, or the dashes of "<!-->" would serve as both ends
        // of a comment.
        const auto end = text.find(closing, position + opening.size());
        if (end == std::string::npos) fail(std::string(opening) + " without " + std::string(closing));
        position = end + closing.size();
    }

    void skipTag() {
        // After a < that ends the text, this reads the string's terminating zero, which is
        // rejected as malformed.
        const char first = text[++position];
        const bool startsName =
            std::isalpha(first, std::locale::classic()) || first == '_' || std::countl_one<unsigned char>(first) > 0;
        if (!startsName && first != '/' && first != '!') fail("Malformed tag");

        const bool hasAttributes = startsName; // TinyXML ends all other markup at the first >, quoted or not
        // A > inside quotes, as in b="x>y", does not end the tag. A quote of 0 means that none is
        // open; it matches no character, because run() has already ruled out zero bytes.
        for (char quote = 0; quote || !rest().starts_with('>'); skipCharacter()) {
            if (rest().empty() || rest().starts_with('<')) fail("Tag without its closing >");
            if (text[position] == quote) {
                quote = 0;
            } else if (hasAttributes && !quote && (text[position] == '"' || text[position] == '\'')) {
                quote = text[position];
            }
        }

        if (first == '/') {
            if (--depth < 0) fail("Closing tag without an opening tag");
        } else if (startsName && text[position - 1] != '/') {
            if (++depth > MAX_DEPTH) fail("Elements are nested too deeply");
        }
        ++position;
    }

    void skipCharacter() {
        static const std::regex reference("^&(amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);");
        // The cut keeps the cost of each & small. The ten characters of &#x10FFFF; fit, but a
        // reference longer than twelve loses its semicolon and fails.
        if (text[position] == '&' && !std::regex_search(text.substr(position, MAX_REFERENCE_LENGTH), reference)) {
            fail("A plain & must be written as &amp;");
        }
        ++position;
    }

    std::string& text;
    std::size_t position = 0;
    int depth = 0;
};

} // namespace

std::string screenXml(std::string text) {
    // Otherwise run() would take the mark for text outside any element.
    if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
    Screener(text).run();
    return text;
}
