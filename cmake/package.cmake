# The Debian package, made by dist/deb.sh from what make install puts: make package
# gives build/maxgap_VERSION_ARCH.deb, named as Debian names them, the
# architecture as dpkg tells it. Its control file but for what deb.sh counts
# (Installed-Size) and asks dpkg-shlibdeps (Depends) is written here.
set(package_description "maxgap is a small filter. It reads integers in decimal, octal or
hexadecimal from standard input, skips the first, takes the rest as pairs up
to the first pair whose second value is zero, and writes the greatest
absolute difference of the pairs in which both values are non-zero, as one
decimal line ended by CR LF. Carriage returns in the input are ignored and a
Ctrl-Z ends it, as on DOS.")
# And each program of another flavour that it holds, a line each.
foreach(f IN LISTS flavours)
  if(${f}_built)
    string(APPEND package_description
      "\nIt also holds the ${${f}_system} program ${${f}_program}, built from the same sources.")
  endif()
endforeach()
# A build for another machine makes none: dpkg-shlibdeps knows only this
# machine's libraries. Without what it needs there is no target deb: make
# package says why in one line (cmake/host.cmake writes it down), and the
# tests that need the word package, the package made, are skipped for it.
needs(package_missing "the package" native dpkg-deb dpkg-shlibdeps)
set(package_architecture)
if(NOT package_missing)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE package_architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT package_architecture)
    set(package_missing "dpkg tells no architecture")
  endif()
endif()
set(package_file maxgap_${PROJECT_VERSION}_${package_architecture}.deb)
if(NOT package_missing)
  string(REPLACE "\n" "\n " description "${package_description}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/deb.control CONTENT "Package: maxgap
Version: ${PROJECT_VERSION}
Architecture: ${package_architecture}
Maintainer: ${MAXGAP_MAINTAINER}
Section: utils
Priority: optional
Description: ${PROJECT_DESCRIPTION}
 ${description}
")
  add_custom_target(deb
    COMMAND sh ${PROJECT_SOURCE_DIR}/dist/deb.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
      ${CMAKE_BINARY_DIR}/deb.control ${CMAKE_BINARY_DIR}/${package_file}
    VERBATIM)
  add_dependencies(deb installed)
endif()
