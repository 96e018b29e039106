#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# folder as dpkg would lay it out, and runs the program from there in pipe
# mode: the package holds the program and its manual page, and the program
# it holds works.
#   package_test.sh <cpack> <build-dir>
set -euo pipefail
cpack=$1
build_dir=$2
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed: skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$cpack" --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; echo "cpack failed"; exit 1; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = synthdiv ] || { echo "wrong package name"; exit 1; }
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || { echo "the package does not depend on the C library"; exit 1; }

dpkg-deb -x "$deb" "$scratch/root"
test -x "$scratch/root/usr/bin/synthdiv" || { echo "usr/bin/synthdiv missing"; exit 1; }
test -f "$scratch/root/usr/share/man/man1/synthdiv.1" || { echo "manual page missing"; exit 1; }

screens=$(printf '3\n\n1\n\n' | "$scratch/root/usr/bin/synthdiv")
grep -q '^3 =$' <<<"$screens" || { echo "the packaged program did not divide"; echo "$screens"; exit 1; }
echo "package ok: $(basename "$deb")"
