# The two commands of the README: `make run` plays, `make test` tests. Both install what is missing first.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JB_WERROR ?= OFF
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all deps configure build run test autoplay-all bench fuzz soak clean format

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	@cmake --preset $(PRESET) -DJB_WERROR=$(JB_WERROR) > /dev/null

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@$(BUILD_DIR)/app/jointblade $(ARGS)

test: build
	@xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 600

autoplay-all: build
	@bash scripts/autoplay-all.sh $(BUILD_DIR)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	@cmake --preset fuzz > /dev/null && cmake --build build/fuzz -j $(JOBS)
	@bash scripts/run-fuzz.sh build/fuzz $${FUZZ_SECONDS:-60}

clean:
	@rm -rf build

format:
	@find engine game app tests bench fuzz tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i
