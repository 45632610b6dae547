// The start of MAXGAP.COM. DOS loads the program at offset 0x100 of one
// segment, with CS, DS, ES and SS all on it, and jumps here. It clears
// nothing: what a previous program left in memory is still there.
    .code16
    .section .start, "ax"
    .globl _start
_start:
    cld
    // DOS gives the program the largest free block; offset 2 of the program
    // segment prefix, where DS points, holds the segment just past it. When
    // the block is too small for the data and the stack, the stack would run
    // into the data or past the block: end at once, with status 3, having
    // read and written nothing.
    movw 2, %ax
    movw %cs, %dx
    subw %dx, %ax
    cmpw $__paragraphs, %ax
    jae 0f
    movw $0x4c03, %ax
    int $0x21
0:
    // The compiled code addresses the stack through ESP: its upper half must be 0.
    movzwl %sp, %esp
    // Zero the zero-initialised data.
    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    xorb %al, %al
    rep stosb
    // The global constructors: the set-up of the standard streams.
    movw $__init_array_start, %si
1:  cmpw $__init_array_end, %si
    jae 2f
    calll *(%si)
    addw $4, %si
    jmp 1b
    // main's status stays in EAX, where finish takes its argument.
2:  calll main
    calll finish

    .section .note.GNU-stack, "", @progbits
