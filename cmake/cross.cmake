# Linux on another processor, with Debian's cross compiler for it; the tests
# run under qemu-user, and GoogleTest is built from Debian's googletest
# sources. Included by the toolchain file of each machine,
# cmake/machines/MACHINE.cmake (make cross CROSS=MACHINE), named as the GNU
# toolchain names the processor, the first word of the compiler's name and
# of its folder, /usr/MACHINE-linux-gnu, and as the archives name it; it
# sets cross_qemu, the emulator that runs its programs, first. The toolchain
# files of the other flavours stand in their own folders (dos/, windows/),
# beside their start-up.
get_filename_component(cross_cpu "${CMAKE_TOOLCHAIN_FILE}" NAME_WE)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cross_cpu})
set(CMAKE_C_COMPILER ${cross_cpu}-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER ${cross_cpu}-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${cross_cpu}-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
find_program(qemu ${cross_qemu})
if(NOT qemu)
  message(FATAL_ERROR "no ${cross_qemu} to run the tests of Linux on ${cross_cpu} (Debian: qemu-user)")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_qemu} -L /usr/${cross_cpu}-linux-gnu)
