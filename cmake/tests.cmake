# The tests, run by CTest: make check. A test whose tool is missing, or whose
# program this build does not make, is still listed, and reported by CTest as
# skipped, saying why.
enable_testing()

# table(FILE VAR): the rows of a test table, each a list of its words, joined
# by |; lines that begin with # and what follows a # on a line are comments.
# The configure runs again when the file changes.
function(table file var)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines REGEX "^[^#]")
  set(rows)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX MATCHALL "[^ ]+" words "${line}")
    list(JOIN words "|" row)
    list(APPEND rows "${row}")
  endforeach()
  set(${var} ${rows} PARENT_SCOPE)
endfunction()

# The package of each command the tests need, for the message of a skip.
table(${PROJECT_SOURCE_DIR}/test/packages packages)
foreach(row IN LISTS packages)
  string(REPLACE "|" ";" f "${row}")
  list(GET f 0 package)
  list(GET f 2 command)
  set(package_of_${command} ${package})
endforeach()

# skip_test(NAME WHY): a test that is reported as skipped, saying why; the
# reasons are also listed in the build folder's file skips, which make check
# shows after the tests, and holds to what CTest skipped (test/skips.sh).
file(WRITE ${CMAKE_BINARY_DIR}/skips "")
function(skip_test name why)
  add_test(NAME ${name} COMMAND sh -c "echo '${name} skipped: ${why}'; exit 77")
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  file(APPEND ${CMAKE_BINARY_DIR}/skips "${name}: ${why}\n")
endfunction()

# needs(VAR COMMAND...): VAR is empty when every command is found, else it
# names each one missing with its package.
function(needs var)
  set(why)
  foreach(command IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "have_${command}" found)
    find_program(${found} ${command})
    if(NOT ${found})
      list(APPEND why "no ${command} (Debian: ${package_of_${command}})")
    endif()
  endforeach()
  list(JOIN why ", " why)
  set(${var} "${why}" PARENT_SCOPE)
endfunction()

# What a test may require besides commands, each a name W whose W_missing
# is empty when it is there, else says why a test that requires it is
# skipped: each flavour's program (cmake/flavours.cmake), the static program
# and a build that runs on this machine.
set(static_missing "")
if(NOT TARGET maxgap-static)
  set(static_missing "no static program under the sanitizers")
endif()
set(native_missing "")
if(CMAKE_CROSSCOMPILING)
  set(native_missing "it runs the program as a user does, on the machine it is built for")
endif()

# shell_test(NAME [SERIAL] [REQUIRES W...] [NEEDS COMMAND...] [TIMEOUT SECONDS]
#            [ENV NAME=VALUE...] [FIXTURE F] [LOCK L] SH ARGS...):
# sh ARGS, as the test NAME, when what it requires is there and the commands
# it needs are found; SERIAL runs it
# alone (wine sometimes fails a launch when several run at once), FIXTURE
# after the test that sets the fixture F up, LOCK never beside another test
# that takes the lock L. The scripts run the program through the harness
# (test/harness.sh), which puts the emulator of a cross build in front of it.
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
function(shell_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SERIAL" "TIMEOUT;FIXTURE;LOCK" "REQUIRES;NEEDS;ENV;SH")
  foreach(w IN LISTS arg_REQUIRES)
    if(${w}_missing)
      skip_test(${name} "${${w}_missing}")
      return()
    endif()
  endforeach()
  needs(why ${arg_NEEDS})
  if(why)
    skip_test(${name} "${why}")
    return()
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  add_test(NAME ${name} COMMAND sh ${arg_SH})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "MAXGAP_RUN=${emulator};${arg_ENV}"
    TIMEOUT ${arg_TIMEOUT} RUN_SERIAL ${arg_SERIAL})
  if(arg_FIXTURE)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${arg_FIXTURE})
  endif()
  if(arg_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${arg_LOCK})
  endif()
endfunction()

# script_checks(SCRIPT VAR): the checks of an end-to-end script, each a label
# alone at the start of a line of its case statement ("name)"): the script
# names them, once. A comment on the label's line names what the check
# needs, in VAR_needs_NAME: what it requires (shell_test) and commands.
function(script_checks script var)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  file(STRINGS ${script} lines REGEX "^[a-z][a-z0-9-]*\\)")
  set(labels)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "\\).*" "" label "${line}")
    set(words)
    if(line MATCHES "# *(.*)$")
      string(REGEX MATCHALL "[^ ]+" words "${CMAKE_MATCH_1}")
    endif()
    list(APPEND labels ${label})
    set(${var}_needs_${label} ${words} PARENT_SCOPE)
  endforeach()
  set(${var} ${labels} PARENT_SCOPE)
endfunction()

# script_tests(PREFIX SCRIPT [SERIAL] [TIMEOUT S] [FIXTURE F] [LOCK L]
#              [NEEDS COMMAND...] [ARGS...]): a test PREFIX.NAME for each
# check NAME of SCRIPT, sh SCRIPT NAME ARGS..., needing what the label's
# comment names and the commands given; the other options are shell_test's.
function(script_tests prefix script)
  cmake_parse_arguments(PARSE_ARGV 2 arg "SERIAL" "TIMEOUT;FIXTURE;LOCK" "NEEDS;ARGS")
  script_checks(${script} checks)
  foreach(t IN LISTS checks)
    set(requires)
    set(commands ${arg_NEEDS})
    foreach(w IN LISTS checks_needs_${t})
      if(DEFINED ${w}_missing)
        list(APPEND requires ${w})
      else()
        list(APPEND commands ${w})
      endif()
    endforeach()
    set(options)
    if(arg_SERIAL)
      list(APPEND options SERIAL)
    endif()
    foreach(o TIMEOUT FIXTURE LOCK)
      if(arg_${o})
        list(APPEND options ${o} ${arg_${o}})
      endif()
    endforeach()
    shell_test(${prefix}.${t} ${options} REQUIRES ${requires} NEEDS ${commands}
      SH ${script} ${t} ${arg_ARGS})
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
file(GLOB seeds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/corpus/* ${PROJECT_SOURCE_DIR}/fuzz/regress/*
  ${data}/*.in)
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
script_tests(e2e ${PROJECT_SOURCE_DIR}/scan/e2e.sh NEEDS strace script
  ARGS $<TARGET_FILE:maxgap> ${data})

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
script_checks(${PROJECT_SOURCE_DIR}/scan/hostile.sh checks)
foreach(t IN LISTS checks)
  shell_test(hostile.${t} NEEDS python3 /usr/bin/time SH ${PROJECT_SOURCE_DIR}/scan/hostile.sh
    $<TARGET_FILE:maxgap> ${data} ${t} ${maxkib})
endforeach()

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
if(CMAKE_CROSSCOMPILING OR NOT CMAKE_BUILD_TYPE STREQUAL Release OR sanitized)
  skip_test(speed.instructions "counted only in the optimised build for this machine")
else()
  shell_test(speed.instructions NEEDS valgrind SH ${PROJECT_SOURCE_DIR}/test/instructions.sh
    $<TARGET_FILE:gen> $<TARGET_FILE:maxgap> ${max_instructions_per_byte})
endif()

# The tests of the other flavours' programs, where they are built.
foreach(f IN LISTS flavours)
  include(${f}/tests.cmake)
endforeach()

# No system header in the core or the program, on every host: the DOS build
# would refuse one.
add_test(NAME core.headers COMMAND sh ${PROJECT_SOURCE_DIR}/test/freestanding.sh ${PROJECT_SOURCE_DIR})

# The examples of the README and the manual page, run.
shell_test(doc.examples NEEDS python3 SH ${PROJECT_SOURCE_DIR}/doc/examples.sh $<TARGET_FILE:maxgap>
  ${PROJECT_SOURCE_DIR}/README.md ${CMAKE_BINARY_DIR}/maxgap.1 ${data}/sample.in ${data}/sample.out)
# The manual page, as mandoc's linter sees it (MANDOC: cmake/dist.cmake),
# warnings and worse: its one remark of style is on the name and version it
# gives in .Os, which a page of a BSD system's own would leave to the system.
if(MANDOC)
  add_test(NAME doc.lint COMMAND ${MANDOC} -Tlint -W warning ${CMAKE_BINARY_DIR}/maxgap.1)
else()
  skip_test(doc.lint "no mandoc (Debian: mandoc)")
endif()

# make install and make uninstall, as a user types them, with a build of the
# test's own of the flavours this one makes (test/install.sh).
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
shell_test(install REQUIRES native NEEDS python3 man setpriv TIMEOUT 900 SH ${PROJECT_SOURCE_DIR}/test/install.sh
  ${PROJECT_SOURCE_DIR} ${data} ${flavour_flags} ${installed})

# The release: make dist, as the test that the others stand on, then the
# checks of dist/check.sh over what it made, each a test of its own. The
# static program carries the C library's start-up: 0.4 to 0.9 MB on the six
# machines of make cross, measured 2026-12-24, under a ceiling of 1 MiB.
set(max_static_bytes 1048576)
if(PYTHON3)
  add_test(NAME dist.make COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target dist)
  set_tests_properties(dist.make PROPERTIES FIXTURES_SETUP dist TIMEOUT 900)
else()
  skip_test(dist.make "no python3 (Debian: python3)")
endif()
list(JOIN dist_made "," artefacts)
script_tests(dist ${PROJECT_SOURCE_DIR}/dist/check.sh SERIAL FIXTURE dist TIMEOUT 300 NEEDS python3
  ARGS ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION} ${linux_machine} ${artefacts}
  ${max_static_bytes} $<TARGET_FILE:maxgap> ${data} ${casepairs})
