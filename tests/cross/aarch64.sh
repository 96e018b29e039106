#!/bin/sh
# Cross-builds for 64-bit ARM Linux and runs the unit tests, the comparison
# of number texts with the exact reference and the headless end-to-end cases
# under qemu. Installs the Debian packages it needs when they are missing
# and apt-get can (as root); otherwise says which one is missing and skips
# this part only (exit status 77, which ctest reports as skipped).
set -eu
cd "$(dirname "$0")/../.."

missing() {
  command -v aarch64-linux-gnu-g++ >/dev/null 2>&1 || echo g++-aarch64-linux-gnu
  command -v qemu-aarch64 >/dev/null 2>&1 || echo qemu-user
  # The test framework's sources, built for the target by the cross-build.
  [ -f /usr/src/googletest/CMakeLists.txt ] || echo googletest
}

if [ "$(uname -m)" = aarch64 ]; then
  echo "aarch64: this machine is one; the native builds above were the aarch64 test"
  exit 0
fi

packages=$(missing)
if [ -n "$packages" ] && [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
  # shellcheck disable=SC2086  # one line, one word per package
  echo "aarch64: installing" $packages
  # shellcheck disable=SC2086  # one word per package
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $packages >/dev/null ||
    { apt-get update >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $packages >/dev/null; } ||
    true
  packages=$(missing)
fi
if [ -n "$packages" ]; then
  for package in $packages; do
    echo "aarch64: SKIPPED, Debian package $package is missing (apt-get install $package)"
  done
  exit 77  # reported as skipped
fi

cmake --preset aarch64
cmake --build --preset aarch64
ctest --preset aarch64
