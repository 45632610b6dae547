# The core: the reader, the output stream and the scan, freestanding C++ over
# platform/platform.h. Its sources and its options are named here once; the
# program, the unit tests, the fault-wrapped programs and the fuzz targets all
# take it from here.
#
# The decimal converter has two lanes, input/word/lane.h (up to eight digits
# at once in a 64-bit word) and input/byte/lane.h (a digit at a time); a build
# of the core picks one, by putting its folder on the include path. The lanes
# are those folders: core_lanes lists them, and the Makefile finds them so.
get_filename_component(core_root ${CMAKE_CURRENT_LIST_DIR} DIRECTORY)

# glob_in(VAR DIR PATTERN...): the paths that match the PATTERNs, relative to
# DIR, as the shell finds them from DIR: nothing above DIR is taken for a
# pattern (a [, * or ? in the path of the tree is no wildcard) or listed (a
# user who may not list a folder above the tree still configures). The
# configure runs again when the folder of a pattern changes.
function(glob_in var dir)
  execute_process(COMMAND sh -c [[for p; do for f in $p; do [ ! -e "$f" ] || echo "$f"; done; done]]
      sh ${ARGN}
    WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" found "${found}")
  foreach(p IN LISTS ARGN)
    string(REGEX REPLACE "/?[^/]*[][*?].*$" "" d "${p}")
    while(d AND NOT EXISTS ${dir}/${d})
      get_filename_component(d "${d}" DIRECTORY)
    endwhile()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir}/${d})
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

glob_in(core_lanes ${core_root}/input */lane.h)
list(TRANSFORM core_lanes REPLACE "/lane.h$" "")
set(core_sources input/source.cpp input/istream.cpp output/ostream.cpp scan/scan.cpp)
list(TRANSFORM core_sources PREPEND ${core_root}/)
# The core converts between widths only where it says so.
set(core_options -fno-exceptions -fno-rtti -Wconversion)

# core_flags(TARGET SCOPE LANE): what compiling the core asks of TARGET, its
# include path (SCOPE: PUBLIC for a library of it) and its options.
function(core_flags target scope lane)
  target_include_directories(${target} ${scope} ${core_root} ${core_root}/input/${lane})
  target_compile_options(${target} PRIVATE ${core_options})
endfunction()

# core_library(LANE): the core with the lane LANE as the static library
# core-LANE, made the first time it is asked for.
function(core_library lane)
  if(NOT TARGET core-${lane})
    add_library(core-${lane} STATIC ${core_sources})
    core_flags(core-${lane} PUBLIC ${lane})
  endif()
endfunction()
