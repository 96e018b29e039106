# Thin wrapper over the CMake presets: `make run` and `make test` are all a new user needs.
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
# The test run stops at any compiler warning, as CI does.
STRICT = -DSYNTHDIV_WARNINGS_AS_ERRORS=ON

.PHONY: run build test fuzz fuzz-smoke bench package install clean

# The program alone, as users install it: a C++20 compiler, CMake and Ninja.
build:
	cmake --preset release >/dev/null
	cmake --build --preset release

run: build
	./build/release/app/synthdiv

test:
	cmake --preset dev $(STRICT)
	cmake --build --preset dev
	ctest --preset dev
	cmake --preset asan $(STRICT)
	cmake --build --preset asan
	ctest --preset asan
	$(MAKE) fuzz-smoke FUZZ_CONFIGURE="$(STRICT)"
	# The software real: the whole suite with it forced on this machine, then
	# the aarch64 cross-build under qemu.
	cmake --preset soft $(STRICT)
	cmake --build --preset soft
	ctest --preset soft
	./tests/cross/aarch64.sh

# Every fuzz target, briefly, on the seed corpus kept in fuzz/corpus.
fuzz-smoke:
	cmake --preset fuzz $(FUZZ_CONFIGURE)
	cmake --build --preset fuzz
	./fuzz/run_all.sh build/fuzz 20

fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz
	./fuzz/run_all.sh build/fuzz $(FUZZ_SECONDS)

# The benchmarks against the release build's code and program.
bench:
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	./bench/run_all.sh build/bench

# A Debian package of the release build: build/package/synthdiv_<version>_<arch>.deb
package: build
	cpack --config build/release/CPackConfig.cmake -B build/package

install:
	cmake --preset release
	cmake --build --preset release
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
