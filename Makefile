# Entry points; each one first installs what it needs (see scripts/install-deps). The build
# folders are the presets' in CMakePresets.json: build/, build-release/, build-sanitize/ and
# build-fuzz/; every preset treats warnings as errors.
JOBS ?= $(shell nproc)
# More cache settings for the default build, as -DBUILD_TESTING=OFF for a build of the package
# alone.
CONFIGURE_FLAGS ?=

# Every build stamps the time of the newest changelog entry, unless another is set, so that
# the package comes out the same from every build. rcc and cpack read it from the environment:
# a value set while CMake configures does not reach them.
ifndef SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH := $(shell date -d "$$(sed -n 's/^ -- .*>  //p' cmake/package/changelog | head -n 1)" +%s)
endif
export SOURCE_DATE_EPOCH

.PHONY: deps configure build build-release run test test-sanitize bench fuzz check-format format \
        package clean

deps:
	scripts/install-deps

configure: deps
	cmake --preset default $(CONFIGURE_FLAGS)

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
