# The Debian package, made by dist/deb.sh from what make install puts: make package
# gives build/maxgap_VERSION_ARCH.deb, named as Debian names them, the
# architecture as dpkg tells it. Its control file but for what deb.sh counts
# (Installed-Size) and asks dpkg-shlibdeps (Depends) is written here.
set(package_description "maxgap is a small filter. It reads integers in decimal, octal or
hexadecimal from standard input, skips the first, takes the rest as pairs up
to the first pair whose second value is zero, and writes the greatest
absolute difference of the pairs in which both values are non-zero, as one
decimal line ended by CR LF. Carriage returns in the input are ignored and a
Ctrl-Z ends it, as on DOS; the package includes the DOS program MAXGAP.COM
and the Windows console program maxgap.exe, built from the same sources.")
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
set(package_architecture)
if(DPKG_DEB)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE package_architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(package_file maxgap_${PROJECT_VERSION}_${package_architecture}.deb)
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
# A build for another machine makes none: dpkg-shlibdeps knows only this
# machine's libraries.
if(CMAKE_CROSSCOMPILING)
  set(package_why "made by the build for the machine it runs on")
elseif(NOT DPKG_SHLIBDEPS OR NOT package_architecture)
  set(package_why "no dpkg-deb or dpkg-shlibdeps; Debian: dpkg-dev")
else()
  set(package_why)
endif()
if(package_why)
  add_custom_target(deb COMMAND ${CMAKE_COMMAND} -E echo "no package: ${package_why}"
    COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
else()
  add_custom_target(deb
    COMMAND sh ${PROJECT_SOURCE_DIR}/dist/deb.sh ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
      ${CMAKE_BINARY_DIR}/deb.control ${CMAKE_BINARY_DIR}/${package_file}
    VERBATIM)
  add_dependencies(deb installed)
endif()
