#pragma once

#include <string>
#include <string_view>

namespace synthdiv::numtext {

// The text operations the other folders combine with the number texts.
// Positions count from 1. A count below 0 or a position below 1 is the
// fatal error report, code 5.

// The first n characters; the whole text when n exceeds its length.
std::string first_characters(std::string_view text, int n);

// From position n to the end; empty when n exceeds the length.
std::string rest_from_position(std::string_view text, int n);

// Where pattern first occurs at position start or later: 0 when the text is
// empty, start exceeds its length or there is none; start for an empty
// pattern. position_of(1, "3/4", "/") == 2.
int position_of(int start, std::string_view text, std::string_view pattern);

// Without the leading blanks (character 32 only: tabs stay).
std::string leading_blank_trim(std::string_view text);

// Each character of text that occurs in `from` becomes the character at the
// same place in `to`: replace_characters("-12.5", "-1234567890",
// "###########") == "###.#". Texts `from` and `to` of different lengths are
// the fatal error report, code 5.
std::string replace_characters(std::string_view text, std::string_view from, std::string_view to);

}  // namespace synthdiv::numtext
