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
needs(mandoc_why "the zips" mandoc)
needs(dist_why "make dist" python3)

set(dist_args --version ${PROJECT_VERSION} --source ${PROJECT_SOURCE_DIR}
  --manual ${CMAKE_BINARY_DIR}/maxgap.1)
foreach(field IN LISTS dist_fields)
  list(APPEND dist_args --field ${field})
endforeach()
# dist_made: what make dist must make, by kind (source, each flavour's zip,
# linux, package), for its tests (dist/check.sh); and what they may need of
# it, each a word of what a test needs (cmake/needs.cmake): FLAVOUR-zip and
# zips (either zip), whose _missing says why it is not made (the source
# archive and SHA256SUMS are the native build's, the word native). A zip holds
# the manual page as text, which mandoc makes. A build for another machine
# makes its Linux archive alone, which the build for this machine ships (make
# cross). What is left out is said with its reason, which is data: left_out()
# writes it to a file of its own in the build's why/dist/, whose name the
# command is given, so that nothing in it splits the command's arguments or a
# line of the Makefile.
set(dist_made)
set(dist_depends maxgap texts)
set(zips_missing "")
set(left_outs 0)
function(left_out what)
  math(EXPR n "${left_outs} + 1")
  set(left_outs ${n} PARENT_SCOPE)
  file(WRITE ${CMAKE_BINARY_DIR}/why/dist/${n} "${what}\n")
  set(dist_args ${dist_args} --left-out ${CMAKE_BINARY_DIR}/why/dist/${n} PARENT_SCOPE)
endfunction()
if(CMAKE_CROSSCOMPILING)
  set(alone "a build for another machine makes its Linux archive alone")
  list(APPEND dist_args --linux-alone)
  foreach(f IN LISTS flavours)
    set(${f}-zip_missing "${alone}")
  endforeach()
  set(zips_missing "${alone}")
else()
  list(APPEND dist_made source)
  set(zip_made OFF)
  foreach(f IN LISTS flavours)
    if(NOT ${f}_built)
      set(${f}-zip_missing "${${f}_missing}")
    elseif(mandoc_why)
      set(${f}-zip_missing "no text of the manual page: ${mandoc_why}")
    else()
      set(${f}-zip_missing "")
      set(zip_made ON)
      list(APPEND dist_args --zip ${f} ${${f}_system} ${${f}_path})
      list(APPEND dist_depends ${f})
      list(APPEND dist_made ${f})
    endif()
    if(NOT "${${f}-zip_missing}" STREQUAL "")
      left_out("the ${${f}_system} zip (${${f}-zip_missing})")
      if(zips_missing STREQUAL "")
        set(zips_missing "no zip is made: ${${f}-zip_missing}")
      endif()
    endif()
  endforeach()
  if(zip_made)
    set(zips_missing "")
  endif()
  # The package first, so that the sums cover it (cmake/package.cmake).
  if(package_missing)
    left_out("the package (${package_missing})")
  else()
    list(APPEND dist_args --package ${CMAKE_BINARY_DIR}/${package_file})
    list(APPEND dist_depends deb)
    list(APPEND dist_made package)
  endif()
  # And the Linux archive that each build for another machine in it made
  # and checked.
  list(APPEND dist_args --cross ${CMAKE_BINARY_DIR}/cross)
endif()
if(NOT mandoc_why)
  list(APPEND dist_args --mandoc ${have_mandoc})
endif()
if(TARGET maxgap-static)
  list(APPEND dist_args --linux ${linux_machine} $<TARGET_FILE:maxgap-static>)
  list(APPEND dist_depends maxgap-static)
  list(APPEND dist_made linux)
else()
  left_out("linux-${linux_machine} (${static_missing})")
endif()

# Without python3 there is no target dist: make dist says why in one line
# (cmake/host.cmake writes it down).
if(NOT dist_why)
  add_custom_target(dist
    COMMAND ${have_python3} ${PROJECT_SOURCE_DIR}/dist/archives.py ${CMAKE_BINARY_DIR} ${dist_args}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    VERBATIM)
  add_dependencies(dist ${dist_depends})
endif()
