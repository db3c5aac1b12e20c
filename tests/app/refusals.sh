#!/bin/sh
# What the game must refuse on its command line or in a script: each case ends with its
# exit code and a message naming what is wrong, and no frame of the script is played.
# Usage: refusals.sh BOLEIA WORK_FOLDER
boleia="$1"
work="$2"
rm -rf "$work" && mkdir -p "$work/data" || exit 1
failed=0

# refuse CODE MESSAGE ARGS...: boleia ARGS must exit with CODE, saying MESSAGE, printing nothing.
refuse() {
    code="$1"
    message="$2"
    shift 2
    "$boleia" --headless --data-dir "$work/data" "$@" >"$work/out" 2>"$work/err"
    got=$?
    if [ "$got" != "$code" ] || ! grep -qF -- "$message" "$work/err" || [ -s "$work/out" ]; then
        echo "boleia $*: exit $got (want $code), said:" && cat "$work/err" "$work/out"
        echo "wanted: $message"
        failed=1
    fi
}

printf 'state\nexpect money != Frente\n' >"$work/bare.txt"
printf 'state\nwait nan\n' >"$work/nan.txt"
printf 'state\nframes inf\n' >"$work/inf.txt"
printf 'state\nscene Mneu\n' >"$work/scene.txt"

refuse 2 "script $work is a folder, not a file" --script "$work"
refuse 2 "script /dev/zero is larger than 1 MiB" --script /dev/zero
refuse 2 "--seconds takes a number of seconds, not 'nan'" --seconds nan
refuse 2 "--seconds takes a number of seconds, not 'inf'" --seconds inf
refuse 1 "$work/bare.txt:2: expect: Frente is not a value (text goes in double quotes)" --script "$work/bare.txt"
refuse 1 "$work/nan.txt:2: wait takes a number of seconds" --script "$work/nan.txt"
refuse 1 "$work/inf.txt:2: frames takes a whole number of frames" --script "$work/inf.txt"
refuse 1 "$work/scene.txt:2: scene takes Menu or Principal, not Mneu" --script "$work/scene.txt"
exit $failed
