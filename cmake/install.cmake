# The install: what make install puts (cmake/install.sh, the installer,
# which names the files), the program, its manual page, the copyright and
# the changelog, and the programs of the other flavours where they are
# built, as the build folder's file built says (cmake/host.cmake). The
# target installed builds them, and nothing else; the Debian package is made
# from them (cmake/package.cmake). CMake's own install (cmake --install, and
# make install or ninja install here) runs the same installer, with
# CMAKE_INSTALL_PREFIX for PREFIX and DESTDIR as it is given; the folders
# are GNUInstallDirs', as packagers set them, which the configure writes
# down in the file dirs for both, a line each.
include(GNUInstallDirs)
set(dirs "")
foreach(d BINDIR MANDIR DOCDIR DATADIR)
  if(CMAKE_INSTALL_${d} MATCHES "\n")
    message(FATAL_ERROR "CMAKE_INSTALL_${d} holds a newline, which no folder of the install may")
  endif()
  string(APPEND dirs "CMAKE_INSTALL_${d}=${CMAKE_INSTALL_${d}}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/dirs "${dirs}")
string(CONFIGURE [[
set(ENV{PREFIX} "${CMAKE_INSTALL_PREFIX}")
execute_process(COMMAND sh [==[@PROJECT_SOURCE_DIR@/cmake/install.sh]==] install
  [==[@CMAKE_BINARY_DIR@]==] RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the install stopped: the line above says why")
endif()
]] installer @ONLY)
install(CODE "${installer}")

# Built by make, too, so that its stamp marks a build whole and up to date
# for make install as root in a user's clone (cmake/theirs.sh).
add_custom_target(installed ALL
  COMMAND ${CMAKE_COMMAND} -E touch installed.stamp
  BYPRODUCTS ${CMAKE_BINARY_DIR}/installed.stamp
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  VERBATIM)
add_dependencies(installed maxgap texts)
foreach(f IN LISTS flavours)
  if(${f}_built)
    add_dependencies(installed ${f})
  endif()
endforeach()
include(cmake/package.cmake)
