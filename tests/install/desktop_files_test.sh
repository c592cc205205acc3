#!/usr/bin/env bash
# The desktop entry, the AppStream file and the man page pass their validators without a
# single remark, and the man page describes every option --help lists.
set -euo pipefail
source=$(realpath "$1")
game=$2
desktop="$source/desktop"
status=0

expect_silent() {
  local out
  out=$("$@" 2>&1) || { echo "$* failed:"; echo "$out"; status=1; return; }
  if [ -n "$(printf '%s\n' "$out" | grep -v '^$' | grep -v 'Validation was successful\.$')" ]; then
    echo "$* reported:"; echo "$out"; status=1
  fi
}
expect_silent desktop-file-validate "$desktop/io.github.rollbound.rollbound.desktop"
expect_silent appstreamcli validate --no-net --pedantic "$desktop/io.github.rollbound.rollbound.metainfo.xml"
expect_silent mandoc -T lint -W all "$desktop/rollbound.6"

man=$(mandoc -T utf8 "$desktop/rollbound.6" | sed 's/.\x08//g')
for flag in $("$game" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
  grep -qE -- "(^|[^a-z-])$flag([^a-z-]|\$)" <<<"$man" || { echo "the man page does not list $flag"; status=1; }
done
exit $status
