# Thin wrapper over the CMake presets: `make run` and `make test` are all a new user needs.
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60

.PHONY: run build test fuzz fuzz-smoke bench install clean

build:
	cmake --preset dev >/dev/null
	cmake --build --preset dev

run: build
	./build/dev/app/synthdiv

test:
	cmake --preset dev
	cmake --build --preset dev
	ctest --preset dev
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan
	$(MAKE) fuzz-smoke
	# The software real: the whole suite with it forced on this machine, then
	# the aarch64 cross-build under qemu.
	cmake --preset soft
	cmake --build --preset soft
	ctest --preset soft
	./tests/cross/aarch64.sh

# Every fuzz target, briefly, on the seed corpus kept in fuzz/corpus.
fuzz-smoke:
	cmake --preset fuzz
	cmake --build --preset fuzz
	./fuzz/run_all.sh build/fuzz 20

fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz
	./fuzz/run_all.sh build/fuzz $(FUZZ_SECONDS)

bench: build
	./bench/run_all.sh build/dev

install:
	cmake --preset release
	cmake --build --preset release
	cmake --install build/release --prefix $(PREFIX)

clean:
	rm -rf build
