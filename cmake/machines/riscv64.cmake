# Linux on riscv64: 64-bit RISC-V.
set(cross_qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/../cross.cmake)
