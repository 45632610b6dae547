# What a build on a POSIX host makes besides the program: the program again,
# linked statically, for the Linux archives; the programs of the other
# flavours beside it (cmake/flavours.cmake), the dated texts
# (cmake/texts.cmake), installation and the Debian package
# (cmake/install.cmake), the archives of make dist (cmake/dist.cmake),
# and the tests (cmake/tests.cmake).

# maxgap-static: the program linked statically and stripped, so that it runs
# on any Linux of its machine, whatever its C library. The sanitizers'
# run-time libraries do not link statically: no such program under them.
# The machine is named as the GNU toolchain names it (x86_64, powerpc64le),
# as such archives are, and as cmake/machines/ names the others.
set(linux_machine ${CMAKE_SYSTEM_PROCESSOR})
if(linux_machine STREQUAL ppc64le)
  set(linux_machine powerpc64le)
endif()
set(sanitized OFF)
if(CMAKE_CXX_FLAGS MATCHES "sanitize")
  set(sanitized ON)
endif()
set(hardened maxgap)
if(CMAKE_SYSTEM_NAME STREQUAL Linux AND NOT sanitized)
  program(maxgap-static)
  list(APPEND hardened maxgap-static)
  # A static PIE where the C library has its start-up (rcrt1.o; on which
  # machines Debian's has it, the README says), else static at a fixed
  # address.
  include(CheckLinkerFlag)
  check_linker_flag(CXX -static-pie static_pie)
  if(static_pie)
    set_target_properties(maxgap-static PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_link_options(maxgap-static PRIVATE -static-pie -s)
  else()
    target_link_options(maxgap-static PRIVATE -static -s)
  endif()
endif()

# The program, and the static one, need nothing of the C++ library at run
# time. Both carry Debian's hardening, with the PIE and the read-only
# relocations that the compiler gives them: a canary where a function keeps
# an array on the stack, and every symbol bound at start-up. Neither costs
# an instruction a byte on the benchmark's decimal input (callgrind, GCC 12:
# the program 11.33 before and after, 2026-12-25; the static one 11.09 and
# 11.11, 2027-01-02); the binding costs some 3,200 instructions at
# start-up, 137,766 against /bin/true's 133,980, within make bench's bound
# of 1.05 times (2026-12-25).
# In a build that links the core as a library (MAXGAP_ONE_UNIT off), the
# library is compiled so too: every object of the programs carries the
# canary (test/hardened.sh).
foreach(t IN LISTS hardened)
  target_compile_options(${t} PRIVATE -fstack-protector-strong)
  target_link_options(${t} PRIVATE -Wl,-z,relro,-z,now)
endforeach()
if(NOT MAXGAP_ONE_UNIT)
  target_compile_options(core-${MAXGAP_LANE} PRIVATE -fstack-protector-strong)
endif()
target_link_options(maxgap PRIVATE -Wl,--as-needed)

# The reasons, each in a file of its own, since a reason is data, whatever it
# holds: the build's folder why holds them all, made anew at each configure
# (and the homes of older builds' taken away): why/make/TARGET, why make
# dos, make windows, make package or make dist cannot make it, with which
# make stops in one line; why/dist/N, what make dist leaves out, and why
# (cmake/dist.cmake); why/test/NAME, why a test is skipped
# (cmake/tests.cmake).
file(REMOVE_RECURSE ${CMAKE_BINARY_DIR}/why ${CMAKE_BINARY_DIR}/skips ${CMAKE_BINARY_DIR}/left-out)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/why/make ${CMAKE_BINARY_DIR}/why/dist ${CMAKE_BINARY_DIR}/why/test)

include(cmake/needs.cmake)
include(cmake/flavours.cmake)
include(cmake/texts.cmake)
include(cmake/install.cmake)
include(cmake/dist.cmake)

# For the Makefile and the scripts: the file built, a line for each flavour
# built, its name; and why/make/TARGET for each target of make that this
# build cannot make.
set(built "")
foreach(f IN LISTS flavours)
  if(${f}_built)
    string(APPEND built "${f}\n")
  else()
    file(WRITE ${CMAKE_BINARY_DIR}/why/make/${f} "${${f}_missing}\n")
  endif()
endforeach()
if(package_missing)
  file(WRITE ${CMAKE_BINARY_DIR}/why/make/package "no package: ${package_missing}\n")
endif()
if(dist_why)
  file(WRITE ${CMAKE_BINARY_DIR}/why/make/dist "make dist: ${dist_why}\n")
endif()
file(WRITE ${CMAKE_BINARY_DIR}/built "${built}")

option(BUILD_TESTING "Build the tests" ON)
if(BUILD_TESTING)
  include(cmake/tests.cmake)
endif()
