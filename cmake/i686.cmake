# Linux on i686: 32-bit.
set(cross_cpu i686)
set(cross_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
