#!/usr/bin/env bash
# Builds the page and types the browser test's sessions into it in a
# headless chromium, comparing with the native program's snapshots and
# the steps panel with its steps.
#   browser_test.sh <native synthdiv> <output folder for the screenshot>
# Without root to install what is missing, says what it is and skips.
set -euo pipefail
cd "$(dirname "$0")/.."
native=$(realpath "$1")
output=$(realpath -m "$2")

if ! ./web/install_tools.sh test; then
  echo "browser test skipped: the tools above are missing"
  exit 0
fi
make --no-print-directory web
cd web
node test/browser_test.mjs ../build/web "$native" "$output"
node test/steps_panel_test.mjs ../build/web "$native"
