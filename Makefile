# The two everyday commands; CMake does the work.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: build run check bench dos clean

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/maxgap < examples/sample.txt

check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The benchmark against other tools (bench/run.sh); it makes its inputs under
# /tmp (BENCH_DATA) the first time, about 1.2 GB.
bench:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target maxgap
	bench/run.sh

# MAXGAP.COM, the DOS program, in build-dos/.
dos:
	cmake -S . -B build-dos -DCMAKE_TOOLCHAIN_FILE=dos/toolchain.cmake
	cmake --build build-dos

clean:
	rm -rf $(BUILD) build-dos
