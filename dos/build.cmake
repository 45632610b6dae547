# MAXGAP.COM from the linked program, and the tests' helpers in the emulator:
# SCREEN.COM reads the console, LEAVE.COM leaves little memory free,
# BLOCKS.COM tells how little.
target_link_options(maxgap PRIVATE -T ${PROJECT_SOURCE_DIR}/dos/com.ld)
set_target_properties(maxgap PROPERTIES OUTPUT_NAME maxgap.elf
  LINK_DEPENDS ${PROJECT_SOURCE_DIR}/dos/com.ld)
add_custom_command(OUTPUT MAXGAP.COM COMMAND ${CMAKE_OBJCOPY} -O binary maxgap.elf MAXGAP.COM
  DEPENDS maxgap)
set(coms MAXGAP.COM)
foreach(helper screen leave blocks)
  string(TOUPPER ${helper} name)
  add_executable(${helper} dos/${helper}.S)
  target_link_options(${helper} PRIVATE -Wl,-Ttext=0x100 -Wl,-e,_start)
  add_custom_command(OUTPUT ${name}.COM COMMAND ${CMAKE_OBJCOPY} -O binary $<TARGET_FILE:${helper}> ${name}.COM
    DEPENDS ${helper})
  list(APPEND coms ${name}.COM)
endforeach()
add_custom_target(com ALL DEPENDS ${coms})
