# Linux on aarch64: 64-bit ARM, little-endian.
set(cross_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
