# Installation: the program, its manual page, the copyright and the
# changelog, and MAXGAP.COM and maxgap.exe where they are built; then the
# Debian package, made from it (cmake/package.cmake).
include(GNUInstallDirs)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(doc/maxgap.1.in maxgap.1 @ONLY)
configure_file(doc/changelog.in changelog @ONLY)
install(TARGETS maxgap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/maxgap.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${CMAKE_BINARY_DIR}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(WITH_DOS)
  install(FILES ${CMAKE_BINARY_DIR}/dos/MAXGAP.COM DESTINATION ${CMAKE_INSTALL_DATADIR}/maxgap/dos)
endif()
if(WITH_WINDOWS)
  install(FILES ${CMAKE_BINARY_DIR}/windows/maxgap.exe
    DESTINATION ${CMAKE_INSTALL_DATADIR}/maxgap/windows)
endif()
include(cmake/package.cmake)
