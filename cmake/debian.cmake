# Run by CPack on the staged files before it makes the package: a Debian
# package holds its manual page and its changelog compressed.
file(GLOB_RECURSE files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.1"
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/changelog")
foreach(f IN LISTS files)
  execute_process(COMMAND gzip -9nf "${f}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
