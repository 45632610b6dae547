# MAXGAP.COM: its code checked, its size and the memory it asks of DOS held
# under ceilings (256 paragraphs are 4 KiB), and every end-to-end case in
# the DOS emulator, with the helpers of dos/build.cmake, built after the
# program in the same folder.
set(max_com_bytes 2048)
set(max_com_paragraphs 256)
set(dos ${CMAKE_BINARY_DIR}/dos)
if(dos_built)
  subbuild(dos-helpers dos helpers)
  add_dependencies(dos-helpers dos)
endif()
shell_test(dos.code NEEDS dos SH ${PROJECT_SOURCE_DIR}/dos/code.sh ${dos}/maxgap.elf)
shell_test(dos.size NEEDS dos SH ${PROJECT_SOURCE_DIR}/test/size.sh ${dos_path} ${max_com_bytes})
shell_test(dos.e2e NEEDS dos dosbox TIMEOUT 300 SH ${PROJECT_SOURCE_DIR}/dos/e2e.sh
  ${dos_path} ${dos}/SCREEN.COM ${data} ${casepairs})
shell_test(dos.memory NEEDS dos dosbox TIMEOUT 300 SH ${PROJECT_SOURCE_DIR}/dos/memory.sh
  ${dos} ${dos}/maxgap.elf ${data} ${max_com_paragraphs})
