# make uninstall: removes each file that the manifest of make install lists
# (install_manifest.txt), then each folder that it lists, a line that ends
# in /, which that installation made (cmake/install.cmake), deepest first,
# when nothing else is left in it. A folder that was there before the
# installation is not listed, and stays.
#   cmake -DMANIFEST=FILE -P cmake/uninstall.cmake
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "nothing to uninstall: no ${MANIFEST} (make install writes it)")
endif()
file(STRINGS "${MANIFEST}" lines)
set(folders)
foreach(f IN LISTS lines)
  if(f MATCHES "/$")
    list(APPEND folders "${f}")
  elseif(EXISTS "${f}" OR IS_SYMLINK "${f}")
    message(STATUS "Removing ${f}")
    file(REMOVE "${f}")
  endif()
endforeach()
# A folder sorts after the folders above it: in descending order, the
# deepest come first.
list(SORT folders ORDER DESCENDING)
foreach(d IN LISTS folders)
  if(IS_DIRECTORY "${d}")
    file(GLOB left LIST_DIRECTORIES true "${d}*" "${d}.*")
    if(NOT left)
      message(STATUS "Removing ${d}")
      file(REMOVE_RECURSE "${d}")
    endif()
  endif()
endforeach()
file(REMOVE "${MANIFEST}")
