#!/usr/bin/env bash
# Every program and script answers --help with what it does and exit status 0, without a display to open a window on,
# and refuses an option that it does not know by naming it.
#   answers_test.sh BIN_FOLDER SOURCE_FOLDER
set -uo pipefail
bin=$1
source=$2

programs=()
for program in "$bin"/*; do
    # The test programs take GoogleTest's flags, and a module is no program.
    [[ -x $program && ! -d $program && $program != *_tests && $program != *.so ]] && programs+=("$program")
done
programs+=("$source/play" "$source/test" "$source/bench/run" "$source"/scripts/*)

faults=0
fault() { echo "$1"; faults=$((faults + 1)); }
for program in "${programs[@]}"; do
    [ -x "$program" ] || continue
    name=${program#"$source"/}
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$program" --help 2>&1 </dev/null)
    status=$?
    [ $status -eq 0 ] || fault "$name --help: exit status $status"
    grep -qi 'usage' <<<"$help" || fault "$name --help says no usage: ${help:0:200}"

    refusal=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$program" --no-such-flag 2>&1 </dev/null)
    status=$?
    [ $status -ne 0 ] || fault "$name --no-such-flag: exit status 0"
    grep -qF -- '--no-such-flag' <<<"$refusal" || fault "$name --no-such-flag does not name it: ${refusal:0:200}"
done
echo "${#programs[@]} programs, $faults faults"
[ $faults -eq 0 ]
