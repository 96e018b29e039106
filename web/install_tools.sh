#!/usr/bin/env bash
# Installs what the page's build and its browser test need when it is
# missing: Debian's emscripten (and chromium for the test) through apt-get,
# and the pinned npm packages through `npm ci`.
#   install_tools.sh build    emscripten and the npm packages
#   install_tools.sh test     the same and chromium
set -euo pipefail
cd "$(dirname "$0")"

packages=()
command -v emcc >/dev/null || packages+=(emscripten)
if [ "${1:-build}" = test ]; then
  command -v "${CHROMIUM:-chromium}" >/dev/null || packages+=(chromium)
fi
if [ ${#packages[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing Debian packages: ${packages[*]} (install them with apt-get as root)" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${packages[@]}" >/dev/null
fi

# npm ci again whenever the lock file changed since the last install.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund >/dev/null
fi
