# Installation: the program, its manual page, the copyright and the
# changelog, and the programs of the other flavours where they are built;
# then the Debian package, made from it (cmake/package.cmake).
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The manual page and the changelog, dated at each build (cmake/texts.cmake).
add_custom_target(texts ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBINARY=${CMAKE_BINARY_DIR}
    -DPROJECT_VERSION=${PROJECT_VERSION} "-DMAXGAP_MAINTAINER=${MAXGAP_MAINTAINER}"
    -P ${PROJECT_SOURCE_DIR}/cmake/texts.cmake
  BYPRODUCTS ${CMAKE_BINARY_DIR}/maxgap.1 ${CMAKE_BINARY_DIR}/changelog
  VERBATIM)
install(TARGETS maxgap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/maxgap.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${CMAKE_BINARY_DIR}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(f IN LISTS flavours)
  if(${f}_built)
    install(FILES ${${f}_path} DESTINATION ${CMAKE_INSTALL_DATADIR}/maxgap/${f})
  endif()
endforeach()
# The manifest, install_manifest.txt, that make uninstall reads
# (cmake/install.sh): first the folder installed into, DESTDIR and the
# prefix, with a / at the end; then the files, where they were put (CMake
# names them without DESTDIR, which would have make uninstall remove the
# system's files of the same names); then the folders of maxgap's own,
# deepest first, each with a / at the end, which make uninstall removes when
# they are empty. The folders it shares with other programs, such as bin/
# and share/man/man1/, stay.
set(own)
foreach(f IN LISTS flavours)
  if(${f}_built)
    list(APPEND own ${CMAKE_INSTALL_DATADIR}/maxgap/${f}/)
  endif()
endforeach()
list(APPEND own ${CMAKE_INSTALL_DATADIR}/maxgap/ ${CMAKE_INSTALL_DOCDIR}/)
install(CODE "set(maxgap_own \"${own}\")")
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
    list(TRANSFORM CMAKE_INSTALL_MANIFEST_FILES PREPEND "$ENV{DESTDIR}")
  endif()
  list(TRANSFORM maxgap_own PREPEND "${root}/")
  set(CMAKE_INSTALL_MANIFEST_FILES "${root}/" ${CMAKE_INSTALL_MANIFEST_FILES} ${maxgap_own})
]])
include(cmake/package.cmake)
