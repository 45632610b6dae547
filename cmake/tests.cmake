# The tests, run by CTest: make check.
enable_testing()
# A cross build has no GoogleTest of its machine installed: it builds one
# from Debian's sources, with no warnings: they are another project's.
if(CMAKE_CROSSCOMPILING)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  get_directory_property(options COMPILE_OPTIONS)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS -w)
  add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${options}")
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

add_executable(unit
  input/istream_test.cpp input/exhaustive_test.cpp
  output/ostream_test.cpp scan/scan_test.cpp
  platform/fake.cpp)
target_link_libraries(unit PRIVATE core GTest::gtest_main)
gtest_discover_tests(unit)

# table(FILE VAR): the rows of a test table, each a list of its words, joined
# by |; lines that begin with # and what follows a # on a line are comments.
function(table file var)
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

# The shell-driven tests run the program through the harness, which puts the
# emulator of a cross build in front of it.
set(data ${PROJECT_SOURCE_DIR}/scan/testdata)
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator)
function(shell_test name)
  add_test(NAME ${name} COMMAND sh ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "MAXGAP_RUN=${emulator}" TIMEOUT 60)
endfunction()

# End to end: each row of scan/testdata/cases names a NAME.in, whose bytes
# go to the program, a NAME.out, the bytes it must write, and the status.
table(${data}/cases cases)
set(casepairs)
foreach(row IN LISTS cases)
  string(REPLACE "|" ";" f "${row}")
  list(GET f 0 name)
  list(GET f 1 status)
  list(APPEND casepairs ${name}:${status})
  shell_test(e2e.${name} ${PROJECT_SOURCE_DIR}/scan/e2e.sh case $<TARGET_FILE:maxgap>
    ${data}/${name} ${status})
endforeach()
foreach(t full tty writes shared)
  shell_test(e2e.${t} ${PROJECT_SOURCE_DIR}/scan/e2e.sh ${t} $<TARGET_FILE:maxgap> ${data})
endforeach()

# The fuzz target's checks over its seed corpus and every regression case
# (fuzz/); the fuzzing itself is make fuzz.
add_executable(fuzz-replay fuzz/fuzz.cpp fuzz/replay.cpp platform/fake.cpp)
target_link_libraries(fuzz-replay PRIVATE core)
file(GLOB seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/* ${PROJECT_SOURCE_DIR}/fuzz/regress/*
  ${data}/*.in)
add_test(NAME fuzz.replay COMMAND fuzz-replay ${seeds})

# The program with failing system calls (platform/faults.cpp), a test for
# each row of platform/faults.
function(add_faults_program name core)
  add_executable(${name} ${program_sources} platform/posix.cpp platform/faults.cpp)
  target_link_libraries(${name} PRIVATE ${core})
  target_link_options(${name} PRIVATE -Wl,--wrap=read,--wrap=write,--wrap=fstat)
endfunction()
add_faults_program(maxgap-faults core)
table(${PROJECT_SOURCE_DIR}/platform/faults faults)
foreach(row IN LISTS faults)
  string(REPLACE "|" ";" f "${row}")
  list(GET f 0 name)
  shell_test(faults.${name} ${PROJECT_SOURCE_DIR}/platform/faults.sh
    $<TARGET_FILE:maxgap-faults> ${data} ${f})
endforeach()

# The decimal converter's lanes against each other: the program as built
# (the word lane) and with none, both with failing system calls at hand so
# that their input can be cut into short reads.
add_core(core-bytes byte)
add_faults_program(maxgap-faults-bytes core-bytes)
file(GLOB lane_inputs ${PROJECT_SOURCE_DIR}/fuzz/corpus/* ${PROJECT_SOURCE_DIR}/fuzz/regress/*
  ${data}/*.in)
shell_test(lanes ${PROJECT_SOURCE_DIR}/test/lanes.sh $<TARGET_FILE:maxgap-faults>
  $<TARGET_FILE:maxgap-faults-bytes> ${lane_inputs})
# Some 700 runs under strace, and under the emulator in a cross build.
set_tests_properties(lanes PROPERTIES TIMEOUT 600)

# Hostile input and broken standard streams; memory is not measured under the
# sanitizers, whose shadow memory dwarfs the program.
set(maxkib 4096)
if(CMAKE_CXX_FLAGS MATCHES "sanitize")
  set(maxkib 0)
endif()
foreach(t stdin-closed stdin-directory stdin-null stdout-closed broken-pipe cr-flood random
          million-digits)
  shell_test(hostile.${t} ${PROJECT_SOURCE_DIR}/scan/hostile.sh $<TARGET_FILE:maxgap> ${data}
    ${t} ${maxkib})
endforeach()

# The instructions the program spends on a byte of decimal input, counted by
# callgrind: at most this many (11.8 with GCC, 12.2 with clang, and some room
# for the C library's memchr, which varies by processor). Lower it as the
# program gets faster. Counts are only meaningful for the optimised build on
# this machine's own processor.
set(max_instructions_per_byte 12.5)
find_program(VALGRIND valgrind)
if(VALGRIND AND NOT CMAKE_CROSSCOMPILING AND CMAKE_BUILD_TYPE STREQUAL Release
   AND NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
  enable_language(C)
  add_executable(gen bench/gen.c)
  shell_test(speed.instructions ${PROJECT_SOURCE_DIR}/test/instructions.sh $<TARGET_FILE:gen>
    $<TARGET_FILE:maxgap> ${max_instructions_per_byte})
endif()

# The same cases on MAXGAP.COM in the DOS emulator, its code checked, and its
# size held under a ceiling.
set(max_com_bytes 2048)
if(WITH_DOS)
  add_test(NAME dos.code COMMAND sh ${PROJECT_SOURCE_DIR}/dos/code.sh ${CMAKE_BINARY_DIR}/dos/maxgap.elf)
  add_test(NAME dos.size
    COMMAND sh ${PROJECT_SOURCE_DIR}/dos/size.sh ${CMAKE_BINARY_DIR}/dos/MAXGAP.COM ${max_com_bytes})
  find_program(DOSBOX dosbox)
  if(DOSBOX)
    add_test(NAME dos.e2e
      COMMAND sh ${PROJECT_SOURCE_DIR}/dos/e2e.sh ${CMAKE_BINARY_DIR}/dos/MAXGAP.COM
              ${CMAKE_BINARY_DIR}/dos/SCREEN.COM ${data} ${casepairs})
    add_test(NAME dos.memory
      COMMAND sh ${PROJECT_SOURCE_DIR}/dos/memory.sh ${CMAKE_BINARY_DIR}/dos
              ${CMAKE_BINARY_DIR}/dos/maxgap.elf ${data})
  else()
    message(WARNING "no dosbox: MAXGAP.COM is built but not run")
  endif()
endif()

# maxgap.exe under wine: every case, random inputs against this build, the
# Windows devices and the write pattern, one launch of wine at a time.
find_program(WINE wine)
if(WITH_WINDOWS AND WINE)
  shell_test(windows.e2e ${PROJECT_SOURCE_DIR}/windows/e2e.sh ${CMAKE_BINARY_DIR}/windows/maxgap.exe
    $<TARGET_FILE:maxgap> ${data} ${casepairs})
  set_tests_properties(windows.e2e PROPERTIES RUN_SERIAL ON TIMEOUT 600)
else()
  add_test(NAME windows.e2e COMMAND sh -c
    "echo 'maxgap.exe not tested: not built (WITH_WINDOWS, x86_64-w64-mingw32-g++) or no wine'; exit 77")
  set_tests_properties(windows.e2e PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The manual page, as mandoc's linter sees it.
find_program(MANDOC mandoc)
if(MANDOC)
  add_test(NAME doc.lint COMMAND ${MANDOC} -Tlint ${CMAKE_BINARY_DIR}/maxgap.1)
endif()
