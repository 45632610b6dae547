# make dist: in the build folder, the release as the README lists it
# (Install): the Debian package, made by the build for the machine it runs
# on; the source archive; a zip for each flavour that is built; the Linux
# archive of this machine and, in the build for this machine, the one that
# each build for Linux on another machine made (make cross); and SHA256SUMS
# over them (dist/archives.py). What it cannot make it leaves out, saying
# why in one line; the zips need mandoc for the manual page's text. The
# tests check what it made (dist/check.sh).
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
foreach(field IN LISTS dist_fields)
  list(APPEND dist_args --field ${field})
endforeach()
# dist_made: what make dist must make, by kind (source, each flavour's zip,
# linux, package), for its tests (dist/check.sh); and what they may need of
# it, each a word of what a test needs (cmake/tests.cmake, needs): release
# (the source archive and SHA256SUMS), FLAVOUR-zip, and zip (either zip),
# whose _missing says why it is not made. A zip holds the manual page as
# text, which mandoc makes. A build for another machine makes its Linux
# archive alone, which the build for this machine ships (make cross).
set(dist_made)
set(dist_depends maxgap texts)
set(zip_missing "no zip is made")
if(CMAKE_CROSSCOMPILING)
  set(release_missing "a build for another machine makes its Linux archive alone")
  list(APPEND dist_args --linux-alone)
  foreach(f IN LISTS flavours)
    set(${f}-zip_missing "${release_missing}")
  endforeach()
else()
  set(release_missing "")
  list(APPEND dist_made source)
  foreach(f IN LISTS flavours)
    if(NOT ${f}_built)
      set(${f}-zip_missing "${${f}_program}: ${${f}_why}")
    elseif(NOT MANDOC)
      set(${f}-zip_missing "no mandoc for the manual page's text; Debian: mandoc")
    else()
      set(${f}-zip_missing "")
      set(zip_missing "")
      list(APPEND dist_args --zip ${f} ${${f}_system} ${${f}_path})
      list(APPEND dist_depends ${f})
      list(APPEND dist_made ${f})
    endif()
    if(${f}-zip_missing)
      list(APPEND dist_args --left-out "the ${${f}_system} zip (${${f}-zip_missing})")
    endif()
  endforeach()
  # The package first, so that the sums cover it (cmake/package.cmake).
  if(package_why)
    list(APPEND dist_args --left-out "the package (${package_why})")
  else()
    list(APPEND dist_args --package ${CMAKE_BINARY_DIR}/${package_file})
    list(APPEND dist_depends deb)
    list(APPEND dist_made package)
  endif()
  # And the Linux archive that each build for another machine in it made
  # and checked.
  list(APPEND dist_args --cross ${CMAKE_BINARY_DIR}/cross)
endif()
if(MANDOC)
  list(APPEND dist_args --mandoc ${MANDOC})
endif()
if(TARGET maxgap-static)
  list(APPEND dist_args --linux ${linux_machine} $<TARGET_FILE:maxgap-static>)
  list(APPEND dist_depends maxgap-static)
  list(APPEND dist_made linux)
else()
  list(APPEND dist_args --left-out "linux-${linux_machine} (no static program under the sanitizers)")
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
