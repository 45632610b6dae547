# Builds maxgap.exe, a Windows console program for x86-64, with Debian's
# mingw-w64 cross compiler. It has its own start-up (windows/start.cpp), no C
# runtime and no C++ library, and imports only kernel32.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(MAXGAP_PLATFORM windows)
set(MAXGAP_START windows/start.cpp runtime/mem.cpp)

# No unwind tables, stack protector or guarded statics, which would want a
# run-time library.
set(CMAKE_CXX_FLAGS_INIT "-ffreestanding -fno-exceptions -fno-rtti -fno-asynchronous-unwind-tables \
-fno-stack-protector -fno-threadsafe-statics")
# The image carries no time of its own, so that a build can be reproduced.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib -Wl,--entry=start -Wl,--subsystem,console -s \
-Wl,--no-insert-timestamp")
set(CMAKE_CXX_STANDARD_LIBRARIES "-lkernel32")
