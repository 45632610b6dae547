# make dist: in the build folder, the source archive, the zips for Windows
# and DOS where their programs are built, the Linux archive of this machine
# and of every build for Linux on another machine (make cross), and
# SHA256SUMS over them (dist/archives.py, whose head says what each holds).
# What it cannot make it leaves out, saying why in one line; the zips need
# mandoc for the manual page's text.
set(dist_fields
  "Title=maxgap"
  "Version=${PROJECT_VERSION}"
  "Description=${PROJECT_DESCRIPTION}"
  "Keywords=filter, integers, pairs, difference, maximum"
  "Author=${MAXGAP_MAINTAINER}"
  "Maintained-by=${MAXGAP_MAINTAINER}"
  "Platforms=DOS"
  "Copying-policy=${MAXGAP_LICENSE}")
find_program(MANDOC mandoc)
find_program(PYTHON3 python3)

# What dist/archives.py is given for every archive; the tests make theirs
# from the same.
set(dist_args --version ${PROJECT_VERSION} --source ${PROJECT_SOURCE_DIR}
  --manual ${CMAKE_BINARY_DIR}/maxgap.1)
if(MANDOC)
  list(APPEND dist_args --mandoc ${MANDOC})
endif()
foreach(field IN LISTS dist_fields)
  list(APPEND dist_args --field ${field})
endforeach()

# The programs that are built, for make dist and for the tests of the
# archives (cmake/tests.cmake), and what make dist leaves out, and why.
set(dist_programs)
set(dist_left)
set(dist_depends)
if(WITH_WINDOWS)
  list(APPEND dist_programs --exe ${CMAKE_BINARY_DIR}/windows/maxgap.exe)
  list(APPEND dist_depends windows)
else()
  list(APPEND dist_left --left-out "the Windows zip (maxgap.exe: ${windows_why})")
endif()
if(WITH_DOS)
  list(APPEND dist_programs --com ${CMAKE_BINARY_DIR}/dos/MAXGAP.COM)
  list(APPEND dist_depends dos)
else()
  list(APPEND dist_left --left-out "the DOS zip (MAXGAP.COM: ${dos_why})")
endif()
if(TARGET maxgap-static)
  list(APPEND dist_programs --linux ${linux_machine}=$<TARGET_FILE:maxgap-static>)
  list(APPEND dist_depends maxgap-static)
else()
  list(APPEND dist_left --left-out "linux-${linux_machine} (no static program under the sanitizers)")
endif()
# The build for this machine also gathers the builds for the others.
if(NOT CMAKE_CROSSCOMPILING)
  list(APPEND dist_left --cross)
endif()

if(PYTHON3)
  add_custom_target(dist
    COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/dist/archives.py ${CMAKE_BINARY_DIR} ${dist_args}
      ${dist_programs} ${dist_left} --sums
    DEPENDS ${dist_depends}
    COMMENT "The release's archives"
    VERBATIM)
else()
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -E echo "make dist needs python3 (Debian: python3)"
    COMMAND ${CMAKE_COMMAND} -E false)
endif()
