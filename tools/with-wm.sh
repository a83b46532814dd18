#!/usr/bin/env bash
# Runs a command on the current X display with the openbox window manager
# started on it, so stacking, focus and menus behave as on a desktop.
set -u
ready=$(mktemp -u "${TMPDIR:-/tmp}/turnora-wm.XXXXXX")
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
  [ -e "$ready" ] && break
  sleep 0.1
done
rm -f "$ready"
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
