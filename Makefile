# The two everyday commands: `make run` and `make test`.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# A fresh build folder is made for Ninja, which compiles the engine, the game and the app side by
# side instead of one library after another; a folder made earlier keeps its own generator.
GENERATOR = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-G Ninja)
ASAN_GENERATOR = $(if $(wildcard $(ASAN_BUILD)/CMakeCache.txt),,-G Ninja)
ifeq ($(CI),true)
CMAKE_FLAGS += -DTILVORA_WERROR=ON
endif

SOAK_MINUTES ?= 3

FUZZ_BUILD ?= build-fuzz
FUZZ_GENERATOR = $(if $(wildcard $(FUZZ_BUILD)/CMakeCache.txt),,-G Ninja)
FUZZ_SECONDS ?= 60

.PHONY: setup build game run test test-normal test-sanitize test-web test-fuzz fuzz fuzz-build soak bench assets web serve-web clean

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Builds only the game (the tests and benchmarks come with `make test` and `make bench`).
game: setup
	@cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tilvora

run: game
	./$(BUILD)/tilvora

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The sanitizer build runs the same tests in a Debug build (assertions on: a handle used after
# its object is gone asserts); CI always runs it, locally SANITIZE=1 asks for it.
ASAN_CONFIGURE = cmake -S . -B $(ASAN_BUILD) $(ASAN_GENERATOR) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DTILVORA_SANITIZE=ON -DTILVORA_BENCH=OFF >/dev/null
test-sanitize: setup
	@$(ASAN_CONFIGURE)
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# The soak in the sanitizer build for about SOAK_MINUTES minutes: the monkey on every scene,
# every damaged asset, kills during settings writes, repeated scripts; it prints its figures.
soak: setup
	@$(ASAN_CONFIGURE)
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target tilvora_soak
	./$(ASAN_BUILD)/tests/soak/tilvora_soak --minutes $(SOAK_MINUTES)

# The fuzz targets (tests/fuzz/) in a build of their own, with Debian's clang and libFuzzer
# under the address and undefined-behaviour sanitizers.
fuzz-build: setup
	@bash scripts/setup_fuzz.sh
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) $(FUZZ_GENERATOR) $(CMAKE_FLAGS) -DTILVORA_FUZZ=ON \
	  -DTILVORA_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Each fuzz target for a few seconds, a CTest each (part of `make test`).
test-fuzz: fuzz-build
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

# Each fuzz target for FUZZ_SECONDS (60 unless set), side by side, from the corpus it has found
# so far and the game's own files; then each one's figures.
fuzz: fuzz-build
	@cd $(FUZZ_BUILD) && FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --output-on-failure -j $(JOBS) --timeout $$(( $(FUZZ_SECONDS) * 3 + 300 )); \
	  status=$$?; cat tests/fuzz/corpus/*.figures; exit $$status

# CI runs every part; locally SANITIZE=1 adds the sanitizer build and WEB=1 the web build's tests.
TEST_PARTS = test-normal test-fuzz
ifneq ($(filter true,$(CI))$(SANITIZE),)
TEST_PARTS += test-sanitize
endif
ifneq ($(filter true,$(CI))$(WEB),)
TEST_PARTS += test-web
endif
test: $(TEST_PARTS)

# Every speed and size figure beside its goal: the benchmarks (each measured for about
# BENCH_MIN_TIME seconds), the download size (from its own release build, RELEASE_BUILD), the
# build times (on a fresh clone of the committed code), then the game beside the bare SDL2
# program under Xvfb when its source is at BARE_SDL, at each of BENCH_SIZES. BENCH_QUICK=1 leaves out the last three,
# the slow ones. Fails at the end when a figure missed its goal.
BARE_SDL ?= ../shared/bench/bare_sdl.cpp
BENCH_MIN_TIME ?= 0.1
BENCH_SIZES ?= 540x960 1080x1920  # the screens the game is set beside the bare program on
RELEASE_BUILD ?= build-release
bench: build
	@status=0; \
	./$(BUILD)/bench/tilvora_bench --benchmark_min_time=$(BENCH_MIN_TIME) || status=1; \
	if [ -n "$(BENCH_QUICK)" ]; then \
	  echo "bench: BENCH_QUICK: download size, build times and bare SDL2 comparison left out"; exit $$status; fi; \
	echo; BUILD="$(RELEASE_BUILD)" bash bench/download_size.sh || status=1; \
	echo; JOBS="$(JOBS)" bash bench/build_times.sh || status=1; \
	echo; if [ ! -f "$(BARE_SDL)" ]; then \
	  echo "bench: no bare SDL2 program at $(BARE_SDL) (set BARE_SDL): comparison left out"; \
	else for size in $(BENCH_SIZES); do \
	  SIZE=$$size BARE_SDL="$(abspath $(BARE_SDL))" BUILD="$(BUILD)" RELEASE_BUILD="$(RELEASE_BUILD)" bash bench/compare_with_bare_sdl.sh || status=1; \
	  echo; done; fi; \
	exit $$status

# Remakes the generated pictures, sounds, piece templates, the block, brick, menu, game over,
# statistics and daily scenes under assets/, the web page's icons (platform/web/site/icons/, beside the
# page, not in the game's assets), every picture packed again by zopflipng (the same pixels in about
# half the bytes of the generators' own PNG writer), and last the font, cut to the characters those scenes and the
# code show (under Debian's own Python, whose fontTools does the cutting).
DEBIAN_PYTHON ?= /usr/bin/python3
assets: build
	./$(BUILD)/tools/make_sounds assets/sounds
	./$(BUILD)/tools/make_sprites assets/sprites
	./$(BUILD)/tools/make_app_icons platform/web/site/icons
	for png in assets/sprites/*.png platform/web/site/icons/*.png; do zopflipng -y -m "$$png" "$$png" >/dev/null; done
	python3 tools/make_piece_templates.py
	python3 tools/make_block_scenes.py
	python3 tools/make_brick_scene.py
	python3 tools/make_menu_scenes.py
	python3 tools/make_pause_menu.py
	python3 tools/make_how_to_play.py
	python3 tools/make_game_over_scenes.py
	python3 tools/make_statistics_scene.py
	python3 tools/make_daily_scene.py
	$(DEBIAN_PYTHON) tools/make_font.py

# The browser build with Debian's emscripten, in WEB_BUILD: index.html, tilvora.js, tilvora.wasm
# and tilvora.data (the assets), and tilvora_node.js (the headless game under Node.js). The
# emscripten tools run their script steps under Debian's Node.js modules (NODE_PATH). The font
# comes baked by the native build's bake_font (the web compiler has no FreeType). Then the site
# that serve-web serves, WEB_SITE: the page's files named by their content and compressed, with
# the manifest, the icons and the service worker (under Debian's Python, whose brotli compresses).
WEB_BUILD ?= build-web
WEB_SITE := $(WEB_BUILD)/site
WEB_ENV = NODE_PATH=/usr/share/nodejs
web: setup
	@bash scripts/setup_web.sh
	@cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target bake_font
	@if [ ! -f $(WEB_BUILD)/CMakeCache.txt ]; then \
	  $(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -G Ninja -DTILVORA_BENCH=OFF -DCMAKE_BUILD_TYPE=MinSizeRel \
	    -DTILVORA_BAKE_FONT=$(abspath $(BUILD))/tools/bake_font >/dev/null; fi
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target tilvora_web tilvora_node
	@$(DEBIAN_PYTHON) scripts/make_web_site.py $(WEB_BUILD) $(WEB_SITE)

# The web build's tests: its own tests under Node.js (CTest in WEB_BUILD), the browser test (a
# phone's touch screen in headless Chromium on software WebGL; a screenshot of each step in
# $(WEB_BUILD)/browser-test/), then the Node.js headless game against the desktop's on the
# scripts in tests/web/scripts/.
test-web: build
	@bash scripts/setup_web.sh --browser-test
	@$(MAKE) --no-print-directory web
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)
	node tests/web/browser_test.mjs $(WEB_BUILD)
	BUILD=$(BUILD) WEB_BUILD=$(WEB_BUILD) bash tests/web/compare_protocol.sh

# Serves the browser build's site on this machine only; HOST=0.0.0.0 makes it reachable from a
# phone on the same network (then anyone on that network can load it). Only the site's own files
# are served, never the build folder's (its cache and command lines name this machine's paths),
# each as the compressed copy the browser takes.
HOST ?= 127.0.0.1
PORT ?= 8080
serve-web: web
	$(DEBIAN_PYTHON) scripts/serve_web.py $(WEB_SITE) --host $(HOST) --port $(PORT)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(WEB_BUILD) $(FUZZ_BUILD)
