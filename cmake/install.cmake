# Installation: the program, its manual page, the copyright and the
# changelog, and the programs of the other flavours where they are built;
# then the Debian package, made from it (cmake/package.cmake).
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The folders that the installation puts files in: those that are not there
# when it begins, and the folders above them that are not either, it makes,
# and it lists them in its manifest after its files, each with a / at the
# end, so that make uninstall removes them again, and never a folder that
# was there before. A folder that an earlier installation made, as its
# manifest lists it, stays listed.
set(folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR})
foreach(f IN LISTS flavours)
  if(${f}_built)
    list(APPEND folders ${CMAKE_INSTALL_DATADIR}/maxgap/${f})
  endif()
endforeach()
install(CODE "set(maxgap_folders \"${folders}\")")
install(CODE [[
  set(made)
  set(manifest "${CMAKE_BINARY_DIR}/install_manifest.txt")
  if(CMAKE_INSTALL_COMPONENT)
    set(manifest "${CMAKE_BINARY_DIR}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
  endif()
  if(EXISTS "${manifest}")
    file(STRINGS "${manifest}" lines REGEX "/$")
    foreach(d IN LISTS lines)
      if(IS_DIRECTORY "${d}")
        list(APPEND made "${d}")
      endif()
    endforeach()
  endif()
  foreach(d IN LISTS maxgap_folders)
    cmake_path(SET p NORMALIZE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${d}")
    while(NOT EXISTS "${p}" AND NOT p STREQUAL "/")
      list(APPEND made "${p}/")
      get_filename_component(p "${p}" DIRECTORY)
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES made)
]])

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
# CMake's manifest names the files without DESTDIR: with it, the files as
# they were put, so that make uninstall removes those, and not the files of
# the same names on the system itself.
install(CODE [[
  if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
    list(TRANSFORM CMAKE_INSTALL_MANIFEST_FILES PREPEND "$ENV{DESTDIR}")
  endif()
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${made})
]])
include(cmake/package.cmake)
