# The two everyday commands; CMake does the work.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: build run check clean

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/maxgap < examples/sample.txt

check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
