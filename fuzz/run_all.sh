#!/usr/bin/env bash
# Runs every fuzz target of a build for a bounded time on its seed corpus.
#   fuzz/run_all.sh <build-dir> <seconds-per-target>
# Each fuzz_* binary under <build-dir>/fuzz starts from fuzz/corpus/<name>/
# (read only); what it learns and any crash input go under
# <build-dir>/fuzz/run/<name>/, never into the repository. Fails when a
# target crashes, finds a leak or times out.
set -uo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 <build-dir> <seconds-per-target>" >&2
  exit 2
fi
build_dir=$(cd "$1" && pwd) || exit 2
seconds=$2
repo=$(cd "$(dirname "$0")/.." && pwd)

shopt -s nullglob
targets=("$build_dir"/fuzz/fuzz_*)
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "no fuzz targets under $build_dir/fuzz (build the fuzz preset first)" >&2
  exit 1
fi

failed=()
for target in "${targets[@]}"; do
  [[ -x $target && -f $target ]] || continue
  name=$(basename "$target")
  run_dir="$build_dir/fuzz/run/$name"
  mkdir -p "$run_dir/corpus" "$run_dir/artifacts"
  seeds=()
  [[ -d $repo/fuzz/corpus/$name ]] && seeds=("$repo/fuzz/corpus/$name")

  echo "== $name: ${seconds}s"
  if "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$run_dir/artifacts/" "$run_dir/corpus" "${seeds[@]}" >"$run_dir/log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$run_dir/log" || true
  else
    echo "!! $name failed; input and log in $run_dir" >&2
    tail -n 40 "$run_dir/log" >&2
    failed+=("$name")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
echo "all fuzz targets ran clean"
