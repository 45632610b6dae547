# Sourced by the tests under wine: a wine prefix of the script's own in
# $tmp/prefix, made once and finished, with wine's own messages off and
# neither Mono nor Gecko (making the prefix would offer to fetch them); and
# $wine, the one way to launch a program there, under a time limit, since a
# hung wine server would hold the test for ever. Wine runs from the
# script's own folder: it refuses a working folder whose path holds a *,
# as the build folder's may.
cd "$tmp" || exit 1
wine="timeout 60 wine"
export WINEPREFIX="$tmp/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine keeps its server's folder (wine-XXXXXX) in TMPDIR: the script's own,
# so that it goes with the script.
mkdir "$tmp/wine"
export TMPDIR="$tmp/wine"
timeout 300 wineboot -i >"$tmp/boot.log" 2>&1 || { echo "wine would not start:"; cat "$tmp/boot.log"; exit 1; }
# The prefix is finished only when wine's server is done with it.
timeout 300 wineserver -w
# Then one server for every launch of the script, kept running, so that no
# launch starts one, or meets one that the launch before it left shutting
# down: the likeliest cause of the console case's one failure on a loaded
# machine (no output, status 1), which 25 runs of it alone did not repeat.
# It stops when the script ends.
timeout 60 wineserver -p
trap 'wineserver -k 2>/dev/null; rm -rf "$tmp"' EXIT
