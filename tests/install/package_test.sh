#!/usr/bin/env bash
# Builds the Debian package as `make package` does (the release preset, in a
# scratch folder), checks what Debian expects of it with lintian and with a
# look at the binary, unpacks it as dpkg would lay it out, and runs the
# program from there in pipe mode.
#   package_test.sh <source-dir> <cpack>
# lintian is installed when missing and running as root; otherwise every
# other check runs and the test reports itself skipped, naming lintian.
set -euo pipefail
source_dir=$1
cpack=$2
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed: skipped"; exit 77; }
if ! command -v lintian >/dev/null && [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq lintian >/dev/null ||
    echo "could not install lintian"
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "$*"; exit 1; }

(cd "$source_dir" && cmake --preset release -B "$scratch/build" && cmake --build "$scratch/build") >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log"; fail "the release build failed"; }
"$cpack" --config "$scratch/build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = synthdiv ] || fail "wrong package name"
[[ "$(dpkg-deb -f "$deb" Version)" == *-* ]] || fail "the version has no Debian revision"
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "the package does not depend on the C library"

dpkg-deb -x "$deb" "$scratch/root"
program=$scratch/root/usr/bin/synthdiv
test -x "$program" || fail "usr/bin/synthdiv missing"
for file in usr/share/man/man1/synthdiv.1.gz usr/share/doc/synthdiv/copyright usr/share/doc/synthdiv/changelog.Debian.gz; do
  test -f "$scratch/root/$file" || fail "$file missing"
done
grep -q '^License: Expat$' "$scratch/root/usr/share/doc/synthdiv/copyright" || fail "the copyright file names no licence"

# The hardening Debian builds with, as the binary shows it. Each listing is
# read whole first: grep -q leaving a pipe early would fail it under pipefail.
sections=$(readelf -SW "$program")
header=$(readelf -hW "$program")
segments=$(readelf -lW "$program")
dynamic=$(readelf -dW "$program")
symbols=$(readelf -sW --dyn-syms "$program")
! grep -q '\.comment' <<<"$sections" || fail "the binary keeps its .comment section"
grep -q 'DYN (Position-Independent' <<<"$header" || fail "the binary is not position-independent"
grep -q GNU_RELRO <<<"$segments" || fail "the binary has no RELRO segment"
grep -q BIND_NOW <<<"$dynamic" || fail "the binary's RELRO is not full (no BIND_NOW)"
grep -q __stack_chk_fail <<<"$symbols" || fail "the binary has no stack protector"
stack=$(grep GNU_STACK <<<"$segments" || true)
[[ -n $stack && $stack != *RWE* ]] || fail "the binary's stack is executable"
! grep -q -E 'NEEDED.*(libstdc\+\+|libgcc_s)' <<<"$dynamic" || fail "the binary needs the C++ runtime at run time"

screens=$(printf '3\n\n1\n\n' | "$program")
grep -q '^3 =$' <<<"$screens" || { echo "$screens"; fail "the packaged program did not divide"; }

if ! command -v lintian >/dev/null; then
  echo "lintian is not installed (apt-get install lintian as root): the package's lint skipped"
  exit 77
fi
lint_status=0
lint=$(lintian --fail-on error,warning --info --pedantic "$deb" 2>&1) || lint_status=$?
# CI runs as root, which lintian would rather it did not.
grep -v 'running with root privileges' <<<"$lint" || true
[ "$lint_status" -eq 0 ] || fail "lintian found errors or warnings"
echo "package ok: $(basename "$deb")"
