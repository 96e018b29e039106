/*
 * Turns what a learner typed into an exact value, or into a sentence that says why it is no
 * number. The text is trimmed first: nothing left means an empty answer, a blank left inside sends
 * it down the mixed-number path, and the rest goes whole to the exact number reader. An answer
 * holds its own copies of the text, so it does not depend on the view passed in.
 */
#include "division/answer_reading.h"

#include <algorithm>
#include <variant>

#include "division/quoted_text.h"
#include "exact/number_reading.h"

namespace synthdiv::division {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// std::all_of is true of an empty range, so the emptiness test is what turns away "1 /2" and the
// bare sign in "- 3".
bool all_digits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), is_digit); }

// The learner's text in a sentence: whole, or its start when it is long,
// cut between two UTF-8 characters.
std::string shown(std::string_view text) {
  if (text.size() <= kMostQuoted) return std::string(text);
  // The text is longer than kMostQuoted here, so text[cut] exists. Stepping back stops at a byte
  // that starts a character, which can leave the quote a few bytes under the limit.
  std::size_t cut = kMostQuoted;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}

Answer not_a_number(std::string_view text, std::string problem) {
  Answer answer;
  answer.kind = Answer::Kind::kNotANumber;
  answer.text = std::string(text);
  answer.problem = std::move(problem);
  return answer;
}

// A plain decimal's digits after the point; -1 for any other form.
int decimals_of(std::string_view text) {
  if (text.find_first_of("/&eEdD") != std::string_view::npos) return -1;
  const std::size_t point = text.find('.');
  // "0.333" has 5 characters and its point at 1, so 5 - 1 - 1 = 3.
  return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// "W p/q": a whole number with or without a sign, blanks, and a fraction
// of two whole numbers without signs.
Answer mixed_number(std::string_view text, std::size_t blank) {
  const std::string_view whole = text.substr(0, blank);
  const std::string_view rest = trimmed(text.substr(blank));
  // The sign waits until both parts are added: "-3 1/2" is -(3 + 1/2) = -7/2, while reading -3
  // first would give -5/2. It also keeps "-0 1/2" negative.
  const std::string_view unsigned_whole = whole.substr(whole.front() == '-' || whole.front() == '+' ? 1 : 0);
  const std::size_t slash = rest.find('/');
  if (!all_digits(unsigned_whole) || slash == std::string_view::npos || !all_digits(rest.substr(0, slash)) ||
      !all_digits(rest.substr(slash + 1))) {
    return not_a_number(text, "Not a number: " + shown(text) + ".");
  }
  const exact::NumberReading whole_reading = exact::read_number(unsigned_whole);
  const exact::NumberReading fraction_reading = exact::read_number(rest);
  for (const exact::NumberReading* reading : {&whole_reading, &fraction_reading}) {
    if (const auto* error = std::get_if<exact::ReadingError>(reading)) return not_a_number(text, error->message + ".");
  }
  const exact::Rational magnitude =
      std::get<exact::WrittenNumber>(whole_reading).value + std::get<exact::WrittenNumber>(fraction_reading).value;
  Answer answer;
  answer.kind = Answer::Kind::kNumber;
  answer.value = whole.front() == '-' ? -magnitude : magnitude;
  answer.text = std::string(whole) + " " + std::string(rest);
  return answer;
}

}  // namespace

Answer read_answer(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return {};
  const auto blank = std::find_if(text.begin(), text.end(), is_blank);
  if (blank != text.end()) return mixed_number(text, static_cast<std::size_t>(blank - text.begin()));

  const exact::NumberReading reading = exact::read_number(text);
  if (const auto* error = std::get_if<exact::ReadingError>(&reading)) {
    // The other kinds, such as a divisor of 0, bring a message that already explains itself.
    if (error->kind != exact::ReadingError::Kind::kNotANumber) return not_a_number(text, error->message + ".");
    std::string sentence = "Not a number: " + shown(text);
    // A decimal comma is the likeliest slip of all.
    std::string pointed(text);
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    // This second reading goes no deeper, as no comma is left to replace. "3,5" reads as 3.5 and
    // gets the hint; "1,2,3" becomes "1.2.3", still no number, and does not.
    if (pointed != text && read_answer(pointed).kind == Answer::Kind::kNumber) sentence += " - use a point";
    return not_a_number(text, sentence + ".");
  }
  Answer answer;
  answer.kind = Answer::Kind::kNumber;
  answer.value = std::get<exact::WrittenNumber>(reading).value;
  answer.decimals = decimals_of(text);
  answer.text = std::string(text);
  return answer;
}

}  // namespace synthdiv::division
