# Linux on another processor, with Debian's cross compiler for it; the tests
# run under qemu-user, and GoogleTest is built from Debian's googletest
# sources. Included by the toolchain file of each machine,
# cmake/machines/MACHINE.cmake (make cross CROSS=MACHINE), named as the
# archives name it, which sets first cross_qemu, the emulator that runs its
# programs, and cross_triple where the GNU triple of its compiler and of its
# folder is not MACHINE-linux-gnu (/usr/TRIPLE, TRIPLE-g++). The toolchain
# files of the other flavours stand in their own folders (dos/, windows/),
# beside their start-up.
get_filename_component(cross_cpu "${CMAKE_TOOLCHAIN_FILE}" NAME_WE)
if(NOT cross_triple)
  set(cross_triple ${cross_cpu}-linux-gnu)
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cross_cpu})
set(CMAKE_C_COMPILER ${cross_triple}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triple}-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${cross_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
find_program(qemu ${cross_qemu})
if(NOT qemu)
  message(FATAL_ERROR "no ${cross_qemu} to run the tests of Linux on ${cross_cpu} (Debian: qemu-user)")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_qemu} -L /usr/${cross_triple})
