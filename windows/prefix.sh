# Sourced by the tests under wine: a wine prefix of the script's own in
# $tmp/prefix, made once and finished, with wine's own messages off and
# neither Mono nor Gecko (making the prefix would offer to fetch them); and
# $wine, the one way to launch a program there, under a time limit, since a
# hung wine server would hold the test for ever.
wine="timeout 60 wine"
export WINEPREFIX="$tmp/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
timeout 300 wineboot -i >"$tmp/boot.log" 2>&1 || { echo "wine would not start:"; cat "$tmp/boot.log"; exit 1; }
# The prefix is finished only when wine's server is done with it.
timeout 300 wineserver -w
