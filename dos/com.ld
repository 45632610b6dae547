/* A tiny-model .COM: one segment, the image loaded at offset 0x100. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

SECTIONS
{
    . = 0x100;
    .text : { *(.start) *(.text .text.*) }
    .rodata : { *(.rodata .rodata.*) }
    .init_array : {
        __init_array_start = .;
        KEEP(*(SORT(.init_array.*)))
        KEEP(*(.init_array .ctors))
        __init_array_end = .;
    }
    .fini_array : {
        __fini_array_start = .;
        KEEP(*(SORT(.fini_array.*)))
        KEEP(*(.fini_array .dtors))
        __fini_array_end = .;
    }
    .data : { *(.data .data.*) }
    .bss (NOLOAD) : {
        __bss_start = .;
        *(.bss .bss.*) *(COMMON)
        __bss_end = .;
    }
    /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}
/* The stack grows down from the top of the block towards the data. Its peak
   is about 150 bytes (the compiler's frame sizes along the deepest chain of
   calls); the rest is room for the system and for interrupt handlers, which
   run on the program's stack. The start-up checks that the block DOS gives
   holds the program's paragraphs. */
__stack = 512;
__paragraphs = (__bss_end + __stack + 15) / 16;
ASSERT(__bss_end + __stack <= 0xFFFE, "MAXGAP.COM leaves too little room for its stack")
