# Entry points; each one first installs what it needs (see scripts/install-deps).
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench fuzz package clean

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

fuzz: deps
	scripts/fuzz 600 $(BUILD)/libfuzzer

package: build
	rm -f $(BUILD)/package/*.deb
	cpack --config $(BUILD)/CPackConfig.cmake -B $(BUILD)/package
	@echo "Package: $$(ls $(BUILD)/package/*.deb)"

clean:
	rm -rf $(BUILD)
