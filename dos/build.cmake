# MAXGAP.COM from the linked program; and, for the tests alone (the target
# helpers, which dos/tests.cmake builds), the helpers they run in the
# emulator: SCREEN.COM reads the console, LEAVE.COM leaves little memory
# free, BLOCKS.COM tells how little.
target_link_options(maxgap PRIVATE -T ${PROJECT_SOURCE_DIR}/dos/com.ld)
set_target_properties(maxgap PROPERTIES OUTPUT_NAME maxgap.elf
  LINK_DEPENDS ${PROJECT_SOURCE_DIR}/dos/com.ld)
add_custom_command(OUTPUT MAXGAP.COM COMMAND ${CMAKE_OBJCOPY} -O binary maxgap.elf MAXGAP.COM
  DEPENDS maxgap VERBATIM)
add_custom_target(com ALL DEPENDS MAXGAP.COM)
set(helpers)
foreach(helper screen leave blocks)
  string(TOUPPER ${helper} name)
  add_executable(${helper} EXCLUDE_FROM_ALL dos/${helper}.S)
  target_link_options(${helper} PRIVATE -Wl,-Ttext=0x100 -Wl,-e,_start)
  add_custom_command(OUTPUT ${name}.COM COMMAND ${CMAKE_OBJCOPY} -O binary $<TARGET_FILE:${helper}> ${name}.COM
    DEPENDS ${helper} VERBATIM)
  list(APPEND helpers ${name}.COM)
endforeach()
add_custom_target(helpers DEPENDS ${helpers})
