#!/bin/sh
# Makes sure the Debian packages of test/packages in the groups named (check,
# ci) are installed. As root it installs those that are missing with apt-get,
# waiting for another apt that holds dpkg's lock;
# as another user it says in one line how to install them, and fails only
# when GoogleTest, without which no unit test builds, is among them. On a
# system without dpkg it does nothing.
#   setup.sh GROUP...
set -u
command -v dpkg-query >/dev/null || exit 0
list=$(dirname "$0")/packages
missing=
for group; do
    for p in $(awk -v g="$group" '!/^#/ && $2 == g { print $1 }' "$list"); do
        # Installed, its triggers run or still pending (another apt may be
        # running them).
        case $(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null) in
        installed | triggers-pending | triggers-awaited) ;;
        *) missing="$missing $p" ;;
        esac
    done
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
    echo "installing the packages that test/packages lists for $*:$missing"
    apt-get update -q >/dev/null &&
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 $missing >/dev/null ||
        { echo "apt-get could not install:$missing"; exit 1; }
    exit 0
fi
case " $missing " in
*" libgtest-dev "*)
    echo "missing for the tests (as root: apt-get install$missing); without GoogleTest no unit test builds, so make check stops here"
    exit 1
    ;;
esac
echo "missing for the tests (as root: apt-get install$missing); the tests that need them are skipped"
