# Entry points; each one first installs what it needs (see scripts/install-deps). The build
# folders are the presets' in CMakePresets.json: build/, build-release/, build-sanitize/ and
# build-fuzz/; every preset treats warnings as errors.
JOBS ?= $(shell nproc)

.PHONY: deps configure build build-release run test test-sanitize bench fuzz check-format format \
        package clean

deps:
	scripts/install-deps

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default -j $(JOBS)

# Everything again at -O3, where GCC finds other things to warn of; only built, not tested.
build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	scripts/run-squares build/src/app/squares

test: build
	scripts/run-tests build

bench: build
	scripts/run-benchmarks build

# Every test but the fuzz run (which builds its own sanitized target) under AddressSanitizer
# and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	scripts/run-tests build-sanitize -LE fuzz

fuzz: deps
	scripts/fuzz 600 build-fuzz

# Every tracked C++ file as .clang-format lays it out: check-format fails on any other,
# format rewrites them.
check-format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

format: deps
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

package: build
	rm -f build/package/*.deb
	cpack --config build/CPackConfig.cmake -B build/package
	@echo "Package: $$(ls build/package/*.deb)"

clean:
	rm -rf build build-release build-sanitize build-fuzz
