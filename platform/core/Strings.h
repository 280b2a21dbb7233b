#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Keeps empty pieces and trims nothing, so there is always at least one piece.
std::vector<std::string> ofSplitString(std::string_view text, char delimiter);

std::string_view trimmed(std::string_view text);
/// Changes the ASCII letters only.
std::string lowerCase(std::string text);
/// Whether every byte that starts a UTF-8 sequence is followed by the rest of one.
bool hasWholeUtf8Sequences(std::string_view text);

/// The decimal number at the start of the text, after any white space, or 0 when there is none. The locale plays no
/// role. A number beyond the type's range gives the nearest value that the type has.
int leadingInt(std::string_view text);
double leadingDouble(std::string_view text);

bool fitsFloat(double value);
