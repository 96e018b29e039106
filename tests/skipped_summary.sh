#!/usr/bin/env bash
# The end of `make test`: every test that was skipped, by build, so that a
# part that could not run here is never passed over in silence.
#   tests/skipped_summary.sh <folder of ctest logs>
set -euo pipefail
skipped=$(grep -H -E '\*\*\*Skipped|Not Run' "$1"/*.log | sed -E 's#^.*/([a-z0-9_]+)\.log:#\1: #; s/ +/ /g' || true)
if [ -z "$skipped" ]; then
  echo "make test: every part ran, nothing was skipped"
else
  echo "make test: these were SKIPPED (their output above says what is missing):"
  echo "$skipped"
fi
