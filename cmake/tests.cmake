# The tests, run by CTest: make check. A test whose tool is missing is still
# listed, and reported by CTest as skipped, with the Debian package that has
# the tool (test/packages).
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
# shows after the tests (test/skips.sh).
file(WRITE ${CMAKE_BINARY_DIR}/skips "")
function(skip_test name why)
  add_test(NAME ${name} COMMAND sh -c "echo '${name} skipped: ${why}'; exit 77")
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  file(APPEND ${CMAKE_BINARY_DIR}/skips "${name}: ${why}\n")
endfunction()

# needs(VAR COMMAND...): VAR is empty when every command is found, else it
# names the first one missing and its package.
function(needs var)
  set(why)
  foreach(command IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "have_${command}" found)
    find_program(${found} ${command})
    if(NOT ${found} AND NOT why)
      set(why "no ${command} (Debian: ${package_of_${command}})")
    endif()
  endforeach()
  set(${var} "${why}" PARENT_SCOPE)
endfunction()

# shell_test(NAME [SERIAL] [NEEDS COMMAND...] [TIMEOUT SECONDS] SH ARGS...):
# sh ARGS, as the test NAME, when the commands it needs are there; SERIAL runs
# it alone (wine sometimes fails a launch when several run at once). The scripts run the
# program through the harness (test/harness.sh), which puts the emulator of a
# cross build in front of it.
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
function(shell_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "SERIAL" "TIMEOUT" "NEEDS;SH")
  needs(why ${arg_NEEDS})
  if(why)
    skip_test(${name} "${why}")
    return()
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 60)
  endif()
  add_test(NAME ${name} COMMAND sh ${arg_SH})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "MAXGAP_RUN=${emulator}"
    TIMEOUT ${arg_TIMEOUT} RUN_SERIAL ${arg_SERIAL})
endfunction()

# script_checks(SCRIPT VAR): the checks of an end-to-end script, each a label
# alone at the start of a line of its case statement ("name)"): the script
# names them, once.
function(script_checks script var)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  file(STRINGS ${script} lines REGEX "^[a-z][a-z0-9-]*\\)")
  list(TRANSFORM lines REPLACE "\\).*" "")
  set(${var} ${lines} PARENT_SCOPE)
endfunction()

# The unit tests and the fuzz target's checks run on both lanes of the core.
# A cross build has no GoogleTest of its machine installed: it builds one from
# Debian's sources, with no warnings: they are another project's.
set(lanes ${core_lanes})
foreach(lane IN LISTS lanes)
  core_library(${lane})
endforeach()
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
  foreach(lane IN LISTS lanes)
    add_executable(unit-${lane}
      input/istream_test.cpp input/exhaustive_test.cpp
      output/ostream_test.cpp scan/scan_test.cpp
      platform/fake.cpp)
    target_link_libraries(unit-${lane} PRIVATE core-${lane} GTest::gtest_main)
    gtest_discover_tests(unit-${lane} TEST_PREFIX ${lane}.)
  endforeach()
else()
  message(NOTICE "no GoogleTest (Debian: libgtest-dev): the unit tests are not built, and make check fails")
  add_test(NAME unit COMMAND sh -c "echo 'the unit tests need GoogleTest (Debian: libgtest-dev)'; exit 1")
endif()

set(data ${PROJECT_SOURCE_DIR}/scan/testdata)

# End to end: each row of scan/testdata/cases names a NAME.in, whose bytes
# go to the program, a NAME.out, the bytes it must write, and the status.
table(${data}/cases cases)
set(casepairs)
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" f "${row}")
  list(GET f 0 name)
  list(GET f 1 status)
  list(APPEND casepairs ${name}:${status})
  shell_test(e2e.${name} SH ${PROJECT_SOURCE_DIR}/scan/case.sh $<TARGET_FILE:maxgap>
    ${data}/${name} ${status})
endforeach()
script_checks(${PROJECT_SOURCE_DIR}/scan/e2e.sh checks)
foreach(t IN LISTS checks)
  shell_test(e2e.${t} NEEDS strace script SH ${PROJECT_SOURCE_DIR}/scan/e2e.sh ${t}
    $<TARGET_FILE:maxgap> ${data})
endforeach()

# The fuzz target's checks over its seed corpus, every regression case and
# the end-to-end inputs, on each lane (fuzz/); the fuzzing itself is make fuzz.
file(GLOB seeds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/corpus/* ${PROJECT_SOURCE_DIR}/fuzz/regress/*
  ${data}/*.in)
foreach(lane IN LISTS lanes)
  add_executable(fuzz-replay-${lane} fuzz/fuzz.cpp fuzz/plain.cpp fuzz/replay.cpp platform/fake.cpp)
  target_link_libraries(fuzz-replay-${lane} PRIVATE core-${lane})
  add_test(NAME fuzz.replay.${lane} COMMAND fuzz-replay-${lane} ${seeds})
endforeach()

# The program with failing system calls (platform/faults.cpp), on each lane;
# a test for each row of platform/faults, on the build's own lane, and one
# that a misspelt row fails.
foreach(lane IN LISTS lanes)
  add_executable(maxgap-faults-${lane} ${program_sources} platform/posix.cpp platform/faults.cpp)
  target_link_libraries(maxgap-faults-${lane} PRIVATE core-${lane})
  target_link_options(maxgap-faults-${lane} PRIVATE -Wl,--wrap=read,--wrap=write,--wrap=fstat)
endforeach()
set(faults $<TARGET_FILE:maxgap-faults-${MAXGAP_LANE}>)
table(${PROJECT_SOURCE_DIR}/platform/faults rows)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" f "${row}")
  list(GET f 0 name)
  shell_test(faults.${name} SH ${PROJECT_SOURCE_DIR}/platform/faults.sh ${faults} ${data} ${f})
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
if(CMAKE_CXX_FLAGS MATCHES "sanitize")
  set(maxkib 0)
endif()
script_checks(${PROJECT_SOURCE_DIR}/scan/hostile.sh checks)
foreach(t IN LISTS checks)
  shell_test(hostile.${t} NEEDS python3 /usr/bin/time SH ${PROJECT_SOURCE_DIR}/scan/hostile.sh
    $<TARGET_FILE:maxgap> ${data} ${t} ${maxkib})
endforeach()

# The instructions the program spends on a byte of decimal input, counted by
# callgrind: at most this many (the counts of GCC's and clang's builds stand
# at the head of input/istream.cpp; the rest is room for the C library's
# memchr, which varies by processor). Lower it as the program gets faster;
# bench/run.sh takes its goal from here. Counts are only meaningful for the
# optimised build on this machine's own processor.
set(max_instructions_per_byte 12.5)
if(CMAKE_CROSSCOMPILING OR NOT CMAKE_BUILD_TYPE STREQUAL Release
   OR CMAKE_CXX_FLAGS MATCHES "sanitize")
  skip_test(speed.instructions "counted only in the optimised build for this machine")
else()
  enable_language(C)
  add_executable(gen bench/gen.c)
  shell_test(speed.instructions NEEDS valgrind SH ${PROJECT_SOURCE_DIR}/test/instructions.sh
    $<TARGET_FILE:gen> $<TARGET_FILE:maxgap> ${max_instructions_per_byte})
endif()

# The same cases on MAXGAP.COM in the DOS emulator, its code checked, and its
# size and the memory it asks of DOS held under ceilings (256 paragraphs are
# 4 KiB).
set(max_com_bytes 2048)
set(max_com_paragraphs 256)
if(WITH_DOS)
  add_test(NAME dos.code COMMAND sh ${PROJECT_SOURCE_DIR}/dos/code.sh ${CMAKE_BINARY_DIR}/dos/maxgap.elf)
  add_test(NAME dos.size
    COMMAND sh ${PROJECT_SOURCE_DIR}/test/size.sh ${CMAKE_BINARY_DIR}/dos/MAXGAP.COM ${max_com_bytes})
  shell_test(dos.e2e NEEDS dosbox TIMEOUT 300 SH ${PROJECT_SOURCE_DIR}/dos/e2e.sh
    ${CMAKE_BINARY_DIR}/dos/MAXGAP.COM ${CMAKE_BINARY_DIR}/dos/SCREEN.COM ${data} ${casepairs})
  shell_test(dos.memory NEEDS dosbox TIMEOUT 300 SH ${PROJECT_SOURCE_DIR}/dos/memory.sh
    ${CMAKE_BINARY_DIR}/dos ${CMAKE_BINARY_DIR}/dos/maxgap.elf ${data} ${max_com_paragraphs})
else()
  foreach(t code size e2e memory)
    skip_test(dos.${t} "MAXGAP.COM is not built: ${dos_why}")
  endforeach()
endif()

# maxgap.exe under wine: every case, random inputs against this build, the
# Windows devices and the write pattern, one launch of wine at a time; and
# its size under a ceiling.
set(max_exe_bytes 16384)
if(WITH_WINDOWS)
  add_test(NAME windows.size COMMAND sh ${PROJECT_SOURCE_DIR}/test/size.sh
    ${CMAKE_BINARY_DIR}/windows/maxgap.exe ${max_exe_bytes})
  shell_test(windows.e2e SERIAL NEEDS wine python3 strace script TIMEOUT 600
    SH ${PROJECT_SOURCE_DIR}/windows/e2e.sh ${CMAKE_BINARY_DIR}/windows/maxgap.exe
    $<TARGET_FILE:maxgap> ${data} ${casepairs})
else()
  foreach(t size e2e)
    skip_test(windows.${t} "maxgap.exe is not built: ${windows_why}")
  endforeach()
endif()

# The manual page, as mandoc's linter sees it (MANDOC: cmake/dist.cmake),
# warnings and worse: its one
# remark of style is on the name and version it gives in .Os, which a page
# of a BSD system's own would leave to the system.
# No system header in the core or the program, on every host: the DOS build
# would refuse one.
add_test(NAME core.headers COMMAND sh ${PROJECT_SOURCE_DIR}/test/freestanding.sh ${PROJECT_SOURCE_DIR})

# The examples of the README and the manual page, run.
shell_test(doc.examples NEEDS python3 SH ${PROJECT_SOURCE_DIR}/doc/examples.sh $<TARGET_FILE:maxgap>
  ${PROJECT_SOURCE_DIR}/README.md ${CMAKE_BINARY_DIR}/maxgap.1 ${data}/sample.in ${data}/sample.out)
if(MANDOC)
  add_test(NAME doc.lint COMMAND ${MANDOC} -Tlint -W warning ${CMAKE_BINARY_DIR}/maxgap.1)
else()
  skip_test(doc.lint "no mandoc (Debian: mandoc)")
endif()

# make install and make uninstall, under a scratch prefix.
set(installed)
if(WITH_DOS)
  list(APPEND installed share/maxgap/dos/MAXGAP.COM)
endif()
if(WITH_WINDOWS)
  list(APPEND installed share/maxgap/windows/maxgap.exe)
endif()
shell_test(install SH ${PROJECT_SOURCE_DIR}/test/install.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
  ${installed})

# The archives of make dist, each made as make dist makes it and unpacked: the
# zips, their programs run (dist/check.sh); the Linux archive, its program
# against this build's on every case (dist/linux.sh); and the dates and the
# checksums of every archive and of the package (dist/release.sh), made by
# the build for this machine.
if(NOT WITH_DOS)
  skip_test(dist.zips "MAXGAP.COM is not built: ${dos_why}")
elseif(NOT WITH_WINDOWS)
  skip_test(dist.zips "maxgap.exe is not built: ${windows_why}")
elseif(NOT MANDOC)
  skip_test(dist.zips "no mandoc (Debian: mandoc) for the manual page's text")
else()
  shell_test(dist.zips SERIAL NEEDS python3 unzip dosbox wine TIMEOUT 600
    SH ${PROJECT_SOURCE_DIR}/dist/check.sh ${PROJECT_VERSION} ${data} ${PROJECT_SOURCE_DIR}
    ${dist_args} ${dist_programs})
endif()
# The static program carries the C library's start-up: 0.4 to 0.9 MB on the
# six machines of make cross, measured 2026-12-24, under a ceiling of 1 MiB.
set(max_static_bytes 1048576)
if(TARGET maxgap-static)
  shell_test(dist.linux NEEDS python3 readelf SH ${PROJECT_SOURCE_DIR}/dist/linux.sh
    ${PROJECT_VERSION} ${linux_machine} $<TARGET_FILE:maxgap-static> ${max_static_bytes}
    $<TARGET_FILE:maxgap> ${data} ${casepairs} -- ${dist_args})
else()
  skip_test(dist.linux "no static program under the sanitizers")
endif()
if(CMAKE_CROSSCOMPILING)
  skip_test(dist.release "the package is made by the build for the machine it runs on")
else()
  shell_test(dist.release NEEDS python3 dpkg-deb dpkg-shlibdeps TIMEOUT 300
    SH ${PROJECT_SOURCE_DIR}/dist/release.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
    ${dist_args} ${dist_programs})
endif()
