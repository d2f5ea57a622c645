# A thin front for the CMake presets. Each target installs the Debian packages that it lacks.

BUILD_PACKAGES := g++ cmake ninja-build libxml2-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev acl
CLANG_PACKAGES := clang clang-format clang-tidy libclang-rt-dev
BENCH_PACKAGES := libxml2-utils

FUZZ_SECONDS ?= 600
JOBS ?= $(or $(CMAKE_BUILD_PARALLEL_LEVEL),$(shell nproc))

SOURCES = $(shell find bench generator platform plugin runner tests -name '*.cpp' -o -name '*.h')
CTEST := ctest --output-on-failure --no-tests=error --parallel $(JOBS)

.PHONY: build demo test sanitize lint format fuzz bench clean packages clang-packages
.NOTPARALLEL:

build: packages
	cmake --preset release
	cmake --build build --parallel $(JOBS) --target ifip-map

demo: build
	scripts/demo

test: build
	cmake --preset test
	cmake --build build/test --parallel $(JOBS)
	$(CTEST) --test-dir build/test

sanitize: packages
	cmake --preset sanitize
	cmake --build build/sanitize --parallel $(JOBS)
	$(CTEST) --test-dir build/sanitize

# Also builds everything with the second compiler.
lint: clang-packages
	clang-format --dry-run --Werror $(SOURCES)
	cmake --preset clang
	cmake --build build/clang --parallel $(JOBS)
	run-clang-tidy -quiet -j $(JOBS) -p build/clang '^$(CURDIR)/(bench|generator|platform|plugin|runner|tests)/'

format: clang-packages
	clang-format -i $(SOURCES)

fuzz: clang-packages
	cmake --preset fuzz
	cmake --build build/fuzz --parallel $(JOBS)
	scripts/fuzz $(FUZZ_SECONDS)

bench: build
	@scripts/install-packages $(BENCH_PACKAGES)
	cmake --build build --parallel $(JOBS) --target ifip-bench
	build/bench/ifip-bench

clean:
	rm -rf build

packages:
	@scripts/install-packages $(BUILD_PACKAGES)

clang-packages:
	@scripts/install-packages $(BUILD_PACKAGES) $(CLANG_PACKAGES)
