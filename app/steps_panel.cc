/*
 * Shows the worked steps of a division beside the screen while the program pauses on it. The main
 * loop reports a division through the callback from division_shown, which only stores it;
 * wait_for_key later decides from the kind of wait whether to show the steps or clear them. Each
 * wait is then passed on to the page's own backend.
 */
#include "app/steps_panel.h"

#include "app/divide_command.h"
#include "division/entry_fields.h"
#include "division/exact_division.h"
#include "division/worked_steps.h"

namespace synthdiv::app {

std::string exact_steps_of_typed(const std::vector<std::string>& coefficients, std::string_view root) {
  // One fraction among the texts, the root included, puts the whole working in fractions: 1, 0.5
  // and root 1/3 give fractions, 1, 0.5 and root 2 decimals. So every text is read before the
  // division is made.
  bool fraction = false;
  const auto exact_of = [&fraction](std::string_view text) -> std::optional<exact::Rational> {
    const std::optional<exact::WrittenNumber> number = division::exact_value_of_number_text(text);
    if (!number) return std::nullopt;
    fraction = fraction || number->notation == exact::Notation::kFraction;
    return number->value;
  };
  std::vector<exact::Rational> values;
  for (const std::string& text : coefficients) {
    const std::optional<exact::Rational> value = exact_of(text);
    if (!value) return "";
    values.push_back(*value);
  }
  const std::optional<exact::Rational> exact_root = exact_of(root);
  if (!exact_root) return "";
  const division::ExactDivision division = division::divide_exactly(
      values, *exact_root, fraction ? exact::Notation::kFraction : exact::Notation::kDecimal);
  return "\n" + division::worked_steps(division::division_texts(division));
}

StepsPanel::StepsPanel(console::Backend& page, Show show, std::function<bool()> key_waiting)
    : page_(page), show_(std::move(show)), key_waiting_(std::move(key_waiting)) {}

// The callback holds `this`, so the panel must outlive it. The typed texts are copied, as they are
// needed again at the pause, after this call has returned.
DivisionShown StepsPanel::division_shown() {
  return [this](const division::Division& division, const TypedTexts& typed) {
    shown_ = Shown{division, {typed.coefficients.begin(), typed.coefficients.end()}, std::string(typed.root)};
  };
}

console::KeyEvent StepsPanel::wait_for_key(const console::Screen& screen, console::Wait wait) {
  // The panel is filled before the wait below blocks, so the steps can be read during the pause.
  if (wait == console::Wait::kKey && shown_ && !key_waiting_()) {
    show_(steps_after_screen(shown_->division), exact_steps_of_typed(shown_->coefficients, shown_->root));
    showing_ = true;
  }
  if (wait == console::Wait::kLine) {
    // Dropped even if its steps were not shown, so a division that a paste ran past cannot turn up
    // at a later pause.
    shown_.reset();
    if (showing_) {
      show_("", "");  // the division has gone from the screen
      showing_ = false;
    }
  }
  return page_.wait_for_key(screen, wait);
}

// The panel was emptied when the program went on to the next root.
void StepsPanel::close(const console::Screen& screen) { page_.close(screen); }

}  // namespace synthdiv::app
