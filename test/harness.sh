# The harness that every end-to-end script sources: one way to run the built
# program, one way to compare what it did with what it should have done.
#
#   run BIN ARGS...       runs a built program, through $MAXGAP_RUN when the
#                         tests run under an emulator (a cross build)
#   expect NAME GOT WANT STATUS WANTSTATUS [ERR]
#                         GOT must hold exactly the bytes of WANT, STATUS must
#                         be WANTSTATUS and ERR, when given, must be empty; on
#                         a mismatch both sides are dumped in hexadecimal
#   wantcalls FILE...     each file's bytes on a line of their own, as strace
#                         shows a write call's (-xx): the calls a test expects
#   verdict               the count of failures, and the script's own status
#
# $tmp is a scratch folder of the script's own, removed when it ends.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fails=0

run() {
    ${MAXGAP_RUN:-} "$@"
}

# dump LABEL FILE: the bytes of FILE, sixteen a line, with their characters.
dump() {
    echo "$1 ($(wc -c <"$2") bytes):"
    od -A d -t x1z -v "$2" | head -n 16
}

expect() {
    if ! cmp -s "$2" "$3"; then
        echo "FAIL $1: output differs"
        dump expected "$3"
        dump got "$2"
        fails=$((fails + 1))
    fi
    if [ "$4" != "$5" ]; then
        echo "FAIL $1: status $4, expected $5"
        fails=$((fails + 1))
    fi
    if [ -n "${6:-}" ] && [ -s "$6" ]; then
        echo "FAIL $1: wrote to standard error"
        dump stderr "$6"
        fails=$((fails + 1))
    fi
}

wantcalls() {
    for f; do od -An -v -t x1 "$f" | tr -d ' \n' | sed 's/../\\x&/g'; echo; done
}

verdict() {
    [ "$fails" -eq 0 ] && return 0
    echo "$fails failed"
    exit 1
}
