/*
 * Splits, trims, checks and converts text. Both number functions share one template, which trims
 * the text, reads as many characters as form a number and ignores the rest, so "12px" gives 12.
 * Errors are not reported: a caller cannot tell "0" from text without a number.
 */
#include "core/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

template <typename Number>
Number leadingNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars takes a minus but no plus. In "+-5" the plus stays, so the result is 0 and not
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars has left value at 0 but has found the number's end. As an int, "99999999999"
    // becomes 2147483647 here.
    if (error == std::errc::result_out_of_range) {
        // Streams are slow, but they tell too large from too small.
        std::istringstream stream(std::string(text.data(), end));
        stream.imbue(std::locale::classic());
        stream >> value;
    }
    return value;
}

} // namespace

std::vector<std::string> ofSplitString(std::string_view text, char delimiter) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == delimiter) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string lowerCase(std::string text) {
    for (char& character : text) character = std::tolower(character, std::locale::classic());
    return text;
}

bool hasWholeUtf8Sequences(std::string_view text) {
    int bytesOwed = 0;
    for (const unsigned char byte : text) {
        // A continuation byte has exactly one leading one and may come only while bytes are owed.
        // For 0xC3 0xA9, the first byte has two, so 1 is owed, and the second brings that to 0.
        const int leadingOnes = std::countl_one(byte);
        if ((leadingOnes == 1) != (bytesOwed > 0)) return false;
        bytesOwed = bytesOwed > 0 ? bytesOwed - 1 : std::max(0, leadingOnes - 1);
    }
    return bytesOwed == 0;
}

int leadingInt(std::string_view text) {
    return leadingNumber<int>(text);
}

double leadingDouble(std::string_view text) {
    const auto value = leadingNumber<double>(text);
    return std::isfinite(value) ? value : 0; // "inf" and "nan" are words, not numbers
}

bool fitsFloat(double value) {
    // NaN does not fit either, since its comparison is false.
    return std::abs(value) <= std::numeric_limits<float>::max();
}
