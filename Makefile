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

.PHONY: setup build run test test-normal test-sanitize soak bench assets clean

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Builds only the game (the tests and benchmarks come with `make test` and `make bench`).
run: setup
	@cmake -S . -B $(BUILD) $(GENERATOR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tilvora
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

ifneq ($(filter true,$(CI))$(SANITIZE),)
test: test-normal test-sanitize
else
test: test-normal
endif

bench: build
	./$(BUILD)/bench/tilvora_bench

# Remakes the generated pictures, sounds, piece templates, the block, brick, menu and game over
# scenes under assets/, and last the font, cut to the characters those scenes and the code show
# (under Debian's own Python, whose fontTools does the cutting).
DEBIAN_PYTHON ?= /usr/bin/python3
assets: build
	./$(BUILD)/tools/make_sounds assets/sounds
	./$(BUILD)/tools/make_sprites assets/sprites
	python3 tools/make_piece_templates.py
	python3 tools/make_block_scenes.py
	python3 tools/make_brick_scene.py
	python3 tools/make_menu_scenes.py
	python3 tools/make_game_over_scenes.py
	$(DEBIAN_PYTHON) tools/make_font.py

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
