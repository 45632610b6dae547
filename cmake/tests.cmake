# The tests, run by CTest: make check.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(unit
  input/istream_test.cpp input/exhaustive_test.cpp
  output/ostream_test.cpp scan/scan_test.cpp
  platform/fake.cpp)
target_link_libraries(unit PRIVATE core GTest::gtest_main)
gtest_discover_tests(unit)

# End to end: each line of scan/testdata/cases names a NAME.in, whose bytes
# go to the program, a NAME.out, the bytes it must write, and the status.
file(STRINGS scan/testdata/cases cases REGEX "^[^#]")
foreach(line IN LISTS cases)
  string(REGEX MATCHALL "[^ ]+" f "${line}")
  list(GET f 0 name)
  list(GET f 1 status)
  add_test(NAME e2e.${name}
    COMMAND sh ${PROJECT_SOURCE_DIR}/scan/e2e.sh case $<TARGET_FILE:maxgap>
            ${PROJECT_SOURCE_DIR}/scan/testdata/${name} ${status})
endforeach()
# The fuzz target's checks over its seed corpus and every regression case
# (fuzz/); the fuzzing itself is make fuzz.
add_executable(fuzz-replay fuzz/fuzz.cpp fuzz/replay.cpp platform/fake.cpp)
target_link_libraries(fuzz-replay PRIVATE core)
file(GLOB seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/* ${PROJECT_SOURCE_DIR}/fuzz/regress/*
  ${PROJECT_SOURCE_DIR}/scan/testdata/*.in)
add_test(NAME fuzz.replay COMMAND fuzz-replay ${seeds})

# The program with failing system calls (platform/faults.cpp).
add_executable(maxgap-faults ${program_sources} platform/posix.cpp platform/faults.cpp)
target_link_libraries(maxgap-faults PRIVATE core)
target_link_options(maxgap-faults PRIVATE -Wl,--wrap=read,--wrap=write,--wrap=fstat)
add_test(NAME faults COMMAND sh ${PROJECT_SOURCE_DIR}/platform/faults.sh
  $<TARGET_FILE:maxgap-faults> ${PROJECT_SOURCE_DIR}/scan/testdata)

# The same cases on MAXGAP.COM in the DOS emulator, and its code checked.
if(WITH_DOS)
  add_test(NAME dos.code COMMAND sh ${PROJECT_SOURCE_DIR}/dos/code.sh ${CMAKE_BINARY_DIR}/dos/maxgap.elf)
  find_program(DOSBOX dosbox)
  if(DOSBOX)
    add_test(NAME dos.e2e
      COMMAND sh ${PROJECT_SOURCE_DIR}/dos/e2e.sh ${CMAKE_BINARY_DIR}/dos/MAXGAP.COM
              ${CMAKE_BINARY_DIR}/dos/SCREEN.COM ${PROJECT_SOURCE_DIR}/scan/testdata)
  else()
    message(WARNING "no dosbox: MAXGAP.COM is built but not run")
  endif()
endif()

# Hostile input and broken standard streams; memory is not measured under the
# sanitizers, whose shadow memory dwarfs the program.
set(maxkib 4096)
if(CMAKE_CXX_FLAGS MATCHES "sanitize")
  set(maxkib 0)
endif()
foreach(t stdin-closed stdin-directory stdin-null stdout-closed broken-pipe cr-flood random
          million-digits)
  add_test(NAME hostile.${t}
    COMMAND sh ${PROJECT_SOURCE_DIR}/scan/hostile.sh $<TARGET_FILE:maxgap>
            ${PROJECT_SOURCE_DIR}/scan/testdata ${t} ${maxkib})
endforeach()

foreach(t full tty writes)
  add_test(NAME e2e.${t}
    COMMAND sh ${PROJECT_SOURCE_DIR}/scan/e2e.sh ${t} $<TARGET_FILE:maxgap>
            ${PROJECT_SOURCE_DIR}/scan/testdata)
endforeach()

# The manual page, as mandoc's linter sees it.
find_program(MANDOC mandoc)
if(MANDOC)
  add_test(NAME doc.lint COMMAND ${MANDOC} -Tlint ${CMAKE_BINARY_DIR}/maxgap.1)
endif()
