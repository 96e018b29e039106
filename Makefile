# Thin wrapper over the CMake presets: `make run` and `make test` are all a new user needs.
SHELL = /bin/bash
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
# The test run stops at any compiler warning, as CI does.
STRICT = -DSYNTHDIV_WARNINGS_AS_ERRORS=ON

.PHONY: run build check test fuzz fuzz-smoke bench package install clean web web-serve

# The program alone, as users install it: a C++20 compiler, CMake and Ninja.
build:
	cmake --preset release >/dev/null
	cmake --build --preset release

run: build
	./build/release/app/synthdiv

# The everyday loop while changing code: the dev build, the unit tests and
# the headless end-to-end cases.
check:
	cmake --preset dev -DSYNTHDIV_BENCH=OFF >/dev/null
	cmake --build --preset dev
	ctest --preset check

# Everything CI runs. Each ctest run keeps its JUnit report, every test's
# output in it, in build/test-logs, so that the run can end with the list of
# what it skipped and why.
TEST_LOGS = build/test-logs
ctest_logged = ctest --preset $(1) --output-junit $(CURDIR)/$(TEST_LOGS)/$(1).xml
test:
	@rm -rf $(TEST_LOGS) && mkdir -p $(TEST_LOGS)
	cmake --preset dev $(STRICT) -DSYNTHDIV_BENCH=ON
	cmake --build --preset dev
	$(call ctest_logged,dev)
	$(call ctest_logged,sweep)
	cmake --preset asan $(STRICT)
	cmake --build --preset asan
	$(call ctest_logged,asan)
	$(MAKE) fuzz-smoke FUZZ_CONFIGURE="$(STRICT)"
	# The software real: the whole suite with it forced on this machine, then
	# (in the whole run) the aarch64 cross-build under qemu, and the page.
	cmake --preset soft $(STRICT)
	cmake --build --preset soft
	$(call ctest_logged,soft)
	$(call ctest_logged,whole)
	@python3 tests/skipped_summary.py $(TEST_LOGS)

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
	# The number benchmark again with the software real, against its own floors.
	cmake --preset bench -B build/bench-soft -DSYNTHDIV_SOFT_REAL=ON >/dev/null
	cmake --build build/bench-soft --target numtext_bench
	./build/bench-soft/bench/numtext_bench

# A Debian package of the release build: build/package/synthdiv_<version>-<revision>_<arch>.deb
package: build
	cpack --config build/release/CPackConfig.cmake -B build/package

install: build
	cmake --install build/release --prefix $(PREFIX)

# The program in a browser tab: build/web/ holds the page, the program's .js
# (the WebAssembly inside it), the terminal emulator, the service worker and
# the app manifest: a folder that works opened as a file or served by any
# static web server. Debian's emcc runs its tools on the machine's node,
# which needs NODE_PATH to find emcc's modules.
HOST ?= localhost
PORT ?= 8000
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
web:
	./web/install_tools.sh build
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B build/web-wasm -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DSYNTHDIV_SOFT_REAL=ON -DBUILD_TESTING=OFF \
	  -DSYNTHDIV_WEB_DIR=$(CURDIR)/build/web >/dev/null
	$(EMSCRIPTEN_ENV) cmake --build build/web-wasm --target web_page

# HOST=0.0.0.0 serves every machine on the network, as for a classroom.
web-serve: web
	@echo "serving build/web/ on http://$(HOST):$(PORT)/ (Ctrl-C stops)"
	python3 -m http.server $(PORT) --bind $(HOST) --directory build/web

clean:
	rm -rf build
