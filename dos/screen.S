// SCREEN.COM, a helper for the tests in the emulator: it writes the text of
// the 80x25 screen to standard output, a line a row, without trailing blanks,
// so that a test can see what a program wrote to the console.
    .code16
    .text
    .globl _start
_start:
    cld
    movw $0xb800, %ax       // the colour text screen
    movw %ax, %fs
    xorw %si, %si
    movw $buf, %di
    movw $25, %bp
row:
    movw $80, %cx
    movw %di, %dx           // the end of the row's last non-blank
col:
    movb %fs:(%si), %al
    addw $2, %si            // skip the attribute byte
    stosb
    cmpb $' ', %al
    jbe 1f
    movw %di, %dx
1:  loop col
    movw %dx, %di
    movw $0x0a0d, %ax
    stosw
    decw %bp
    jnz row
    movw %di, %cx           // AH=40h: write the rows to handle 1
    subw $buf, %cx
    movw $buf, %dx
    movw $1, %bx
    movb $0x40, %ah
    int $0x21
    movw $0x4c00, %ax
    int $0x21

    .section .note.GNU-stack, "", @progbits

buf = 0x1000
