# The programs of the other flavours, built beside this one from the same
# sources, each where the toolchain can build it. flavours names each
# flavour FLAVOUR of the one list of them (cmake/flavours), and
#   FLAVOUR_system   the system it runs on, as its users name it
#   FLAVOUR_program  the program's name, as it is built in FLAVOUR/ here
#   FLAVOUR_path     the program in this build
#   FLAVOUR_built    whether it is built: WITH_FLAVOUR when set, else
#                    whether the toolchain can
#   FLAVOUR_why      why it is not, in a few words
#   FLAVOUR_missing  empty when it is built, else what a test that needs it
#                    says when it is skipped (cmake/needs.cmake)
# Installation, make dist and the tests take the programs from here; a
# program left out is said in one line.
table(${PROJECT_SOURCE_DIR}/cmake/flavours rows)
set(flavours)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" f "${row}")
  list(GET f 0 flavour)
  list(GET f 1 ${flavour}_system)
  list(GET f 2 ${flavour}_program)
  list(APPEND flavours ${flavour})
endforeach()

# MAXGAP.COM is built with the host's compiler when it is a GCC, else with the
# g++ on the PATH, and only when that compiler, asked, compiles and links a
# function for 16-bit x86 (-m16, which only an x86 GCC has); it is not asked
# when WITH_DOS is OFF.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  set(dos_cxx ${CMAKE_CXX_COMPILER})
else()
  find_program(DOS_CXX g++)
  set(dos_cxx ${DOS_CXX})
endif()
set(dos_can OFF)
set(dos_why "no GCC here to compile it")
if(dos_cxx AND (WITH_DOS OR NOT DEFINED WITH_DOS))
  file(WRITE ${CMAKE_BINARY_DIR}/m16/f.cpp "extern \"C\" void f() {}\n")
  execute_process(COMMAND ${dos_cxx} -m16 -march=i386 -ffreestanding -nostdlib -static
      -Wl,-m,elf_i386 -Wl,-e,f f.cpp -o f.elf
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/m16 RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(dos_can ON)
  endif()
  set(dos_why "${dos_cxx} does not compile for 16-bit x86 (-m16)")
endif()
set(dos_args -DCMAKE_CXX_COMPILER=${dos_cxx})

needs(windows_why "maxgap.exe" x86_64-w64-mingw32-g++)
set(windows_can OFF)
if(NOT windows_why)
  set(windows_can ON)
endif()
set(windows_args)

# Each is built, when it is, in its own folder by cmake/subbuild.cmake, with
# this build's generator, as a part of the build that says no more than the
# rest: make dos and make
# windows build it alone, or say why it is not built (cmake/host.cmake
# writes it down). subbuild(NAME FLAVOUR [TARGET]): the target NAME, part of
# the build, that builds in FLAVOUR's folder all it builds by default, or
# its target TARGET.
function(subbuild name f)
  set(target)
  if(ARGN)
    set(target -DTARGET=${ARGN})
  endif()
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DFLAVOUR=${f}
      -DBINARY=${CMAKE_BINARY_DIR}/${f} "-DARGS=-G${CMAKE_GENERATOR};-DMAXGAP_WERROR=${MAXGAP_WERROR};${${f}_args}"
      ${target} -P ${PROJECT_SOURCE_DIR}/cmake/subbuild.cmake
    VERBATIM)
endfunction()
foreach(f IN LISTS flavours)
  string(TOUPPER ${f} name)
  set(${f}_path ${CMAKE_BINARY_DIR}/${f}/${${f}_program})
  if(DEFINED WITH_${name})
    set(${f}_built ${WITH_${name}})
    set(${f}_why "WITH_${name} is OFF")
  else()
    set(${f}_built ${${f}_can})
    if(NOT ${f}_can)
      message(NOTICE "${${f}_program} is left out: ${${f}_why}")
    endif()
  endif()
  set(${f}_missing "")
  if(NOT ${f}_built)
    set(${f}_missing "${${f}_program} is not built: ${${f}_why}")
  endif()
  if(${f}_built)
    subbuild(${f} ${f})
  endif()
endforeach()
