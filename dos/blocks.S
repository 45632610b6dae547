// BLOCKS.COM, a helper for the tests in the emulator: it writes the size of
// the block DOS gave it, in paragraphs, as two bytes (low first) to standard
// output. Its name is as long as MAXGAP's, so the two get the same block.
    .code16
    .text
    .globl _start
_start:
    movw 2, %ax
    movw %cs, %dx
    subw %dx, %ax
    movw %ax, size
    movw $0x4000, %ax       // AH=40h: write the two bytes to handle 1
    movw $1, %bx
    movw $2, %cx
    movw $size, %dx
    int $0x21
    movw $0x4c00, %ax
    int $0x21
size:
    .word 0

    .section .note.GNU-stack, "", @progbits
