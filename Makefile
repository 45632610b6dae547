# The everyday commands; CMake does the work. make run and make check are all
# a fresh machine needs: make check first installs, as root, the Debian
# packages that its tests use (test/packages), and says how otherwise.
BUILD ?= build
JOBS ?= $(shell nproc)
# No "Entering directory" from each make that CMake's build runs.
MAKEFLAGS += --no-print-directory
export MAKEFLAGS

.PHONY: build run check setup install uninstall package dist bench fuzz dos windows cross clean

# The build is configured the first time, or when CMAKE_FLAGS are given; after
# that it configures itself again whenever its CMake files change.
configure = cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
compile = cmake --build $(BUILD) -j $(JOBS)
build:
	@[ -f $(BUILD)/CMakeCache.txt ] && [ -z "$(CMAKE_FLAGS)" ] || $(configure)
	@$(compile)

run: build
	./$(BUILD)/maxgap < examples/sample.txt

# The set-up comes first, and the build is configured again after it, so that
# it finds what was installed; only its notices are shown.
check: setup
	@$(configure) --log-level=NOTICE >/dev/null
	@$(compile)
	@st=0; (cd $(BUILD) && ctest --output-on-failure -j $(JOBS)) || st=$$?; \
		sh test/skips.sh $(BUILD)/skips; exit $$st

setup:
	@sh test/setup.sh check

# Installation under PREFIX (and DESTDIR, when set), and its undoing: make
# uninstall removes what the last make install put (CMake lists it in
# install_manifest.txt), and the folders that it leaves empty.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	@cmake -DMANIFEST=$(BUILD)/install_manifest.txt -P cmake/uninstall.cmake

# The Debian package, build/maxgap_VERSION_ARCH.deb, and the release's
# archives and their checksums, in build/ (cmake/dist.cmake). Every time in
# them is the last commit's, unless SOURCE_DATE_EPOCH says otherwise
# (dist/epoch.sh).
package: build
	cd $(BUILD) && cpack

dist: build
	@$(compile) --target dist

# The benchmark against other tools (bench/run.sh); it makes its inputs under
# /tmp (BENCH_DATA) the first time, about 200 MB.
bench: build
	bench/run.sh

# The fuzz targets (fuzz/), one for each lane, with clang's libFuzzer, for
# FUZZ_TIME seconds each; they keep what they learn in build-fuzz/corpus-LANE
# and stop at the first finding.
FUZZ_TIME ?= 60
lanes = $(patsubst input/%/lane.h,%,$(wildcard input/*/lane.h))
fuzz:
	cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j $(JOBS)
	set -e; for lane in $(lanes); do \
		mkdir -p build-fuzz/corpus-$$lane; \
		build-fuzz/fuzz-$$lane -max_total_time=$(FUZZ_TIME) -timeout=10 \
			-artifact_prefix=build-fuzz/$$lane- build-fuzz/corpus-$$lane fuzz/corpus; \
	done

# MAXGAP.COM, the DOS program, in build-dos/.
dos:
	cmake -S . -B build-dos $(call toolchain,build-dos,dos/toolchain.cmake)
	cmake --build build-dos

# maxgap.exe, the Windows console program, in build-win/, with Debian's
# mingw-w64 cross compiler.
windows:
	cmake -S . -B build-win $(call toolchain,build-win,windows/toolchain.cmake)
	cmake --build build-win

# Every test on other machines, with Debian's cross compilers, under
# qemu-user: Linux on each machine that has a toolchain file in cmake/ over
# cmake/cross.cmake (aarch64, i686, ppc64el, riscv64, s390x), each in
# build-MACHINE. maxgap.exe is left to the native build. A toolchain file is
# given to a build folder's first configure only: CMake reads it only then.
CROSS ?= $(patsubst cmake/%.cmake,%,$(shell grep -l '^include(.*/cross.cmake)' cmake/*.cmake))
toolchain = $$([ -f $(1)/CMakeCache.txt ] || echo -DCMAKE_TOOLCHAIN_FILE=$(2))
cross:
	set -e; for a in $(CROSS); do \
		cmake -S . -B build-$$a $(call toolchain,build-$$a,cmake/$$a.cmake) -DWITH_WINDOWS=OFF \
			--log-level=NOTICE $(CMAKE_FLAGS) >/dev/null; \
		cmake --build build-$$a -j $(JOBS); \
		(cd build-$$a && ctest --output-on-failure -j $(JOBS)); \
	done

clean:
	rm -rf $(BUILD) build-*
