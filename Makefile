# The everyday commands; CMake does the work. make run and make check are all
# a fresh machine needs: make check first installs, as root, the Debian
# packages that its tests use (test/packages), and says how otherwise.
# make help lists the targets: the lines that begin with "## " below.
BUILD ?= build
JOBS ?= $(shell nproc)
# No "Entering directory" from each make that CMake's build runs.
MAKEFLAGS += --no-print-directory
export MAKEFLAGS

.PHONY: help build run check setup install uninstall package dist bench fuzz dos windows cross clean configured

## build      build the program, the other flavours' programs and the tests, in build/
# The build is configured the first time, with the generator CMake picks
# (CMAKE_GENERATOR), or when CMAKE_FLAGS are given, or when no configure has
# yet finished (the first stopped, saying why: it says so again); after that
# it configures itself again whenever its CMake files change, checked
# first, so that a target that a newer version added is there in a build
# folder of an older one: Ninja checks at every build, the Makefiles only in
# their own target.
# CMake takes a \ in a path for a /, before CMakeLists.txt can refuse it:
# refused here, in the same words.
configure = for d in "$$PWD" "$(BUILD)"; do case $$d in *\\*) printf "%s\n" "the path '$$d' holds a character that \
	the build cannot take (\$$ \" ; \# < > : | \\ \` a tab, or a [ that no ] closes): move or rename the folder" >&2; \
	exit 1 ;; esac; done; \
	if [ -f "$(BUILD)/build.ninja" ] && [ -z "$(CMAKE_FLAGS)" ]; then :; \
	elif [ -f "$(BUILD)/Makefile" ] && [ -z "$(CMAKE_FLAGS)" ]; then \
	cmake --build "$(BUILD)" --target cmake_check_build_system; \
	else cmake -S . -B "$(BUILD)" $(CMAKE_FLAGS); fi
compile = cmake --build "$(BUILD)" -j $(JOBS)
build:
	@$(configure)
	@$(compile)

help:
	@sed -n 's/^## /make /p' Makefile

## run        build maxgap alone, and run it on examples/sample.txt
run:
	@$(configure)
	@$(compile) --target maxgap
	"$(BUILD)/maxgap" < examples/sample.txt

## check      build everything, run every test, and list each test skipped and why
# The set-up comes first, and the build is configured again after it, so that
# it finds what was installed; only its notices are shown. run_tests runs the
# tests of the build in the folder $(1), and says which were skipped, and
# why; it fails when a test fails, or when the list of skips is not what
# CTest skipped (test/skips.sh).
run_tests = st=0; (cd "$(1)" && ctest --output-on-failure -j $(JOBS) --output-junit ctest.xml) || st=$$?; \
	sh test/skips.sh "$(1)" || st=1; [ $$st -eq 0 ]
check: setup
	@cmake -S . -B "$(BUILD)" $(CMAKE_FLAGS) --log-level=NOTICE >/dev/null
	@$(compile)
	@$(call run_tests,$(BUILD))

setup:
	@sh test/setup.sh check

## install    build what it installs, and install it under PREFIX (/usr/local; DESTDIR is honoured)
# PREFIX and DESTDIR reach cmake/install.sh, the installer that CMake's
# install runs too, as they were given, whatever they hold; it says what
# each of the two does, and puts the files in the build's folders
# (GNUInstallDirs'), which make uninstall takes from the build when there is
# one. The build makes the
# program, its texts and the other flavours' programs, nothing else, and
# nothing that is up to date.
# As root, in a clone that another user owns, it builds nothing: where the
# build is not up to date it stops first, saying so (cmake/theirs.sh).
PREFIX ?= /usr/local
export PREFIX
install:
	@sh cmake/theirs.sh "$(BUILD)" || case $$? in 1) $(configure) && $(compile) --target installed ;; *) exit 2 ;; esac
	@sh cmake/install.sh install "$(BUILD)"

## uninstall  remove maxgap's files from PREFIX (and DESTDIR), and its own folders
uninstall:
	@sh cmake/install.sh uninstall "$(BUILD)/dirs"

## package    the Debian package, build/maxgap_VERSION_ARCH.deb, or why it is not made
## dist       the release in build/: the package, the archives and SHA256SUMS
# Every time in them is the last commit's, unless SOURCE_DATE_EPOCH says
# otherwise (dist/epoch.sh); cmake/dist.cmake says what each holds.

## bench      the benchmark against other tools, its tables in Markdown
# bench/run.sh makes its inputs under /tmp (BENCH_DATA) the first time, about
# 200 MB. Standard output has the tables alone: the build's lines go to
# standard error.
bench:
	@{ $(configure) && $(compile) --target maxgap gen; } >&2
	@BUILD="$(BUILD)" bench/run.sh

## fuzz       fuzz the reader, FUZZ_TIME seconds (60) for each lane
# The fuzz targets (fuzz/), one for each lane, with clang's libFuzzer, built
# in build/fuzz/; they keep what they learn in build/fuzz/corpus-LANE, which
# make clean removes, and stop at the first finding.
FUZZ_TIME ?= 60
lanes = $(patsubst input/%/lane.h,%,$(wildcard input/*/lane.h))
fuzz = $(BUILD)/fuzz
fuzz:
	cmake -S fuzz -B "$(fuzz)" -DCMAKE_CXX_COMPILER=clang++
	cmake --build "$(fuzz)" -j $(JOBS)
	set -e; for lane in $(lanes); do \
		mkdir -p "$(fuzz)/corpus-$$lane"; \
		"$(fuzz)/fuzz-$$lane" -max_total_time=$(FUZZ_TIME) -timeout=10 \
			-artifact_prefix="$(fuzz)/$$lane-" "$(fuzz)/corpus-$$lane" fuzz/corpus; \
	done

## dos        MAXGAP.COM alone, in build/dos/, or why it is not built
## windows    maxgap.exe alone, in build/windows/, or why it is not built
# The build's why/make/TARGET says why it cannot make one of these, or make
# package or make dist, which stops make in one line. The recipe is read
# once the build is configured.
why = $(shell cat "$(BUILD)/why/make/$(1)" 2>/dev/null)
target_package = deb
configured:
	@$(configure)
package dist dos windows: configured
	$(if $(call why,$@),$(error $(call why,$@)))
	@$(compile) --target $(or $(target_$@),$@)

## cross      build and test on other machines, under qemu-user, in build/cross/MACHINE/
# Linux on each machine that has a toolchain file in cmake/machines/, named
# as the archives name it, with Debian's cross compilers (CROSS="aarch64
# i686" for some). Each build's tests make and check its Linux archive, which
# make dist then ships. MAXGAP.COM and maxgap.exe are left to the native
# build. A toolchain file is given to a build folder's first configure only:
# CMake reads it only then.
CROSS ?= $(patsubst cmake/machines/%.cmake,%,$(wildcard cmake/machines/*.cmake))
toolchain = $$([ -f "$(1)/CMakeCache.txt" ] || echo -DCMAKE_TOOLCHAIN_FILE=$(2))
cross:
	@set -e; for a in $(CROSS); do \
		b="$(BUILD)/cross/$$a"; \
		echo "== Linux on $$a, in $$b"; \
		cmake -S . -B "$$b" $(call toolchain,$$b,cmake/machines/$$a.cmake) -DWITH_DOS=OFF -DWITH_WINDOWS=OFF \
			--log-level=NOTICE $(CMAKE_FLAGS) >/dev/null; \
		cmake --build "$$b" -j $(JOBS); \
		$(call run_tests,$$b); \
	done

## clean      remove build/, every build in it, the fuzz corpora among them
## TARGET BUILD=DIR  any of these with the build in DIR, not build/ (CI: make check BUILD=build/clang)
clean:
	rm -rf "$(BUILD)"
