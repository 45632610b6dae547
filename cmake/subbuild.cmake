# Builds the program of another flavour in its own folder, for the build of
# this one (cmake/flavours.cmake): configured the first time, and again when
# its settings change, saying only what the main configure says (notices and
# faults); then built, saying what it compiles, and nothing when nothing is
# to be done: all that it builds by default, or the target TARGET.
#   cmake -DSOURCE=DIR -DFLAVOUR=NAME -DBINARY=DIR -DARGS=LIST [-DTARGET=T] -P subbuild.cmake
set(args -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/${FLAVOUR}/toolchain.cmake ${ARGS})
set(old)
if(EXISTS ${BINARY}/CMakeCache.txt AND EXISTS ${BINARY}/args)
  file(READ ${BINARY}/args old)
endif()
# Its toolchain is its own: the flags a packager exports for the host's
# compiler and linker (dpkg-buildflags) are not for it.
foreach(v CFLAGS CXXFLAGS CPPFLAGS LDFLAGS)
  unset(ENV{${v}})
endforeach()
if(NOT old STREQUAL "${args}")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} ${args} --log-level=NOTICE
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(WRITE ${BINARY}/args "${args}")
endif()
# Its make is no part of the jobserver of the make that runs this, and
# names no folder that it enters.
set(ENV{MAKEFLAGS} --no-print-directory)
set(target)
if(DEFINED TARGET)
  set(target --target ${TARGET})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} ${target} COMMAND_ERROR_IS_FATAL ANY)
