# SPDX-License-Identifier: GPL-3.0-or-later

# The two ways in: `make run` builds and starts Typorama, `make test` builds and runs every test.
# Both first install whatever Debian packages are missing.

BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
THREAD_BUILD ?= build-tsan
CLANG_BUILD ?= build-clang
JOBS ?= $(shell nproc)

PREFIX ?= $(HOME)/.local

.PHONY: setup build run test lint install deb screenshots bench bench-fonts stress clean

setup:
	@scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	@scripts/run.sh $(BUILD)/bin/typorama

# Every test of the normal build, then the logic, font model, widget and language tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the font model's tests, which run the
# background measuring's thread, under ThreadSanitizer (a report fails the test).
test: build lint
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTPR_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS) --target unit_tests fonts_tests widget_tests language_tests fixture_fonts
	@cmake -S . -B $(THREAD_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTPR_SANITIZE_THREAD=ON -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(THREAD_BUILD) -j$(JOBS) --target fonts_tests fixture_fonts
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j$(JOBS) -L 'unit|fonts|widget'
	TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan.supp" \
	  ctest --test-dir $(THREAD_BUILD) --output-on-failure -j$(JOBS) -L fonts

# The tree built by clang, laid out as .clang-format says and clean of the checks of .clang-tidy,
# warnings as errors in all three.
SOURCES_ROOT = $(CURDIR)/(app|bench|components|core|fonts|fontview|info|platform|tests|viewer|widgets)/
lint: setup
	@cmake -S . -B $(CLANG_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
	  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
	@cmake --build $(CLANG_BUILD) -j$(JOBS)
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	run-clang-tidy -p $(CLANG_BUILD) -j$(JOBS) -quiet -header-filter='^$(SOURCES_ROOT)' '^$(SOURCES_ROOT)'

# Installs the programs, the menu entry, the icons and the AppStream data under PREFIX.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Makes the Debian package, build/typorama_<version>_<architecture>.deb.
deb: build
	cd $(BUILD) && cpack -G DEB

# Starts Typorama in a virtual display with the fixture fonts and saves a picture of each page.
screenshots: build
	/usr/bin/python3 tests/e2e/screenshots.py $(BUILD)/bin/typorama $(BUILD)/fixtures docs/screenshots

# Times the release build as a user sees it, under Xvfb with IceWM, with 5,000 generated families
# (BENCH_COUNT=20000 for the large case, which takes 15 GB) and, with BENCH_REAL=1, the fonts of
# Debian's font packages (make bench-fonts installs them).
bench: build
	/usr/bin/python3 bench/run_bench.py $(BUILD)

bench-fonts:
	$(if $(filter 0,$(shell id -u)),,sudo) apt-get install -y fonts-noto-core fonts-noto-cjk fonts-noto-extra fonts-dejavu fonts-liberation \
	  fonts-liberation2 fonts-urw-base35 fonts-noto-color-emoji fonts-inter-variable fonts-cantarell fonts-arphic-ukai \
	  fonts-arphic-uming xfonts-base

# Kills writers of the settings store, runs two at once and feeds it damaged files; starts the
# program on pipes, devices, links and big files in place of its store and cache; gives fontview
# collections of thousands of faces and a font of 1,000 named instances; puts pipes and devices in
# the fonts folder, changes a shown font's file under the program, kills fontview during installs,
# and installs hundreds of hostile fonts while the AddressSanitizer build runs.
stress: build
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTPR_SANITIZE=ON -DBUILD_TESTING=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS) --target typorama install_fonts fixture_fonts
	/usr/bin/python3 bench/store_stress.py $(BUILD)
	/usr/bin/python3 bench/fontview_stress.py $(BUILD)
	/usr/bin/python3 bench/font_files_stress.py $(BUILD) $(SANITIZE_BUILD)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(THREAD_BUILD) $(CLANG_BUILD)
