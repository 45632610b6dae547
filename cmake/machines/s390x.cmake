# Linux on s390x: big-endian and 64-bit.
set(cross_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
