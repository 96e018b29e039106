# Thin wrapper over the CMake presets: `make run` and `make test` are all a new user needs.
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
# The test run stops at any compiler warning, as CI does.
STRICT = -DSYNTHDIV_WARNINGS_AS_ERRORS=ON

.PHONY: run build test fuzz fuzz-smoke bench package install clean web web-serve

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
	./web/browser_test.sh build/dev/app/synthdiv build/web-test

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
	# The number benchmark again with the software real, against the same floors.
	cmake --preset bench -B build/bench-soft -DSYNTHDIV_SOFT_REAL=ON >/dev/null
	cmake --build build/bench-soft --target numtext_bench
	./build/bench-soft/bench/numtext_bench

# A Debian package of the release build: build/package/synthdiv_<version>_<arch>.deb
package: build
	cpack --config build/release/CPackConfig.cmake -B build/package

install: build
	cmake --install build/release --prefix $(PREFIX)

# The program in a browser tab: build/web/ holds the page, the program's .js
# and .wasm and the terminal emulator, ready for any static web server.
# Debian's emcc runs its tools on the machine's node, which needs NODE_PATH
# to find emcc's modules.
WEB_PORT ?= 8000
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
web:
	./web/install_tools.sh build
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B build/web-wasm -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DSYNTHDIV_SOFT_REAL=ON -DSYNTHDIV_TESTS=OFF -DSYNTHDIV_BENCH=OFF \
	  -DSYNTHDIV_WEB_DIR=$(CURDIR)/build/web >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build build/web-wasm --target web_page

web-serve: web
	@echo "serving on http://localhost:$(WEB_PORT)/ (Ctrl-C stops)"
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web

clean:
	rm -rf build
