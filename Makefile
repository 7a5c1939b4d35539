# Entry points; each one first installs what it needs (see scripts/install-deps).
BUILD ?= build
BUILD_SANITIZE ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test test-sanitize bench fuzz package clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/run-squares $(BUILD)/src/app/squares

test: build
	scripts/run-tests $(BUILD)

bench: build
	scripts/run-benchmarks $(BUILD)

# Every test but the fuzz run (which builds its own sanitized target) under AddressSanitizer
# and UndefinedBehaviorSanitizer.
test-sanitize: deps
	cmake -S . -B $(BUILD_SANITIZE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSQUARES_SANITIZE=address,undefined
	cmake --build $(BUILD_SANITIZE) -j $(JOBS)
	scripts/run-tests $(BUILD_SANITIZE) -LE fuzz

fuzz: deps
	scripts/fuzz 600 $(BUILD)/libfuzzer

package: build
	rm -f $(BUILD)/package/*.deb
	cpack --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/package
	@echo "Package: $$(ls $(BUILD)/package/*.deb)"

clean:
	rm -rf $(BUILD) $(BUILD_SANITIZE)
