#!/usr/bin/env bash
# Builds the page and runs its browser tests in a headless chromium: the
# sessions typed into it and compared with the native program's snapshots,
# the steps panel with its steps, then the page as users meet it (as a
# file, offline, on narrow and touch screens, under a long paste, through
# an accessibility checker).
#   browser_test.sh <native synthdiv> <output folder for the screenshots>
# Without root to install what is missing, says what it is and skips.
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath "$1")
output=$(realpath -m "$2")

if ! ./web/install_tools.sh test; then
  echo "browser test skipped: the tools above are missing"
  exit 77  # reported as skipped
fi
make --no-print-directory web
cd web
node test/browser_test.mjs ../build/web "$native" "$output"
node test/steps_panel_test.mjs ../build/web "$native"
node test/page_test.mjs ../build/web "$native" "$output"
node test/practice_test.mjs ../build/web "$native" "$output"
