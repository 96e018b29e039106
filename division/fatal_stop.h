#pragma once

#include <optional>
#include <string>

#include "console/fatal_error.h"
#include "exact/fatal_error.h"
#include "numtext/fatal_error.h"

namespace synthdiv::division {

// A fatal error of a floor that a division computes or draws with (the
// screen model, the reals, the exact numbers): the code and the place its
// report names.
struct FatalStop {
  int code = 0;
  int place = 0;
};

// The report line for a fatal error: "Error 5 at pgm-ctr: 1010". The run's
// pending arithmetic code, when it has one, is shown in place of the code.
std::string report_text(const FatalStop& stop, int pending_code);

// Runs `work`; a fatal error of any of those floors ends it and is given back, so
// that each front turns it into its report in one place. Other exceptions
// (the end of the input) pass through.
template <class Work>
std::optional<FatalStop> fatal_stop_of(Work&& work) {
  try {
    work();
  } catch (const console::FatalError& error) {
    return FatalStop{error.code, static_cast<int>(error.place)};
  } catch (const numtext::FatalError& error) {
    return FatalStop{error.code, static_cast<int>(error.place)};
  } catch (const exact::FatalError& error) {
    return FatalStop{error.code, static_cast<int>(error.place)};
  }
  return std::nullopt;
}

}  // namespace synthdiv::division
