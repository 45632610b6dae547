# Linux on arm64 (aarch64): 64-bit, little-endian.
set(cross_cpu aarch64)
set(cross_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)
