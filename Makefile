# Set-up, build and test in two commands: `make run` and `make test`.
BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
JOBS      ?= $(shell nproc 2>/dev/null || echo 4)
PACKAGES  := cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev libgmock-dev \
             libbenchmark-dev clang-format poppler-utils qt6-translations-l10n \
             qt6-multimedia-dev
# Faces that a desktop or ImageMagick brings along; the GUI tests run once more with them installed,
# since fontconfig then hands out other faces for the names the program asks for.
FONT_PACKAGES := fonts-urw-base35 fonts-noto-mono
# An X server without a screen and a window manager for the on-screen tests.
XCB_PACKAGES := xvfb xauth openbox
# What install-check validates with.
INSTALL_CHECK_PACKAGES := desktop-file-utils appstream groff-base
BENCH_DIR  = $(BUILD_DIR)/bench
# WERROR=ON builds with warnings as errors (CI sets it); it takes effect when a build folder is
# configured.
WERROR    ?= OFF
# How test and test-fonts run the tests (test-fonts adds a label filter), kept in one place.
# The xcb-labelled tests need the X display that only test-xcb gives them.
CTEST      = QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600 -LE xcb

.PHONY: all deps configure build run test test-as-user test-shuffle test-fonts test-xcb sanitize bench bench-quick format-check install uninstall install-check clean

all: build

deps:
	@sh tools/install-deps.sh $(PACKAGES)

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRUNE_WERROR=$(WERROR)

configure: $(BUILD_DIR)/build.ninja

build: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/tavrune

test: build
	cd $(BUILD_DIR) && $(CTEST)

# The engine's and the logic library's tests as an ordinary user; run as root, it makes the user
# tavrune-ci when there is none (CI runs it after a root run of every test).
test-as-user: build
	@sh tools/test-as-user.sh $(BUILD_DIR)

# Each test binary once as one process in a random order (ctest runs every test in a process of its
# own): a test that leans on what an earlier one left behind fails here. TEST_SEED=N repeats the
# order that a run named.
TEST_SEED ?=
test-shuffle: build
	@seed=$${TEST_SEED:-$$(( $$(date +%s) % 99999 + 1 ))}; echo "test-shuffle: seed $$seed (TEST_SEED=$$seed repeats it)"; \
	cd $(BUILD_DIR)/tests && for t in engine_tests logic_tests gui_tests; do \
	  QT_QPA_PLATFORM=offscreen ./$$t --gtest_shuffle --gtest_random_seed=$$seed --gtest_brief=1 || \
	  { echo "test-shuffle: $$t failed in the order of seed $$seed"; exit 1; }; done

# The program, its desktop entry, AppStream metadata, icons and man page, below PREFIX; DESTDIR is
# put in front of every path (a package's staging folder). uninstall removes what the last install
# of this build folder put in place (give it the same DESTDIR).
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" sh tools/uninstall.sh $(BUILD_DIR)

# An install into a temporary DESTDIR, checked with the desktop's validators, its program run once,
# then uninstalled (CI runs it).
install-check: build
	@sh tools/install-deps.sh $(INSTALL_CHECK_PACKAGES)
	@sh tools/check-install.sh $(BUILD_DIR)

# The GUI tests with the font packages above installed (CI runs it).
test-fonts: build
	@sh tools/install-deps.sh $(FONT_PACKAGES)
	cd $(BUILD_DIR) && $(CTEST) -L gui

# The on-screen GUI tests once more on the xcb platform, on Xvfb under openbox (CI runs it).
test-xcb: build
	@sh tools/install-deps.sh $(XCB_PACKAGES)
	cmake -S . -B $(BUILD_DIR) -DTAVRUNE_XCB_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1600x1000x24" sh ../tools/run-xcb-tests.sh

# The engine's and the logic library's tests once more under AddressSanitizer and UBSan (no GUI).
sanitize: deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRUNE_SANITIZE=ON -DTAVRUNE_WERROR=$(WERROR) \
	      -DTAVRUNE_BUILD_GUI=OFF -DTAVRUNE_BUILD_BENCH=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS) --target engine_tests logic_tests settings_writer
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) --timeout 900

# Every benchmark binary that CMake put in $(BENCH_DIR); bench-quick runs each for a moment only.
# (The side-by-side scripts in bench/ look for the programs they compare with themselves.)
bench: build
	@sh tools/run-benchmarks.sh $(BENCH_DIR)

bench-quick: build
	@TAVRUNE_BENCH_QUICK=1 sh tools/run-benchmarks.sh $(BENCH_DIR) --benchmark_min_time=0.01

format-check:
	@sh tools/check-format.sh

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
