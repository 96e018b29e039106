#!/usr/bin/env bash
# Runs every benchmark binary of a build, one after the other; factor_bench
# runs sympy beside it (factor_baseline.py) where python3-sympy is installed.
#   bench/run_all.sh <build-dir> [benchmark flags...]
set -euo pipefail
if [[ $# -lt 1 ]]; then
  echo "usage: $0 <build-dir> [benchmark flags...]" >&2
  exit 2
fi
build_dir=$1
shift
shopt -s nullglob
benchmarks=("$build_dir"/bench/*_bench)
if [[ ${#benchmarks[@]} -eq 0 ]]; then
  echo "no benchmarks under $build_dir/bench (make bench builds them)" >&2
  exit 1
fi
for benchmark in "${benchmarks[@]}"; do
  [[ -x $benchmark ]] || continue
  echo "== $(basename "$benchmark")"
  "$benchmark" "$@"
done
# The terminal benchmark prints its own table of figures beside their floors.
if [[ -x $build_dir/bench/latency/synthdiv_latency ]]; then
  echo "== synthdiv_latency"
  "$build_dir/bench/latency/synthdiv_latency"
fi
# A paste into a terminal beside the same bytes piped in, in the same run.
if [[ -x $build_dir/app/synthdiv ]]; then
  echo "== paste_cost"
  python3 "$(dirname "$0")/paste_cost.py" "$build_dir/app/synthdiv" 1 5
fi
# divide --exact beside the same divisions in the reals, in the same run.
if [[ -x $build_dir/app/synthdiv ]]; then
  echo "== exact_cost"
  python3 "$(dirname "$0")/exact_cost.py" "$build_dir/app/synthdiv" 5
fi
# The commands' peak memory and time at three sizes side by side: the peak
# may grow by the input's own text, never by the output.
if [[ -x $build_dir/app/synthdiv ]]; then
  echo "== memory_use"
  python3 "$(dirname "$0")/memory_use.py" "$build_dir/app/synthdiv" 3
fi
