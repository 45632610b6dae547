# Linux on armhf: 32-bit ARM (ARMv7), little-endian, with the floating-point
# unit's registers for arguments (the hard-float ABI).
set(cross_qemu qemu-arm)
set(cross_triple arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
