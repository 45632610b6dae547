# Sourced by the tests in the DOS emulator: session DIR runs DIR/TEST.BAT in
# dosbox, headless, with DIR as drive C:, and ends when the batch file does.
session() {
    cat >"$1/dosbox.conf" <<CONF
[sdl]
fullscreen=false
[cpu]
cycles=max
[mixer]
nosound=true
[midi]
mpu401=none
mididevice=none
[autoexec]
mount c "$1"
c:
CALL TEST.BAT
exit
CONF
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 120 dosbox -conf "$1/dosbox.conf" \
        >"$1/log" 2>&1 </dev/null || {
        echo "the emulator failed or timed out:"
        cat "$1/log"
        exit 1
    }
}

# status NAME: batch lines that write NAME.ST, with one line for each
# ERRORLEVEL that the last program's status reaches; errorlevel NAME.ST
# reads it back.
status() {
    printf 'IF ERRORLEVEL %s ECHO %s>> %s.ST\r\n' 1 1 "$1" 2 2 "$1" 3 3 "$1"
}
errorlevel() {
    if [ -s "$1" ]; then tail -n 1 "$1" | tr -d '\r '; else echo 0; fi
}
