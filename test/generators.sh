#!/bin/sh
# The build by each of the generators that users pick, the Makefiles and
# Ninja, through the Makefile's targets as users type them
# (CMAKE_GENERATOR=Ninja make install), with this build's compiler, type,
# flags and flavours: each in turn in the same folder, so that no path in
# a program tells them apart, installs the same bytes; and the same make
# again, with the build configured, compiles and links nothing (but for
# Ninja in some folders, below).
#   generators.sh SOURCE BUILD CMAKE_FLAGS
#   (BUILD: this build, whose cache gives the compiler, type and flags;
#   CMAKE_FLAGS: its flavours)
set -u
src=$1 flags=$3
. "$(dirname "$0")/harness.sh"
cxx=$(cached CMAKE_CXX_COMPILER "$2") type=$(cached CMAKE_BUILD_TYPE "$2")
cxxflags=$(cached CMAKE_CXX_FLAGS "$2") ldflags=$(cached CMAKE_EXE_LINKER_FLAGS "$2")
b=$tmp/build p=$tmp/prefix
# make_by GENERATOR ARGS...: make install by GENERATOR, as the user types
# it, with no packager's flags but this build's.
make_by() {
    g=$1
    shift
    (cd "$src" && $typed env -u CPPFLAGS -u CFLAGS \
        CMAKE_GENERATOR="$g" CXX="$cxx" CMAKE_BUILD_TYPE="$type" CXXFLAGS="$cxxflags" LDFLAGS="$ldflags" \
        timeout 600 make install BUILD="$b" PREFIX="$p" "$@") </dev/null >"$tmp/log" 2>&1 && return 0
    echo "FAIL $g: make install $*:"
    sed 's/^/  | /' "$tmp/log"
    fails=$((fails + 1))
    return 1
}
# Ninja (1.11) splits a header's path in the compiler's list of them at a
# ', &, *, ? or ^, takes the pieces for files that are not there, and so
# builds everything again at every build in a folder whose path holds one,
# to the same bytes: there its second make is only said to build again.
again=fails
case $src$b in *[\'\&*?^]*) again=said ;; esac
for g in "Unix Makefiles" Ninja; do
    rm -rf "$b" "$p"
    make_by "$g" CMAKE_FLAGS="$flags" && make_by "$g" || continue
    if grep -qE '(Building|Linking) ' "$tmp/log"; then
        if [ "$g" = Ninja ] && [ $again = said ]; then
            echo "Ninja built again, in a folder whose path holds a ', &, *, ? or ^"
        else
            grep -E '(Building|Linking) ' "$tmp/log"
            echo "FAIL $g: built again (above)"
            fails=$((fails + 1))
        fi
    fi
    image "$p" >"$tmp/image-$g"
done
[ ! -f "$tmp/image-Ninja" ] || [ ! -f "$tmp/image-Unix Makefiles" ] ||
    sametree "what Ninja's build installs, against the Makefiles'" "$tmp/image-Ninja" "$tmp/image-Unix Makefiles"
verdict
