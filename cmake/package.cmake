# The Debian package, made by CPack from the installation: make package gives
# build/maxgap_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME maxgap)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION "maxgap is a small filter. It reads integers in decimal, octal or
hexadecimal from standard input, skips the first, takes the rest as pairs up
to the first pair whose second value is zero, and writes the greatest
absolute difference of the pairs in which both values are non-zero, as one
decimal line ended by CR LF. Carriage returns in the input are ignored and a
Ctrl-Z ends it, as on DOS; the package includes the DOS program MAXGAP.COM
and the Windows console program maxgap.exe, built from the same sources.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MAXGAP_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The package's name is maxgap_VERSION_ARCH.deb, as Debian names them, the
# architecture as dpkg tells it; make dist takes it as package_file (CPack
# leaves CPACK_PACKAGE_FILE_NAME to the source package's).
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
set(package_file ${CPACK_PACKAGE_FILE_NAME}.deb)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package is made from the default component, whose installation writes
# its manifest as install_manifest_Unspecified.txt: install_manifest.txt
# stays that of make install, for make uninstall.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};maxgap;Unspecified;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/debian.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/epoch.cmake)
set(CPACK_MAXGAP_SOURCE ${PROJECT_SOURCE_DIR})
include(CPack)
