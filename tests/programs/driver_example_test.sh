#!/usr/bin/env bash
# Runs the first example of docs/driver.md in the tree, as a reader would, and fails if it leaves a file that git shows
# as new or changed.
#   driver_example_test.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
example=$(sed -n '/^```sh$/,/^```$/p' docs/driver.md | sed '1d;$d')
if ! before=$(git status --porcelain --untracked-files=all 2>/dev/null); then
    echo "Not a git clone: nothing to compare with."
    exit 0
fi
bash -c "$example" >/dev/null
after=$(git status --porcelain --untracked-files=all)
if [ "$before" != "$after" ]; then
    echo "The example of docs/driver.md left:"
    diff <(echo "$before") <(echo "$after") | sed -n 's/^> //p'
    exit 1
fi
