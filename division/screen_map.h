#pragma once

namespace synthdiv::division {

// Where everything of a division stands on the screen.
inline constexpr int kCoefficientRow = 2;  // the root, the bar, the coefficients
inline constexpr int kProductRow = 3;
inline constexpr int kRuleRow = 4;
inline constexpr int kRunningValueRow = 5;
inline constexpr int kDividendRow = 7;  // the factored form follows it

inline constexpr int kBarColumn = 9;
// Column k of the tableau (0..7): its entry field, coefficient, product,
// running value and rule segment all start here.
inline constexpr int entry_field_column(int k) { return 8 * k + 10; }

}  // namespace synthdiv::division
