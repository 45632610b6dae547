# What a build on a POSIX host makes besides the program: the programs of the
# other flavours beside it (cmake/flavours.cmake), installation and the
# Debian package (cmake/install.cmake), the archives for Windows and DOS
# (cmake/dist.cmake), and the tests (cmake/tests.cmake).

# The program needs nothing of the C++ library at run time.
target_link_options(maxgap PRIVATE -Wl,--as-needed)

include(cmake/flavours.cmake)
include(cmake/install.cmake)
include(cmake/dist.cmake)

option(BUILD_TESTING "Build the tests" ON)
if(BUILD_TESTING)
  include(cmake/tests.cmake)
endif()
