# Linux on powerpc64le: 64-bit POWER, little-endian.
set(cross_qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
