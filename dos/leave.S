// LEAVE.COM, a helper for the tests in the emulator: LEAVE N stays resident
// in all of its block but the last N paragraphs (decimal), so that the next
// program gets a block of about that size.
    .code16
    .text
    .globl _start
_start:
    movw $0x81, %si         // the command tail: blanks, then the digits
    xorw %bx, %bx
1:  lodsb
    cmpb $' ', %al
    je 1b
2:  subb $'0', %al
    cmpb $9, %al
    ja 3f
    imulw $10, %bx, %bx
    cbtw
    addw %ax, %bx
    lodsb
    jmp 2b
3:  movw 2, %dx             // the paragraphs of the block, less N
    movw %cs, %ax
    subw %ax, %dx
    subw %bx, %dx
    movw $0x3100, %ax       // AH=31h: end, keeping DX paragraphs resident
    int $0x21

    .section .note.GNU-stack, "", @progbits
