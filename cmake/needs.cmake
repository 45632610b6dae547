# What the build's parts need to be made or run, and why they are not when
# something is missing: the tables of test/, the package of each command
# that a test or make dist needs (test/packages), the needs that are no
# command, and needs(), which the tests, make dist and the package ask.

# table(FILE VAR): the rows of a test table, each a list of its words, joined
# by |; lines that begin with # and what follows a # on a line are comments.
# The configure runs again when the file changes.
function(table file var)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines REGEX "^[^#]")
  set(rows)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(REGEX MATCHALL "[^ ]+" words "${line}")
    list(JOIN words "|" row)
    list(APPEND rows "${row}")
  endforeach()
  set(${var} ${rows} PARENT_SCOPE)
endfunction()

# The package of each command of test/packages, for the message of a skip.
table(${PROJECT_SOURCE_DIR}/test/packages packages)
foreach(row IN LISTS packages)
  string(REPLACE "|" ";" f "${row}")
  list(GET f 0 package)
  list(GET f 2 command)
  set(package_of_${command} ${package})
endforeach()

# What a test may need besides commands, each a name W whose W_missing is
# empty when it is there, else says why a test that needs it is skipped: each
# flavour's program (cmake/flavours.cmake), what make dist makes
# (cmake/dist.cmake), the package (cmake/package.cmake), and, here, the static
# program, a build that runs on this machine, root, a clone, a tree that is
# not a Debian package's, and an optimised build for this machine's
# processor. The words are the variables so named, wherever they are
# defined.
set(static_missing "")
if(NOT TARGET maxgap-static)
  set(static_missing "no static program under the sanitizers")
endif()
set(native_missing "")
if(CMAKE_CROSSCOMPILING)
  set(native_missing "only in the build for the machine it runs on")
endif()
# What only root may do: install into /, and mount a read-only or a full
# folder over a prefix, in a mount namespace of its own.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND unshare -m true RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
set(root_missing "")
if(NOT uid STREQUAL 0)
  set(root_missing "only as root")
elseif(NOT status EQUAL 0)
  set(root_missing "only where root may make a mount namespace (unshare -m)")
endif()
# A clone of the repository, .git at the top of the tree, that holds the
# previous release's commit.
execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} cat-file -e "${MAXGAP_PREVIOUS_RELEASE}^{commit}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
set(clone_missing "")
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
  set(clone_missing "only in a clone of the repository (.git at the top of the tree)")
elseif(NOT status EQUAL 0)
  set(clone_missing "only in a clone that holds the previous release, ${MAXGAP_PREVIOUS_RELEASE}")
endif()
# A tree with a debian/ of its own is a Debian package's build: the test
# that writes a debian/ of its own and builds the package would build it
# again inside itself.
set(upstream_missing "")
if(EXISTS ${PROJECT_SOURCE_DIR}/debian)
  set(upstream_missing "a Debian package's build (debian/ is there) packages nothing itself")
endif()
set(optimised_missing "")
if(CMAKE_CROSSCOMPILING OR NOT CMAKE_BUILD_TYPE STREQUAL Release OR sanitized)
  set(optimised_missing "counted only in the optimised build for this machine")
endif()

# needs(WHY FOR WORD...): what FOR needs, each WORD one of the names above or
# a command of test/packages. WHY is empty when all is there, else says what
# is missing, each reason as it stands, the packages of the missing commands
# named at its end, "(Debian: PACKAGE...)", as every reason that a
# package would take away names it. Any other word stops the configure: a
# test must not be skipped for want of a word misspelt. A command in the
# list MAXGAP_HIDE is taken as missing, as if its package were removed: the
# test of the README's table of what each missing tool skips
# (test/missing.sh) configures a build so.
function(needs why_var for)
  set(why "")
  set(said)
  set(packages)
  foreach(w IN LISTS ARGN)
    set(missing "")
    if(DEFINED ${w}_missing)
      set(missing "${${w}_missing}")
    elseif(DEFINED package_of_${w})
      # Found by an earlier configure and gone since (its package removed):
      # looked for again.
      string(MAKE_C_IDENTIFIER "have_${w}" found)
      if(${found} AND NOT EXISTS "${${found}}")
        unset(${found} CACHE)
      endif()
      find_program(${found} ${w})
      if(NOT ${found} OR w IN_LIST MAXGAP_HIDE)
        set(missing "no ${w}")
        list(APPEND packages ${package_of_${w}})
      endif()
    else()
      get_cmake_property(words VARIABLES)
      list(FILTER words INCLUDE REGEX "_missing$")
      list(TRANSFORM words REPLACE "_missing$" "")
      list(JOIN words ", " words)
      message(FATAL_ERROR "${for} needs '${w}', which is neither a command of test/packages "
        "nor one of ${words}")
    endif()
    # A reason that another word gave already, as a part of its own (the
    # package's, with a command it needs), is said once: the parts said are
    # each reason's, split at its commas, without its packages.
    string(REPLACE ";" "\\;" part "${missing}")
    if(NOT missing STREQUAL "" AND NOT part IN_LIST said)
      if(NOT why STREQUAL "")
        string(APPEND why ", ")
      endif()
      string(APPEND why "${missing}")
      string(REGEX REPLACE " [(]Debian: [^)]*[)]$" "" parts "${part}")
      string(REPLACE ", " ";" parts "${parts}")
      list(APPEND said ${parts})
    elseif(NOT missing STREQUAL "" AND DEFINED package_of_${w})
      list(POP_BACK packages)
    endif()
  endforeach()
  if(packages)
    list(REMOVE_DUPLICATES packages)
    list(JOIN packages " " p)
    string(APPEND why " (Debian: ${p})")
  endif()
  set(${why_var} "${why}" PARENT_SCOPE)
endfunction()
