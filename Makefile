# The two everyday commands; CMake does the work.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: build run check install package bench fuzz dos windows cross clean

build:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/maxgap < examples/sample.txt

check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Installation under PREFIX (and DESTDIR, when set), and the Debian package,
# build/maxgap_VERSION_ARCH.deb.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The package is reproducible: every time in it is clamped to the last
# commit's, unless SOURCE_DATE_EPOCH says otherwise.
package: build
	cd $(BUILD) && SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct)} cpack

# The benchmark against other tools (bench/run.sh); it makes its inputs under
# /tmp (BENCH_DATA) the first time, about 1.2 GB.
bench:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) --target maxgap
	bench/run.sh

# The fuzz target (fuzz/), with clang's libFuzzer, for FUZZ_TIME seconds; it
# keeps what it learns in build-fuzz/corpus and stops at the first finding.
FUZZ_TIME ?= 60
fuzz:
	cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz
	mkdir -p build-fuzz/corpus
	build-fuzz/fuzz -max_total_time=$(FUZZ_TIME) -timeout=10 -artifact_prefix=build-fuzz/ \
		build-fuzz/corpus fuzz/corpus

# MAXGAP.COM, the DOS program, in build-dos/.
dos:
	cmake -S . -B build-dos -DCMAKE_TOOLCHAIN_FILE=dos/toolchain.cmake
	cmake --build build-dos

# maxgap.exe, the Windows console program, in build-win/, with Debian's
# mingw-w64 cross compiler.
windows:
	cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=windows/toolchain.cmake
	cmake --build build-win

# Every test on other machines: Linux on s390x (big-endian) and i686 (32-bit),
# with Debian's cross compilers, run under qemu-user; in build-s390x and
# build-i686.
CROSS ?= s390x i686
cross:
	set -e; for a in $(CROSS); do \
		cmake -S . -B build-$$a -DCMAKE_TOOLCHAIN_FILE=cmake/$$a.cmake -DWITH_DOS=OFF -DWITH_WINDOWS=OFF \
			$(CMAKE_FLAGS); \
		cmake --build build-$$a -j $(JOBS); \
		(cd build-$$a && ctest --output-on-failure -j $(JOBS)); \
	done

clean:
	rm -rf $(BUILD) build-*
