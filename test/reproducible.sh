#!/bin/sh
# make package twice, from two clones of the repository made at different
# times, in different folders: the two packages must be the same bytes.
#   reproducible.sh REPOSITORY
set -u
repo=$1
. "$(dirname "$0")/harness.sh"
for k in 1 2; do
    git clone -q "$repo" "$tmp/clone$k"
    (cd "$tmp/clone$k" && make package >"$tmp/log$k" 2>&1) || { cat "$tmp/log$k"; exit 1; }
    cp "$tmp/clone$k"/build/maxgap_*.deb "$tmp/$k.deb"
    sleep 2
done
if ! cmp "$tmp/1.deb" "$tmp/2.deb"; then
    echo "FAIL: the two packages differ"
    for k in 1 2; do
        mkdir "$tmp/x$k"
        (cd "$tmp/x$k" && ar x "../$k.deb" && ar tv "../$k.deb" && tar tvf data.tar.*)
    done
    fails=1
fi
echo "$(basename "$tmp"/clone1/build/maxgap_*.deb): $(wc -c <"$tmp/1.deb") bytes, twice the same"
verdict
