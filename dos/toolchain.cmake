# Builds MAXGAP.COM, a DOS program, with an x86 GCC in 16-bit mode: g++,
# unless CMAKE_CXX_COMPILER names another (the build beside the POSIX program
# passes the one it has checked, cmake/flavours.cmake), which also assembles
# the start-up.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR i386)
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER g++)
endif()
set(CMAKE_ASM_COMPILER ${CMAKE_CXX_COMPILER})
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(MAXGAP_PLATFORM dos)
set(MAXGAP_START dos/start.S dos/finish.cpp runtime/mem.cpp)
# Size before speed: not one unit (CMakeLists.txt), so the reader is not
# inlined into the scan (as one unit MAXGAP.COM is 3,872 bytes, measured
# 2026-12-24, against 1,960; MAXGAP_ONE_UNIT=ON builds it so). The
# decimal converter takes a digit at a time, as on every machine with narrow
# words (the project's CMakeLists.txt).
set(MAXGAP_ONE_UNIT_DEFAULT OFF)

# -march=i386 keeps out CMOV and SSE, which a DOS machine may not have;
# -fno-pic, since nothing would fill a GOT; -fno-use-cxa-atexit, so that the
# destructors of global objects go into .fini_array, which dos/finish.cpp runs at
# the end, with no registration at run time. All code is the program's own, so
# arguments go in registers (dos/start.S relies on it) and nothing is aligned.
set(dosflags "-m16 -march=i386 -ffreestanding -fno-exceptions -fno-rtti -fno-threadsafe-statics \
-fno-pic -fno-stack-protector -fcf-protection=none -fno-asynchronous-unwind-tables -fno-use-cxa-atexit \
-ffunction-sections -fdata-sections -mregparm=3 -mpreferred-stack-boundary=2 \
-falign-functions=1 -falign-jumps=1 -falign-loops=1 -falign-labels=1")
# No system header: the program's files have only the compiler's own
# (<stdint.h>, <stddef.h>), and a hosted one is refused at the line that asks
# for it, not met inside the reader.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=include
  OUTPUT_VARIABLE gcc_include OUTPUT_STRIP_TRAILING_WHITESPACE)
set(CMAKE_CXX_FLAGS_INIT "${dosflags} -nostdinc -isystem ${gcc_include}")
set(CMAKE_ASM_FLAGS_INIT "-m16")
# Size before speed: CMake's build for size (-Os), which the project takes
# for its own build type; and no copy of a loop's test at its entry (loop
# header copying), which saves a jump at the cost of bytes.
set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "Build type")
set(CMAKE_CXX_FLAGS_MINSIZEREL_INIT "-fno-tree-ch")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib -static -Wl,-m,elf_i386 -Wl,--gc-sections \
-Wl,--build-id=none -Wl,-z,noexecstack -Wl,--no-warn-rwx-segments")
