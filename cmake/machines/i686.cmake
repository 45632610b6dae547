# Linux on i686: 32-bit x86.
set(cross_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
