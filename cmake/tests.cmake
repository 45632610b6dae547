# The tests, run by CTest: make check. A test whose tool is missing, or whose
# program this build does not make, is still listed, and reported by CTest as
# skipped, saying why.
enable_testing()

# skip_test(NAME WHY): a test that is reported as skipped, saying why. The
# reason is data, whatever it holds: it is written to the build folder's
# why/test/NAME (cmake/host.cmake), and the test prints that file, which
# make check also shows after the tests, with the packages the reasons name
# (test/skips.sh).
set(skips ${CMAKE_BINARY_DIR}/why/test)
function(skip_test name why)
  file(WRITE ${skips}/${name} "${why}\n")
  add_test(NAME ${name} COMMAND sh -c [[printf '%s skipped: ' "${1##*/}"; cat "$1"; exit 77]]
    skip ${skips}/${name})
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# shell_test(NAME [SERIAL] [NEEDS WORD...] [TIMEOUT SECONDS] [ENV NAME=VALUE...]
#            [SETUP F] [FIXTURE F] SH ARGS... | COMMAND ARGS...):
# sh ARGS, or the command, as the test NAME, when what it needs is there
# (needs, cmake/needs.cmake); SERIAL runs it alone (wine sometimes fails a
# launch when several run at once), SETUP makes it the one that sets the
# fixture F up, FIXTURE runs it after that one, and only where that one
# runs: it needs what that one needs, too, and is skipped with it (a test
# may set one fixture up and need another). The
# scripts run the program through the harness (test/harness.sh), which puts
# the emulator of a cross build in front of it. A word before SH or COMMAND
# that is none of these, or neither SH nor COMMAND, stops the configure: a
# misspelt keyword must not drop what follows it.
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
function(shell_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SERIAL" "TIMEOUT;SETUP;FIXTURE" "NEEDS;ENV;SH;COMMAND")
  if(arg_UNPARSED_ARGUMENTS OR NOT (arg_SH OR arg_COMMAND))
    list(JOIN arg_UNPARSED_ARGUMENTS " " words)
    message(FATAL_ERROR "shell_test(${name}): '${words}' is no keyword, or it has neither SH nor "
      "COMMAND")
  endif()
  if(arg_FIXTURE)
    get_property(setup GLOBAL PROPERTY needs_of_${arg_FIXTURE})
    list(PREPEND arg_NEEDS ${setup})
    list(REMOVE_DUPLICATES arg_NEEDS)
  endif()
  if(arg_SETUP)
    set_property(GLOBAL PROPERTY needs_of_${arg_SETUP} ${arg_NEEDS})
  endif()
  needs(why "test ${name}" ${arg_NEEDS})
  if(why)
    skip_test(${name} "${why}")
    return()
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  if(arg_SH)
    set(arg_COMMAND sh ${arg_SH})
  endif()
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "MAXGAP_RUN=${emulator};${arg_ENV}"
    TIMEOUT ${arg_TIMEOUT} RUN_SERIAL ${arg_SERIAL})
  if(arg_SETUP)
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${arg_SETUP})
  endif()
  if(arg_FIXTURE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${arg_FIXTURE})
  endif()
endfunction()

# script_tests(PREFIX SCRIPT OPTION... [ARGS ARG...]): a test PREFIX.NAME for
# each check NAME of SCRIPT, sh SCRIPT NAME ARGS..., with shell_test's
# OPTIONs as they come: each a label alone at the start of a line of its
# case statement, "case $what in" ("name)"), so that the script names them,
# once. What a check needs its label's line says, in a comment of one form,
# "# needs: WORD...". A label that is no such name, another comment on a
# label's line, a line of that statement that looks like a label in another
# form (indented, "a | b)", "a )"), outside a case of a check's own, or a
# script with no label, stops the configure: no check is lost to a typo.
function(script_tests prefix script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ARGS")
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  execute_process(COMMAND awk [[
      /^case \$what in$/ { on = 1; next }
      !on { next }
      /^esac$/ && depth == 0 { exit }
      /^[ \t]*case .* in$/ { depth++; next }
      /^[ \t]*esac/ { depth--; next }
      depth > 0 || /^\*\)/ || /^[ \t]*case / { next }
      /^[^ \t#(*][^ \t#(]*\)/ { print; next }
      /^[ \t]*[^ \t#(][^()]*\)/ { print "!" $0 }]] ${script}
    OUTPUT_VARIABLE found)
  string(REPLACE ";" "\\;" found "${found}")
  string(REGEX REPLACE "\n$" "" found "${found}")
  string(REPLACE "\n" ";" lines "${found}")
  if(NOT lines)
    message(FATAL_ERROR "${script}: no label of a check in its case $what in")
  endif()
  foreach(line IN LISTS lines)
    if(line MATCHES "^!(.*)")
      message(FATAL_ERROR "${script}: '${CMAKE_MATCH_1}' looks like a label, in a form that is not "
        "one: a label stands alone at the start of its line, \"name)\"")
    endif()
    if(NOT line MATCHES "^([a-z][a-z0-9-]*)\\)(.*)$")
      message(FATAL_ERROR "${script}: the label of '${line}' is no name of a check "
        "(lower-case letters, digits and dashes)")
    endif()
    set(t ${CMAKE_MATCH_1})
    set(rest "${CMAKE_MATCH_2}")
    set(words)
    if(rest MATCHES "#")
      if(NOT rest MATCHES "^[^#]*# needs: *([^#]*)$")
        message(FATAL_ERROR "${script}: the comment on the label ${t} is not \"# needs: WORD...\"")
      endif()
      string(REGEX MATCHALL "[^ ]+" words "${CMAKE_MATCH_1}")
    endif()
    shell_test(${prefix}.${t} ${arg_UNPARSED_ARGUMENTS} NEEDS ${words} SH ${script} ${t} ${arg_ARGS})
  endforeach()
endfunction()

# The core on each lane: the unit tests, the fuzz target's checks and the
# program with failing system calls. A cross build has no GoogleTest of its
# machine installed: it builds one from Debian's sources, with no warnings:
# they are another project's.
if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  get_directory_property(options COMPILE_OPTIONS)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS -w)
  add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${options}")
  set(GTest_FOUND ON)
else()
  find_package(GTest QUIET)
endif()
if(GTest_FOUND)
  include(GoogleTest)
else()
  message(NOTICE "no GoogleTest (Debian: libgtest-dev): the unit tests are not built, and make check fails")
  add_test(NAME unit COMMAND sh -c "echo 'the unit tests need GoogleTest (Debian: libgtest-dev)'; exit 1")
endif()
set(data ${PROJECT_SOURCE_DIR}/scan/testdata)
# The fuzz target's seed corpus, every regression case and the end-to-end
# inputs; the fuzzing itself is make fuzz.
glob_in(seeds ${PROJECT_SOURCE_DIR} fuzz/corpus/* fuzz/regress/* scan/testdata/*.in)
list(TRANSFORM seeds PREPEND ${PROJECT_SOURCE_DIR}/)
foreach(lane IN LISTS core_lanes)
  core_library(${lane})
  if(GTest_FOUND)
    add_executable(unit-${lane}
      input/istream_test.cpp input/exhaustive_test.cpp
      output/ostream_test.cpp scan/scan_test.cpp
      platform/fake.cpp)
    target_link_libraries(unit-${lane} PRIVATE core-${lane} GTest::gtest_main)
    gtest_discover_tests(unit-${lane} TEST_PREFIX ${lane}.)
  endif()
  add_executable(fuzz-replay-${lane} fuzz/fuzz.cpp fuzz/plain.cpp fuzz/replay.cpp platform/fake.cpp)
  target_link_libraries(fuzz-replay-${lane} PRIVATE core-${lane})
  add_test(NAME fuzz.replay.${lane} COMMAND fuzz-replay-${lane} ${seeds})
  # The program with failing system calls (platform/faults.cpp).
  add_executable(maxgap-faults-${lane} ${program_sources} platform/posix.cpp platform/faults.cpp)
  target_link_libraries(maxgap-faults-${lane} PRIVATE core-${lane})
  target_link_options(maxgap-faults-${lane} PRIVATE -Wl,--wrap=read,--wrap=write,--wrap=fstat)
endforeach()

# End to end: each row of scan/testdata/cases names a NAME.in, whose bytes
# go to the program, a NAME.out, the bytes it must write, and the status
# (scan/case.sh).
table(${data}/cases cases)
set(casepairs)
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" f "${row}")
  list(GET f 0 name)
  list(GET f 1 status)
  list(APPEND casepairs ${name}:${status})
  shell_test(e2e.${name} SH ${PROJECT_SOURCE_DIR}/scan/case.sh $<TARGET_FILE:maxgap>
    ${data}/${name}.in ${data}/${name}.out ${status})
endforeach()
# The checks of scan/e2e.sh that fit no table.
script_tests(e2e ${PROJECT_SOURCE_DIR}/scan/e2e.sh ARGS $<TARGET_FILE:maxgap> ${data})

# A test for each row of the fault table, platform/faults: the program with
# its system calls failing as the row says, on the build's own lane, by the
# same runner as the end-to-end cases; and one that a misspelt row fails.
set(faults $<TARGET_FILE:maxgap-faults-${MAXGAP_LANE}>)
table(${PROJECT_SOURCE_DIR}/platform/faults rows)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" f "${row}")
  list(GET f 0 name)
  list(GET f 1 calls)
  list(GET f 2 in)
  list(GET f 3 out)
  list(GET f 4 status)
  string(REPLACE "+" " " calls "${calls}")
  shell_test(faults.${name} ENV "MAXGAP_FAULTS=${calls}" SH ${PROJECT_SOURCE_DIR}/scan/case.sh
    ${faults} ${data}/${in}.in ${data}/${out}.out ${status})
endforeach()
shell_test(faults.misspelt SH ${PROJECT_SOURCE_DIR}/platform/misspelt.sh ${faults} ${data})

# The decimal converter's lanes against each other, both with failing system
# calls at hand so that their input can be cut into short reads: some 170
# runs of each under strace, and under the emulator in a cross build.
shell_test(lanes NEEDS strace python3 TIMEOUT 600 SH ${PROJECT_SOURCE_DIR}/test/lanes.sh
  $<TARGET_FILE:maxgap-faults-word> $<TARGET_FILE:maxgap-faults-byte> ${seeds})

# Hostile input and broken standard streams; memory is not measured under the
# sanitizers, whose shadow memory dwarfs the program.
set(maxkib 4096)
if(sanitized)
  set(maxkib 0)
endif()
script_tests(hostile ${PROJECT_SOURCE_DIR}/scan/hostile.sh ARGS $<TARGET_FILE:maxgap> ${data} ${maxkib})

# The instructions the program spends on a byte of decimal input, counted by
# callgrind on the input that gen, the benchmark's generator, makes: at most
# this many (the counts of GCC's and clang's builds stand at the head of
# input/istream.cpp; the rest is room for the C library's memchr, which
# varies by processor). Lower it as the program gets faster; bench/run.sh
# takes its goal from here. Counts are only meaningful for the optimised
# build on this machine's own processor.
enable_language(C)
add_executable(gen bench/gen.c)
set(max_instructions_per_byte 12.5)
shell_test(speed.instructions NEEDS optimised valgrind SH ${PROJECT_SOURCE_DIR}/test/instructions.sh
  $<TARGET_FILE:gen> $<TARGET_FILE:maxgap> ${max_instructions_per_byte})

# The tests of the other flavours' programs, where they are built.
foreach(f IN LISTS flavours)
  include(${f}/tests.cmake)
endforeach()

# The harness's checks, given what they must refuse.
script_tests(harness ${PROJECT_SOURCE_DIR}/test/harness_test.sh)

# No system header in the core or the program, on every host: the DOS build
# would refuse one.
add_test(NAME core.headers COMMAND sh ${PROJECT_SOURCE_DIR}/test/freestanding.sh ${PROJECT_SOURCE_DIR})

# The examples of the README and the manual page, run.
shell_test(doc.examples NEEDS python3 SH ${PROJECT_SOURCE_DIR}/doc/examples.sh $<TARGET_FILE:maxgap>
  ${PROJECT_SOURCE_DIR}/README.md ${CMAKE_BINARY_DIR}/maxgap.1 ${data}/sample.in ${data}/sample.out)
# The changelog's entries, against this version and the previous release
# (test/changelog.sh).
add_test(NAME doc.changelog COMMAND sh ${PROJECT_SOURCE_DIR}/test/changelog.sh ${PROJECT_SOURCE_DIR}
  ${PROJECT_VERSION} ${MAXGAP_PREVIOUS_RELEASE})
# The manual page, as mandoc's linter sees it (MANDOC: cmake/dist.cmake),
# warnings and worse: its one remark of style is on the name and version it
# gives in .Os, which a page of a BSD system's own would leave to the system.
shell_test(doc.lint NEEDS mandoc COMMAND mandoc -Tlint -W warning ${CMAKE_BINARY_DIR}/maxgap.1)

# make install and make uninstall, as a user types them, in a copy of the
# tree with a build of its own of the flavours this one makes, in four parts
# that run side by side (test/install.sh): install.user, install.root,
# install.theirs and install.clone.
set(installed)
set(flavour_flags)
foreach(f IN LISTS flavours)
  string(TOUPPER ${f} name)
  list(APPEND flavour_flags -DWITH_${name}=${${f}_built})
  if(${f}_built)
    list(APPEND installed share/maxgap/${f}/${${f}_program})
  endif()
endforeach()
list(JOIN flavour_flags " " flavour_flags)
# As root it takes away, with setpriv, the powers that pass over a folder's
# mode, to try what a user may not do; a user needs no such help.
set(install_needs native man)
if(uid STREQUAL 0)
  list(APPEND install_needs setpriv)
endif()
script_tests(install ${PROJECT_SOURCE_DIR}/test/install.sh NEEDS ${install_needs} TIMEOUT 900 ARGS
  ${PROJECT_SOURCE_DIR} ${data} ${PROJECT_VERSION} ${MAXGAP_PREVIOUS_RELEASE} ${flavour_flags} ${installed})

# The README's table of what each missing tool takes away, against a build
# configured as this one, with each tool hidden in turn (test/missing.sh).
shell_test(doc.missing NEEDS native SH ${PROJECT_SOURCE_DIR}/test/missing.sh ${PROJECT_SOURCE_DIR}
  ${CMAKE_BINARY_DIR})

# The characters that a folder's path may not hold, refused in one message
# (test/paths.sh).
add_test(NAME paths COMMAND sh ${PROJECT_SOURCE_DIR}/test/paths.sh ${PROJECT_SOURCE_DIR})

# The hardening of every object of the programs, in this build and in one
# with the core linked as a library (test/hardened.sh).
add_test(NAME hardened COMMAND sh ${PROJECT_SOURCE_DIR}/test/hardened.sh ${PROJECT_SOURCE_DIR}
  ${CMAKE_BINARY_DIR})

# The build by the Makefiles and by Ninja, through the Makefile as users type
# it, twice (test/generators.sh).
shell_test(generators NEEDS native ninja TIMEOUT 900 SH ${PROJECT_SOURCE_DIR}/test/generators.sh
  ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${flavour_flags})

# The release: make dist, as the test that the others stand on, then the
# checks of dist/check.sh over what it made, each a test of its own, which
# need what it needs. The static program carries the C library's start-up:
# 0.37 to 0.93 MB on x86_64 and the machines of cmake/machines/, measured
# 2027-01-05, under a ceiling of 1 MiB.
set(max_static_bytes 1048576)
# The Linux archive's program must be a static PIE where the C library has
# the start-up for one (rcrt1.o), as the compiler finds it: asked apart from
# the build's own probe (cmake/host.cmake), so that a probe gone wrong
# fails the check rather than lowering what it holds the program to.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=rcrt1.o OUTPUT_VARIABLE rcrt1
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(pie_wanted OFF)
if(IS_ABSOLUTE "${rcrt1}" AND EXISTS "${rcrt1}")
  set(pie_wanted ON)
endif()
# The README's table of machines, its rows and this build's (test/machines.sh).
shell_test(doc.machines NEEDS dpkg-architecture SH ${PROJECT_SOURCE_DIR}/test/machines.sh
  ${PROJECT_SOURCE_DIR} ${linux_machine} ${CMAKE_LIBRARY_ARCHITECTURE} ${MAXGAP_LANE} ${pie_wanted})
shell_test(dist.make NEEDS python3 SETUP dist TIMEOUT 900
  COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target dist)
list(JOIN dist_made "," artefacts)
script_tests(dist ${PROJECT_SOURCE_DIR}/dist/check.sh SERIAL FIXTURE dist TIMEOUT 300
  ARGS ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION} ${linux_machine} ${artefacts}
  ${max_static_bytes} ${pie_wanted} ${data} ${casepairs})

# Debian's way of packaging it, as its packagers build every CMake project
# (test/debian.sh): dpkg-buildpackage, with its tests, over a copy of the
# tree with a debian/ of its own; the package it makes against make
# package's, made after make dist made it, then lintian's word on it.
shell_test(debian.package NEEDS package upstream dpkg-buildpackage dh FIXTURE dist SETUP debian
  TIMEOUT 1800 SH ${PROJECT_SOURCE_DIR}/test/debian.sh package ${CMAKE_BINARY_DIR}
  ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
shell_test(debian.lint NEEDS lintian FIXTURE debian SH ${PROJECT_SOURCE_DIR}/test/debian.sh lint
  ${CMAKE_BINARY_DIR})
