# Set-up, build and test in two commands: `make run` and `make test`.
BUILD_DIR ?= build
ASAN_DIR  ?= build-asan
JOBS      ?= $(shell nproc 2>/dev/null || echo 4)
PACKAGES  := cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev libgmock-dev \
             libbenchmark-dev

.PHONY: all deps configure build run test sanitize bench clean

all: build

deps:
	@sh tools/install-deps.sh $(PACKAGES)

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: $(BUILD_DIR)/build.ninja

build: deps configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/tavrune

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

# The engine's tests once more under AddressSanitizer and UBSan (no GUI: the engine is what they guard).
sanitize: deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRUNE_SANITIZE=ON \
	      -DTAVRUNE_BUILD_GUI=OFF -DTAVRUNE_BUILD_BENCH=OFF
	cmake --build $(ASAN_DIR) -j $(JOBS) --target engine_tests settings_writer
	cd $(ASAN_DIR) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) --timeout 900

bench: build
	@sh tools/install-deps.sh qqwing
	@for b in $(BUILD_DIR)/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
