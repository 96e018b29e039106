#include "worksheet/problem_search.h"

#include <algorithm>
#include <array>
#include <limits>

#include "division/screen_map.h"

namespace synthdiv::worksheet {
namespace {


// The widest whole number a field of the screen shows in full, with its
// sign: as many nines as the field holds after the sign.
constexpr std::int64_t field_limit() {
  std::int64_t limit = 0;
  for (int i = 1; i < division::kCoefficientWidth; ++i) limit = limit * 10 + 9;
  return limit;
}
constexpr std::int64_t kFieldLimit = field_limit();

bool fits(std::int64_t value) { return value >= -kFieldLimit && value <= kFieldLimit; }
std::int64_t magnitude(std::int64_t value) { return value < 0 ? -value : value; }


// `count` different values of `pool`, in random order (the first steps of
// a Fisher-Yates shuffle).
std::vector<std::int64_t> pick_distinct(SplitMix64& random, std::vector<std::int64_t> pool, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const auto j = static_cast<std::size_t>(random.between(static_cast<std::int64_t>(i),
                                                           static_cast<std::int64_t>(pool.size() - 1)));
    std::swap(pool[i], pool[j]);
  }
  pool.resize(count);
  return pool;
}

// The places 0..n-1 in a random order, drawn one at a time: the steps of a
// Fisher-Yates shuffle, with only the moved places remembered while they
// are few, so that a search that stops at its first draw pays for one.
class RandomOrder {
 public:
  explicit RandomOrder(std::size_t n) : size_(n) {}
  bool done() const { return drawn_ == size_; }
  std::size_t next(SplitMix64& random) {
    const auto j = static_cast<std::size_t>(
        random.between(static_cast<std::int64_t>(drawn_), static_cast<std::int64_t>(size_) - 1));
    const std::size_t chosen = at(j);
    put(j, at(drawn_));
    ++drawn_;
    return chosen;
  }

 private:
  std::size_t at(std::size_t place) const {
    if (!all_.empty()) return all_[place];
    for (std::size_t i = 0; i < few_; ++i) {
      if (moved_[i].first == place) return moved_[i].second;
    }
    return place;
  }
  void put(std::size_t place, std::size_t value) {
    if (all_.empty()) {
      for (std::size_t i = 0; i < few_; ++i) {
        if (moved_[i].first == place) {
          moved_[i].second = value;
          return;
        }
      }
      if (few_ < moved_.size()) {
        moved_[few_++] = {place, value};
        return;
      }
      all_.resize(size_);
      for (std::size_t i = 0; i < size_; ++i) all_[i] = i;
      for (const auto& [moved, old] : moved_) all_[moved] = old;
    }
    all_[place] = value;
  }
  std::size_t size_;
  std::size_t drawn_ = 0;
  std::array<std::pair<std::size_t, std::size_t>, 16> moved_{};
  std::size_t few_ = 0;
  std::vector<std::size_t> all_;
};

// lead * (x - r1)(x - r2)... Within the search's bounds no coefficient
// comes near the limits of 64 bits.
std::vector<std::int64_t> polynomial(std::int64_t lead, const std::vector<std::int64_t>& roots) {
  std::vector<std::int64_t> coefficients = {lead};
  for (std::int64_t r : roots) {
    coefficients.push_back(0);
    for (std::size_t i = coefficients.size() - 1; i > 0; --i) coefficients[i] -= r * coefficients[i - 1];
  }
  return coefficients;
}

// Whether every product and value of dividing by (x - root) fits too.
bool division_fits(const std::vector<std::int64_t>& coefficients, std::int64_t root) {
  std::int64_t value = 0;
  for (std::int64_t a : coefficients) {
    const std::int64_t product = root * value;
    value = product + a;
    if (!fits(product) || !fits(value)) return false;
  }
  return true;
}

// product *= factor, if that stays at most `most` (both at least 1).
bool multiply_within(std::int64_t& product, std::int64_t factor, std::int64_t most) {
  if (factor > most / product) return false;
  product *= factor;
  return true;
}

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
std::int64_t ceil_div(std::int64_t a, std::int64_t b) { return -floor_div(-a, b); }

struct Interval {
  std::int64_t low;
  std::int64_t high;
  bool empty() const { return low > high; }
  std::int64_t size() const { return empty() ? 0 : high - low + 1; }
  Interval operator&(Interval other) const { return {std::max(low, other.low), std::min(high, other.high)}; }
};

// Where t may lie for every coefficient of partial * (x - t) to fit a
// field: each is partial[k] - t partial[k-1], a line in t.
Interval last_roots_that_fit(const std::vector<std::int64_t>& partial) {
  Interval where{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
  for (std::size_t k = 1; k <= partial.size(); ++k) {
    const std::int64_t a = partial[k - 1];
    const std::int64_t b = k < partial.size() ? partial[k] : 0;
    if (a == 0) {
      if (!fits(b)) return {1, 0};
      continue;
    }
    // b - kFieldLimit <= t a <= b + kFieldLimit
    const std::int64_t from = a > 0 ? ceil_div(b - kFieldLimit, a) : ceil_div(b + kFieldLimit, a);
    const std::int64_t to = a > 0 ? floor_div(b + kFieldLimit, a) : floor_div(b - kFieldLimit, a);
    where = where & Interval{from, to};
  }
  return where;
}

// The largest k with k^power at most `most`.
std::int64_t whole_root(std::int64_t most, int power) {
  auto within = [&](std::int64_t k) {
    std::int64_t product = 1;
    for (int i = 0; i < power; ++i) {
      if (!multiply_within(product, k, most)) return false;
    }
    return true;
  };
  std::int64_t low = 1;  // within
  std::int64_t high = 2;
  while (within(high)) high *= 2;  // not within
  while (high - low > 1) {
    const std::int64_t middle = low + (high - low) / 2;
    (within(middle) ? low : high) = middle;
  }
  return low;
}

// A leading coefficient, a witness (0 for none) and sorted roots, unused
// places 0: the name of a place in the search. Each number is within a
// field, so 21 bits hold it, three to a word.
using PlaceName = std::array<std::uint64_t, 3>;
constexpr int kBitsANumber = 21;
static_assert(kFieldLimit < (std::int64_t{1} << (kBitsANumber - 1)));
static_assert(3 * 3 >= kMostDegree + 2);

// A set of names, open addressing: far smaller and quicker than one node
// a name, with millions of names.
class PlaceSet {
 public:
  bool contains(const PlaceName& name) const {
    if (slots_.empty()) return false;
    for (std::size_t i = home(name);; i = (i + 1) & (slots_.size() - 1)) {
      const PlaceName& slot = slots_[i];
      if (slot[0] == name[0] && slot[1] == name[1] && slot[2] == name[2]) return true;
      if ((slot[0] | slot[1] | slot[2]) == 0) return false;
    }
  }
  void insert(const PlaceName& name) {
    if (3 * (size_ + 1) > 2 * slots_.size()) grow();
    std::size_t i = home(name);
    for (; slots_[i] != PlaceName{}; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i] == name) return;
    }
    slots_[i] = name;
    ++size_;
  }

 private:
  std::size_t home(const PlaceName& name) const {
    std::uint64_t h = 0;
    for (std::uint64_t word : name) {
      h = (h ^ word) * 0xBF58476D1CE4E5B9ULL;
      h ^= h >> 31;
    }
    return static_cast<std::size_t>(h) & (slots_.size() - 1);
  }
  void grow() {
    std::vector<PlaceName> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : 2 * old.size(), PlaceName{});
    size_ = 0;
    for (const PlaceName& name : old) {
      if (name != PlaceName{}) insert(name);
    }
  }
  std::vector<PlaceName> slots_;  // all zero: empty (a name always holds a lead)
  std::size_t size_ = 0;
};

// The values a root may take next: a few runs of whole numbers, apart and
// in increasing order.
struct Choices {
  std::array<Interval, 4> runs{};
  std::size_t count = 0;

  void add(Interval run) {
    if (run.empty()) return;
    std::size_t i = count++;
    for (; i > 0 && runs[i - 1].low > run.low; --i) runs[i] = runs[i - 1];
    runs[i] = run;
  }
  std::size_t size() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) n += static_cast<std::size_t>(runs[i].size());
    return n;
  }
  std::int64_t at(std::size_t place) const {
    auto left = static_cast<std::int64_t>(place);
    std::size_t i = 0;
    for (; left >= runs[i].size(); ++i) left -= runs[i].size();
    return runs[i].low + left;
  }
};

// The problems the settings allow, and the ones made so far, so that no
// two are alike. For each leading coefficient, two ways to find one, both
// complete, so that when they find nothing, no problem not made yet fits:
//
// - Listing: every problem, each once (its roots smallest magnitude
//   first), to draw from. Quick when there are few; far too slow when there
//   are many.
// - Searching: depth first in a random order, the roots one at a time,
//   each drawn from the values still possible. Quick when problems are
//   many, slow when few are left.
//
// What keeps both within bounds: every root is a whole number other than
// 0, so |lead| times the product of the roots' magnitudes, the constant
// term, only grows as roots are added and has to stay within a field; the
// roots still to come add at least the smallest magnitudes left. When a
// problem gives more roots than its degree, at least one of them is no
// factor, and the last value of its division, lead (w - r1)(w - r2)..., has
// to fit too: the search draws that witness w first and bounds the
// distances from w the same way, and both products together.
class Search {
 public:
  Search(const GeneratorSettings& settings, SplitMix64& random)
      : settings_(settings),
        random_(random),
        by_magnitude_(nonzero_between(settings.root_low, settings.root_high)),
        needs_witness_(settings.roots > settings.degree) {
    for (std::int64_t lead : nonzero_between(settings.leading_low, settings.leading_high)) {
      Lead entry;
      entry.value = lead;
      entry.spent = !fits(lead);
      leads_.push_back(std::move(entry));
    }
    std::stable_sort(by_magnitude_.begin(), by_magnitude_.end(),
                     [](std::int64_t a, std::int64_t b) { return magnitude(a) < magnitude(b); });
  }

  // A problem unlike every one made before, or nothing when none is left.
  // The leading coefficient comes first, each as likely as another that
  // has problems left. A search that finds a problem mostly does so within
  // a few steps, but now and then wanders into a large part that holds
  // none: searching again from a new random start, with twice the steps,
  // is quicker than going on.
  std::optional<GeneratedProblem> next() {
    for (std::int64_t steps = kSearchSteps;; steps *= 2) {
      steps_left_ = steps;
      cut_short_ = false;
      RandomOrder order(leads_.size());
      while (!order.done()) {
        Lead& lead = leads_[order.next(random_)];
        if (lead.spent) continue;
        if (auto problem = next_of(lead)) {
          ++made_;
          return problem;
        }
        if (cut_short_) break;
      }
      if (!cut_short_) return std::nullopt;  // every leading coefficient spent
    }
  }

 private:
  static constexpr std::int64_t kSearchSteps = 16;
  static constexpr std::int64_t kFirstListingSteps = 1024;

  struct Lead {
    std::int64_t value = 0;
    bool spent = false;   // no new problem left
    bool listed = false;  // the ones left are all in `list`
    bool plenty = false;  // too many to list
    std::int64_t searched = 0;  // steps, since the last listing
    std::int64_t listing_steps = kFirstListingSteps;
    std::vector<std::int32_t> list;  // the roots of each problem left, `degree` a problem
  };

  // The next problem with this leading coefficient. When its searches have
  // taken as many steps as its last listing could, a listing with twice the
  // steps is tried, so that a listing never costs more than a few times
  // what the searches spent.
  std::optional<GeneratedProblem> next_of(Lead& lead) {
    if (!lead.listed && !lead.plenty && lead.searched >= lead.listing_steps) {
      const std::int64_t search_steps = steps_left_;
      if (!list_all(lead)) {
        lead.searched = 0;
        lead.listing_steps *= 2;
      }
      steps_left_ = search_steps;
      cut_short_ = false;
    }
    if (lead.listed) return from_list(lead);
    const std::int64_t before = steps_left_;
    std::vector<std::int64_t> chosen;
    std::optional<GeneratedProblem> problem =
        needs_witness_ ? with_witness(lead.value, room_for(lead.value))
                       : extend(lead.value, 0, chosen, room_for(lead.value));
    lead.searched += before - steps_left_;
    if (!problem && !cut_short_) lead.spent = true;
    return problem;
  }

  // How much more the roots to come may multiply: their magnitudes, their
  // distances from the witness, and the two products multiplied.
  struct Room {
    std::int64_t from_zero;
    std::int64_t from_witness;
    std::int64_t both;
  };
  static Room room_for(std::int64_t lead) {
    const std::int64_t room = kFieldLimit / magnitude(lead);
    return {room, room, room * room};
  }

  // One step of a search or a listing, if any are left.
  bool step() {
    if (steps_left_ == 0) {
      cut_short_ = true;
      return false;
    }
    if (steps_left_ > 0) --steps_left_;
    return true;
  }

  // --- Listing -------------------------------------------------------------

  // Every new problem with this leading coefficient, while its steps last
  // and the problems are not too many: plenty for the searches not to run
  // out, and more than are worth keeping.
  bool list_all(Lead& lead) {
    steps_left_ = lead.listing_steps;
    cut_short_ = false;
    std::vector<std::int64_t> chosen;
    list_under(lead, chosen, 0, room_for(lead.value).from_zero);
    if (cut_short_) {
      listed_size_ -= lead.list.size();
      lead.list.clear();
      lead.list.shrink_to_fit();
      return false;
    }
    lead.listed = true;
    return true;
  }

  // The roots after `chosen` come from by_magnitude_ at `from` or later,
  // so their magnitudes are at least those of the next ones there.
  void list_under(Lead& lead, std::vector<std::int64_t>& chosen, std::size_t from, std::int64_t room) {
    if (!step()) return;
    const std::size_t missing = static_cast<std::size_t>(settings_.degree) - chosen.size();
    if (missing == 0) {
      list(lead, chosen);
      return;
    }
    Interval last{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    if (missing == 1) last = last_roots_that_fit(polynomial(lead.value, chosen));
    for (std::size_t i = from; i + missing <= by_magnitude_.size() && !cut_short_; ++i) {
      std::int64_t least = 1;
      for (std::size_t k = 0; k < missing; ++k) {
        if (!multiply_within(least, magnitude(by_magnitude_[i + k]), room)) return;
      }
      const std::int64_t root = by_magnitude_[i];
      if (root < last.low || root > last.high) continue;
      chosen.push_back(root);
      list_under(lead, chosen, i + 1, room / magnitude(root));
      chosen.pop_back();
    }
  }

  void list(Lead& lead, const std::vector<std::int64_t>& factors) {
    if (spent(lead.value, 0, factors) || !fitting_values(lead.value, factors)) return;
    const auto wanted = static_cast<std::size_t>(settings_.count - made_);
    const std::size_t listed = lead.list.size() / factors.size();
    // Twice as many as are still wanted: its searches will not run out, and
    // listing on would only cost time and memory.
    if (listed >= 2 * wanted || listed_size_ >= kMostListed) {
      lead.plenty = true;
      cut_short_ = true;
      return;
    }
    for (std::int64_t r : factors) lead.list.push_back(static_cast<std::int32_t>(r));
    listed_size_ += factors.size();
  }

  std::optional<GeneratedProblem> from_list(Lead& lead) {
    const auto degree = static_cast<std::size_t>(settings_.degree);
    const std::size_t count = lead.list.size() / degree;
    if (count == 0) {
      lead.spent = true;
      return std::nullopt;
    }
    const auto i = static_cast<std::size_t>(random_.between(0, static_cast<std::int64_t>(count) - 1));
    std::vector<std::int64_t> roots(lead.list.begin() + static_cast<std::ptrdiff_t>(i * degree),
                                    lead.list.begin() + static_cast<std::ptrdiff_t>((i + 1) * degree));
    std::copy(lead.list.end() - static_cast<std::ptrdiff_t>(degree), lead.list.end(),
              lead.list.begin() + static_cast<std::ptrdiff_t>(i * degree));
    lead.list.resize(lead.list.size() - degree);
    listed_size_ -= degree;
    return finish(lead.value, roots);
  }

  // --- Searching -----------------------------------------------------------

  std::optional<GeneratedProblem> with_witness(std::int64_t lead, Room room) {
    std::vector<std::int64_t> chosen;
    // The first product of dividing by w is w times lead, and each root s
    // has |s| |s - w| of at least |w| - 1.
    const std::int64_t reach = std::min(room.from_zero, whole_root(room.both, settings_.degree) + 1);
    const Interval where = range() & Interval{-reach, reach};
    RandomOrder order(static_cast<std::size_t>(where.size()));
    while (!order.done()) {
      const std::int64_t witness = where.low + static_cast<std::int64_t>(order.next(random_));
      if (witness == 0) continue;
      if (auto problem = extend(lead, witness, chosen, room)) return problem;
      if (cut_short_) return std::nullopt;
    }
    return std::nullopt;
  }

  // Roots added to `chosen` (different from the witness, if any) while
  // they leave room for the rest. A place searched to the end without a
  // new problem is marked spent, so that the same roots reached in another
  // order are not searched again.
  std::optional<GeneratedProblem> extend(std::int64_t lead, std::int64_t witness, std::vector<std::int64_t>& chosen,
                                         Room room) {
    if (!step()) return std::nullopt;
    const std::size_t missing = static_cast<std::size_t>(settings_.degree) - chosen.size();
    if (missing == 0) return finish(lead, chosen);
    Interval where = range();
    Choices choices;
    // The least the roots after the next one multiply to, from 0 and from w.
    std::int64_t after_zero = 1;
    std::int64_t after_witness = 1;
    // The bounds come before the marks: a place they rule out is as quickly
    // seen again as looked up.
    if (!leaves_room(0, missing, witness, chosen, room.from_zero, where, after_zero) ||
        (witness != 0 && !leaves_room(witness, missing, witness, chosen, room.from_witness, where, after_witness)) ||
        !both_leave_room(witness, missing, chosen, room.both, where, choices) ||
        (missing >= kLeastMarked && spent(lead, witness, chosen))) {
      return std::nullopt;
    }
    if (missing == 1) {
      const Interval last = last_roots_that_fit(polynomial(lead, chosen));
      Choices fitting;
      for (std::size_t i = 0; i < choices.count; ++i) fitting.add(choices.runs[i] & last);
      choices = fitting;
    }
    RandomOrder order(choices.size());
    while (!order.done()) {
      const std::int64_t root = choices.at(order.next(random_));
      if (root == 0 || root == witness || std::find(chosen.begin(), chosen.end(), root) != chosen.end()) continue;
      Room left{room.from_zero / magnitude(root), room.from_witness, room.both};
      if (witness != 0) {
        left.from_witness /= magnitude(root - witness);
        left.both /= magnitude(root) * magnitude(root - witness);
        // The roots after it have to be near enough to 0 and to w at once.
        if (missing > 1) {
          const std::int64_t near_zero = left.from_zero / after_zero;
          const std::int64_t near_witness = left.from_witness / after_witness;
          if ((range() & Interval{-near_zero, near_zero} & Interval{witness - near_witness, witness + near_witness})
                  .empty()) {
            continue;
          }
        }
      }
      chosen.push_back(root);
      if (auto problem = extend(lead, witness, chosen, left)) return problem;
      chosen.pop_back();
      if (cut_short_) return std::nullopt;
    }
    // Near the leaves a place is searched again about as quickly as it is
    // looked up; and the marks are held to half a million.
    if (missing < kLeastMarked || marks_ >= kMostMarks) return std::nullopt;
    ++marks_;
    return mark_spent(lead, witness, chosen);
  }

  // Whether `missing` more roots, with distances from `center` multiplying
  // to at most `room`, can be found; if so, narrows `where` to the values
  // each of them may take: the others take at least the nearest distances
  // left.
  bool leaves_room(std::int64_t center, std::size_t missing, std::int64_t witness,
                   const std::vector<std::int64_t>& chosen, std::int64_t room, Interval& where,
                   std::int64_t& rest_after_next) const {
    std::int64_t rest = 1;
    std::size_t found = 0;
    rest_after_next = 1;
    const std::int64_t nearest = std::max({std::int64_t{1}, settings_.root_low - center, center - settings_.root_high});
    for (std::int64_t distance = nearest;; ++distance) {
      bool inside = false;
      for (const std::int64_t value : {center - distance, center + distance}) {
        if (value < settings_.root_low || value > settings_.root_high) continue;
        inside = true;
        if (value == 0 || value == witness || std::find(chosen.begin(), chosen.end(), value) != chosen.end()) continue;
        if (found + 1 == missing) {
          const std::int64_t reach = room / rest;
          where = where & Interval{center - reach, center + reach};
          return distance <= reach;
        }
        if (found + 2 == missing) rest_after_next = rest;
        if (!multiply_within(rest, distance, room)) return false;
        ++found;
      }
      if (!inside) return false;  // fewer values left than roots missing
    }
  }

  // The same for |s| |s - w|, the magnitude times the distance from the
  // witness, which grows walking away from 0 or w: outwards from both, and
  // from each towards the middle between them. Without a witness, all of
  // `where` is a choice.
  bool both_leave_room(std::int64_t witness, std::size_t missing, const std::vector<std::int64_t>& chosen,
                       std::int64_t room, Interval where, Choices& choices) const {
    if (where.empty()) return false;
    if (witness == 0) {
      choices.add(where);
      return true;
    }
    auto both = [&](std::int64_t s) { return magnitude(s) * magnitude(s - witness); };
    const std::int64_t low = std::min<std::int64_t>(0, witness);
    const std::int64_t high = std::max<std::int64_t>(0, witness);
    const std::int64_t middle = floor_div(low + high, 2);
    struct Walk {
      std::int64_t from;
      std::int64_t step;
      std::int64_t length;
      std::int64_t at(std::int64_t i) const { return from + step * i; }
    };
    auto walk = [](std::int64_t from, std::int64_t step, std::int64_t to) {
      return Walk{from, step, std::max<std::int64_t>(0, (to - from) * step + 1)};
    };
    const std::array<Walk, 4> walks = {walk(std::min(low - 1, where.high), -1, where.low),
                                       walk(std::max(low + 1, where.low), 1, std::min(middle, where.high)),
                                       walk(std::min(high - 1, where.high), -1, std::max(middle + 1, where.low)),
                                       walk(std::max(high + 1, where.low), 1, where.high)};
    // The smallest products left, merged from the four walks.
    std::array<std::int64_t, 4> next{};
    std::int64_t rest = 1;
    std::int64_t most = room;
    for (std::size_t found = 0; found < missing;) {
      std::size_t best = walks.size();
      for (std::size_t i = 0; i < walks.size(); ++i) {
        if (next[i] < walks[i].length &&
            (best == walks.size() || both(walks[i].at(next[i])) < both(walks[best].at(next[best])))) {
          best = i;
        }
      }
      if (best == walks.size()) return false;  // fewer values left than roots missing
      const std::int64_t value = walks[best].at(next[best]++);
      if (std::find(chosen.begin(), chosen.end(), value) != chosen.end()) continue;
      if (++found == missing) {
        most = room / rest;
        if (both(value) > most) return false;
      } else if (!multiply_within(rest, both(value), room)) {
        return false;
      }
    }
    // Each walk's values up to the last within `most`.
    for (const Walk& w : walks) {
      std::int64_t inside = 0;
      std::int64_t outside = w.length + 1;
      while (outside - inside > 1) {
        const std::int64_t half = inside + (outside - inside) / 2;
        (both(w.at(half - 1)) <= most ? inside : outside) = half;
      }
      if (inside > 0) choices.add({std::min(w.from, w.at(inside - 1)), std::max(w.from, w.at(inside - 1))});
    }
    return true;
  }

  // --- The problem -----------------------------------------------------------

  // The values of the range whose divisions fit by this polynomial, if it
  // makes a problem: every coefficient fits, a root of its own fits as the
  // first, and enough values fit for the roots asked for. Every first has
  // the same others to choose from, all that fit but itself.
  std::optional<std::vector<std::int64_t>> fitting_values(std::int64_t lead,
                                                          const std::vector<std::int64_t>& factors) const {
    const std::vector<std::int64_t> coefficients = polynomial(lead, factors);
    if (!std::all_of(coefficients.begin(), coefficients.end(), fits)) return std::nullopt;
    std::vector<std::int64_t> fitting = values_that_fit(coefficients, lead, factors);
    const bool a_first = std::any_of(factors.begin(), factors.end(), [&](std::int64_t r) {
      return std::find(fitting.begin(), fitting.end(), r) != fitting.end();
    });
    if (!a_first || fitting.size() < static_cast<std::size_t>(settings_.roots)) return std::nullopt;
    return fitting;
  }

  // The problem for these roots, if it is new and fits: the first root and
  // the others drawn from those that fit.
  std::optional<GeneratedProblem> finish(std::int64_t lead, const std::vector<std::int64_t>& factors) {
    if (spent(lead, 0, factors)) return std::nullopt;
    std::optional<std::vector<std::int64_t>> fitting = fitting_values(lead, factors);
    if (!fitting) return std::nullopt;
    std::vector<std::int64_t> firsts;
    for (std::int64_t r : factors) {
      if (std::find(fitting->begin(), fitting->end(), r) != fitting->end()) firsts.push_back(r);
    }
    const std::int64_t first =
        firsts[static_cast<std::size_t>(random_.between(0, static_cast<std::int64_t>(firsts.size()) - 1))];
    fitting->erase(std::find(fitting->begin(), fitting->end(), first));
    GeneratedProblem problem{polynomial(lead, factors), {first}};
    for (std::int64_t r : pick_distinct(random_, std::move(*fitting), static_cast<std::size_t>(settings_.roots - 1))) {
      problem.roots.push_back(r);
    }
    mark_spent(lead, 0, factors);
    return problem;
  }

  // The values of the range whose divisions fit. The last value of the
  // division by r is lead (r - r1)(r - r2)..., and between two roots, or
  // past the outer ones, the logarithm of its magnitude is concave: where
  // it fits a field is a run from each end of every gap, found by walking
  // out from the roots until it does not.
  std::vector<std::int64_t> values_that_fit(const std::vector<std::int64_t>& coefficients, std::int64_t lead,
                                            std::vector<std::int64_t> factors) const {
    std::sort(factors.begin(), factors.end());
    auto last_value_fits = [&](std::int64_t r) {
      std::int64_t size = magnitude(lead);
      for (std::int64_t f : factors) {
        size *= magnitude(r - f);
        if (size > kFieldLimit) return false;
      }
      return true;
    };
    std::vector<std::int64_t> fitting;
    auto consider = [&](std::int64_t r) {
      if (r != 0 && division_fits(coefficients, r)) fitting.push_back(r);
    };
    for (std::int64_t r = factors.front() - 1; r >= settings_.root_low && last_value_fits(r); --r) consider(r);
    for (std::size_t k = 0; k < factors.size(); ++k) {
      consider(factors[k]);
      const bool last = k + 1 == factors.size();
      const std::int64_t end = last ? settings_.root_high + 1 : factors[k + 1];
      std::int64_t r = factors[k] + 1;
      for (; r < end && last_value_fits(r); ++r) consider(r);
      if (last) break;
      for (std::int64_t back = end - 1; back > r && last_value_fits(back); --back) consider(back);
    }
    return fitting;
  }

  Interval range() const { return {settings_.root_low, settings_.root_high}; }

  static PlaceName name_of(std::int64_t lead, std::int64_t witness, const std::vector<std::int64_t>& roots) {
    std::array<std::int64_t, kMostDegree + 2> numbers{};
    numbers[0] = lead;
    numbers[1] = witness;
    // Sorted as they go in: the same roots in any order are one place.
    for (std::size_t i = 0; i < roots.size(); ++i) {
      std::size_t j = i + 2;
      for (; j > 2 && numbers[j - 1] > roots[i]; --j) numbers[j] = numbers[j - 1];
      numbers[j] = roots[i];
    }
    PlaceName name{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      const auto bits = static_cast<std::uint64_t>(numbers[i] + (std::int64_t{1} << (kBitsANumber - 1)));
      name[i / 3] |= bits << (kBitsANumber * (i % 3));
    }
    return name;
  }
  bool spent(std::int64_t lead, std::int64_t witness, const std::vector<std::int64_t>& roots) const {
    return spent_.contains(name_of(lead, witness, roots));
  }
  std::optional<GeneratedProblem> mark_spent(std::int64_t lead, std::int64_t witness,
                                             const std::vector<std::int64_t>& roots) {
    spent_.insert(name_of(lead, witness, roots));
    return std::nullopt;
  }

  const GeneratorSettings& settings_;
  SplitMix64& random_;
  std::vector<Lead> leads_;
  std::vector<std::int64_t> by_magnitude_;  // the range's values but 0, smallest magnitude first
  bool needs_witness_;
  int made_ = 0;
  std::int64_t steps_left_ = -1;  // in this search or listing; -1 for no end
  bool cut_short_ = false;
  // Roots in all the lists together, held to a few million.
  static constexpr std::size_t kMostListed = std::size_t{1} << 22;
  std::size_t listed_size_ = 0;
  // Places of the search that hold no new problem that fits; with all the
  // roots and no witness, the problems already made.
  PlaceSet spent_;
  static constexpr std::size_t kMostMarks = std::size_t{1} << 19;
  static constexpr std::size_t kLeastMarked = 3;  // roots missing
  std::size_t marks_ = 0;
};

}  // namespace

std::vector<std::int64_t> nonzero_between(std::int64_t low, std::int64_t high) {
  std::vector<std::int64_t> values;
  for (std::int64_t v = low; v <= high; ++v) {
    if (v != 0) values.push_back(v);
  }
  return values;
}

struct ProblemSearch::State : Search {
  using Search::Search;
};

ProblemSearch::ProblemSearch(const GeneratorSettings& settings, SplitMix64& random)
    : state_(std::make_unique<State>(settings, random)) {}

ProblemSearch::~ProblemSearch() = default;

std::optional<GeneratedProblem> ProblemSearch::next() { return state_->next(); }

}  // namespace synthdiv::worksheet
