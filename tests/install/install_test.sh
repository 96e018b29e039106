#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the layout a Unix user
# expects: the program in bin/, its manual page in share/man/man1, and no
# run-time dependency beyond the C and C++ runtime libraries.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/synthdiv" || { echo "bin/synthdiv missing"; exit 1; }
test -f "$prefix/share/man/man1/synthdiv.1" || { echo "man page missing"; exit 1; }

# Sanitizer runtimes are a property of the test build, not of the program.
unexpected=$(ldd "$prefix/bin/synthdiv" | awk '{print $1}' |
  grep -Ev '^(linux-vdso|/lib64/ld-linux|libc\.|libm\.|libstdc\+\+|libgcc_s|libasan|libubsan)' || true)
if [ -n "$unexpected" ]; then
  echo "unexpected run-time dependencies: $unexpected"
  exit 1
fi

# The installed program runs from its new place.
screens=$(printf '3\n\n1\n\n' | "$prefix/bin/synthdiv")
grep -q '^3 =$' <<<"$screens" || { echo "installed program did not divide"; exit 1; }
echo "installed layout ok"
