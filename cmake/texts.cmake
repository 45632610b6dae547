# The texts that carry the release's date, the manual page and the
# changelog, dated (cmake/date-texts.cmake), made again when what dates them
# may have changed: the commit, as git's HEAD and its log show it (where git
# keeps them, as a worktree's are kept apart; asked at the configure,
# quietly, else in .git/), a source archive's dist/commit, or
# SOURCE_DATE_EPOCH, which the step source-date-epoch writes down, in the
# file epoch, at each build, changing the file only when it changes. Nothing
# else asks git. What dates them is written down, a line each, in the file
# texts.depends, for root's make install in a user's clone, which builds
# nothing there, and asks whether it is up to date (cmake/theirs.sh).
set(texts_depends ${PROJECT_SOURCE_DIR}/doc/maxgap.1.in ${PROJECT_SOURCE_DIR}/doc/changelog.in
  ${PROJECT_SOURCE_DIR}/cmake/date-texts.cmake ${PROJECT_SOURCE_DIR}/dist/epoch.sh
  ${PROJECT_SOURCE_DIR}/CMakeLists.txt ${CMAKE_BINARY_DIR}/epoch ${PROJECT_SOURCE_DIR}/dist/commit)
foreach(f HEAD logs/HEAD)
  execute_process(COMMAND git rev-parse --path-format=absolute --git-path ${f}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(NOT status EQUAL 0)
    set(path ${PROJECT_SOURCE_DIR}/.git/${f})
  endif()
  if(EXISTS ${path})
    list(APPEND texts_depends ${path})
  endif()
endforeach()
add_custom_target(source-date-epoch
  COMMAND sh -c [[e=${SOURCE_DATE_EPOCH:-}; [ -f epoch ] && [ "$(cat epoch)" = "$e" ] || echo "$e" >epoch]]
  BYPRODUCTS ${CMAKE_BINARY_DIR}/epoch
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/texts.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DBINARY=${CMAKE_BINARY_DIR}
    -DPROJECT_VERSION=${PROJECT_VERSION} "-DMAXGAP_MAINTAINER=${MAXGAP_MAINTAINER}"
    -P ${PROJECT_SOURCE_DIR}/cmake/date-texts.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/texts.stamp
  BYPRODUCTS ${CMAKE_BINARY_DIR}/maxgap.1 ${CMAKE_BINARY_DIR}/changelog
  DEPENDS ${texts_depends}
  VERBATIM)
add_custom_target(texts ALL DEPENDS ${CMAKE_BINARY_DIR}/texts.stamp)
add_dependencies(texts source-date-epoch)

file(WRITE ${CMAKE_BINARY_DIR}/texts.depends "")
foreach(f IN LISTS texts_depends)
  file(APPEND ${CMAKE_BINARY_DIR}/texts.depends "${f}\n")
endforeach()
