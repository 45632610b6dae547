# make dist: in the build folder, the source archive maxgap-VERSION.tar.gz
# (what git archive holds of the last commit), and the zips of maxgap.exe and
# of MAXGAP.COM (dist/archives.py), all reproducible. The zips need both
# programs built, and mandoc for the manual page's text.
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
# What dist/archives.py is given after the folder and the version; the
# tests make the zips from the same.
set(dist_args ${CMAKE_BINARY_DIR}/windows/maxgap.exe ${CMAKE_BINARY_DIR}/dos/MAXGAP.COM
  ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/maxgap.1
  ${MANDOC} ${dist_fields})
if(WITH_DOS AND WITH_WINDOWS AND MANDOC)
  add_custom_target(dist
    COMMAND git -C ${PROJECT_SOURCE_DIR} archive --format=tar.gz --prefix=maxgap-${PROJECT_VERSION}/
      -o ${CMAKE_BINARY_DIR}/maxgap-${PROJECT_VERSION}.tar.gz HEAD
    COMMAND python3 ${PROJECT_SOURCE_DIR}/dist/archives.py ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
      ${dist_args}
    DEPENDS dos windows
    COMMENT "maxgap-${PROJECT_VERSION}.tar.gz and the zips for Windows and DOS"
    VERBATIM)
else()
  add_custom_target(dist
    COMMAND ${CMAKE_COMMAND} -E echo "make dist needs MAXGAP.COM, maxgap.exe and mandoc"
    COMMAND ${CMAKE_COMMAND} -E false)
endif()
