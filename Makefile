# Korvel: `make run` to start it, `make test` to run every test.
BUILD ?= build
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 60

.PHONY: run test bench fuzz build setup clean check-windows check-macos paquet

setup:
	@bash scripts/setup.sh

$(BUILD)/build.ninja: CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD)

run: build
	./$(BUILD)/korvel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300

bench: build
	./$(BUILD)/korvel_bench
	./$(BUILD)/korvel_bench_ui

# Every fuzz target for FUZZ_SECONDS each, with clang's libFuzzer, in build-fuzz/.
fuzz: setup
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash scripts/fuzz.sh

clean:
	rm -rf $(BUILD) build-fuzz

# Windows: the Qt-free library and its tests cross-built with MinGW-w64 and
# run under Wine, the Windows files that need Qt compiled against its headers.
check-windows:
	@bash scripts/check_windows.sh

# macOS: the Objective-C++ files checked by clang against GNUstep's AppKit
# headers, the macOS C++ files against Qt's; nothing is linked.
check-macos:
	@bash scripts/check_macos.sh

# The Debian package in build/, checked by lintian and started from an
# unpacked root.
paquet:
	@bash scripts/paquet.sh
