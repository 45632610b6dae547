# maxgap.exe: its size under a ceiling, and under wine every case, random
# inputs against this build, the Windows devices and the write pattern, one
# launch of wine at a time.
set(max_exe_bytes 16384)
set(wine wine /usr/lib/wine/wine64)
shell_test(windows.size NEEDS windows SH ${PROJECT_SOURCE_DIR}/test/size.sh ${windows_path}
  ${max_exe_bytes})
shell_test(windows.e2e SERIAL NEEDS windows ${wine} python3 strace script TIMEOUT 600
  SH ${PROJECT_SOURCE_DIR}/windows/e2e.sh ${windows_path} $<TARGET_FILE:maxgap> ${data} ${casepairs})
