# The programs of the other flavours, built beside this one from the same
# sources, each where the toolchain can build it: MAXGAP.COM in dos/, with a
# GCC that compiles for 16-bit x86, and maxgap.exe in windows/, with Debian's
# mingw-w64 cross compiler. WITH_DOS and WITH_WINDOWS, when set, decide
# instead; a program left out is said in one line.

# MAXGAP.COM is built with the host's compiler when it is a GCC, else with the
# g++ on the PATH, and only when that compiler, asked, compiles and links a
# function for 16-bit x86 (-m16, which only an x86 GCC has).
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  set(dos_cxx ${CMAKE_CXX_COMPILER})
else()
  find_program(DOS_CXX g++)
  set(dos_cxx ${DOS_CXX})
endif()
set(can_dos OFF)
if(dos_cxx)
  file(WRITE ${CMAKE_BINARY_DIR}/m16/f.cpp "extern \"C\" void f() {}\n")
  execute_process(COMMAND ${dos_cxx} -m16 -march=i386 -ffreestanding -nostdlib -static
      -Wl,-m,elf_i386 -Wl,-e,f f.cpp -o f.elf
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/m16 RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(can_dos ON)
  endif()
endif()
# Why a program is left out, for this line and for make dist's.
set(dos_why "WITH_DOS is OFF")
if(NOT DEFINED WITH_DOS)
  set(WITH_DOS ${can_dos})
  if(NOT can_dos)
    set(dos_why "no GCC here to compile it")
    if(dos_cxx)
      set(dos_why "${dos_cxx} does not compile for 16-bit x86 (-m16)")
    endif()
    message(NOTICE "MAXGAP.COM is left out: ${dos_why}")
  endif()
endif()

find_program(MINGW x86_64-w64-mingw32-g++)
set(windows_why "WITH_WINDOWS is OFF")
if(NOT DEFINED WITH_WINDOWS)
  if(MINGW)
    set(WITH_WINDOWS ON)
  else()
    set(WITH_WINDOWS OFF)
    set(windows_why "no x86_64-w64-mingw32-g++ (Debian: g++-mingw-w64-x86-64)")
    message(NOTICE "maxgap.exe is left out: ${windows_why}")
  endif()
endif()

include(ExternalProject)
set(dos_args -DCMAKE_CXX_COMPILER=${dos_cxx} -DCMAKE_ASM_COMPILER=${dos_cxx})
set(windows_args)
foreach(flavour dos windows)
  string(TOUPPER ${flavour} name)
  if(WITH_${name})
    ExternalProject_Add(${flavour}
      SOURCE_DIR ${PROJECT_SOURCE_DIR}
      BINARY_DIR ${CMAKE_BINARY_DIR}/${flavour}
      CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/${flavour}/toolchain.cmake
        -DMAXGAP_WERROR=${MAXGAP_WERROR} ${${flavour}_args}
      BUILD_ALWAYS ON
      INSTALL_COMMAND "")
  endif()
endforeach()
