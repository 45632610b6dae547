# make dist: in the build folder, the release as the README lists it
# (Install): the Debian package, made by the build for the machine it runs
# on; the source archive; a zip for each flavour that is built; the Linux
# archive of this machine and, in the build for this machine, of every build
# for Linux on another machine (make cross); and SHA256SUMS over them
# (dist/archives.py). What it cannot make it leaves out, saying why in one
# line; the zips need mandoc for the manual page's text. The tests check
# what it made (dist/check.sh).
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

set(dist_args --version ${PROJECT_VERSION} --source ${PROJECT_SOURCE_DIR}
  --manual ${CMAKE_BINARY_DIR}/maxgap.1)
if(MANDOC)
  list(APPEND dist_args --mandoc ${MANDOC})
endif()
foreach(field IN LISTS dist_fields)
  list(APPEND dist_args --field ${field})
endforeach()
# dist_made: what make dist must make, by kind (source, each flavour's zip,
# linux, package), for its tests (dist/check.sh).
set(dist_made source)
set(dist_depends maxgap texts)
foreach(f IN LISTS flavours)
  if(${f}_built)
    list(APPEND dist_args --zip ${f}=${${f}_path})
    list(APPEND dist_depends ${f})
    if(MANDOC)
      list(APPEND dist_made ${f})
    endif()
  else()
    list(APPEND dist_args --left-out "the ${${f}_system} zip (${${f}_program}: ${${f}_why})")
  endif()
endforeach()
if(TARGET maxgap-static)
  list(APPEND dist_args --linux ${linux_machine}=$<TARGET_FILE:maxgap-static>)
  list(APPEND dist_depends maxgap-static)
  list(APPEND dist_made linux)
else()
  list(APPEND dist_args --left-out "linux-${linux_machine} (no static program under the sanitizers)")
endif()

# The package first, so that the sums cover it (cmake/package.cmake).
if(package_why)
  list(APPEND dist_args --left-out "the package (${package_why})")
else()
  list(APPEND dist_args --package ${CMAKE_BINARY_DIR}/${package_file})
  list(APPEND dist_depends deb)
  list(APPEND dist_made package)
endif()
# The build for this machine also gathers the builds for the others.
if(NOT CMAKE_CROSSCOMPILING)
  list(APPEND dist_args --cross)
endif()

if(PYTHON3)
  add_custom_target(dist
    COMMAND ${PYTHON3} ${PROJECT_SOURCE_DIR}/dist/archives.py ${CMAKE_BINARY_DIR} ${dist_args}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    VERBATIM)
  add_dependencies(dist ${dist_depends})
else()
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -E echo "make dist needs python3 (Debian: python3)"
    COMMAND ${CMAKE_COMMAND} -E false)
endif()
