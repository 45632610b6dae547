# Linux on another processor with Debian's cross compiler for it, included
# by its toolchain file with cross_arch (Debian's name for it) and cross_qemu
# set; the tests run under qemu-user, GoogleTest is built from Debian's
# googletest sources.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cross_arch})
set(CMAKE_C_COMPILER ${cross_arch}-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER ${cross_arch}-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${cross_arch}-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${cross_qemu} -L /usr/${cross_arch}-linux-gnu)
set(MAXGAP_PLATFORM posix)
