#!/usr/bin/env bash
# A bug report written with F8 in a window run, whose frames last as long as they take,
# plays back headless to exactly where the player was (--reproduce fails otherwise).
set -euo pipefail
game=$1
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "no $tool here: skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/play.sh" <<'PLAY'
#!/usr/bin/env bash
set -u
game=$1 data=$2
# The test environment asks SDL for no video; this run needs the X display.
unset SDL_VIDEODRIVER
"$game" --level 1 --frames 600 --nosound --window --data-dir "$data" &
pid=$!
win=$(timeout 60 xdotool search --sync --onlyvisible --name rollbound | head -1)
sleep 1
xdotool keydown --window "$win" Right
sleep 1.5
xdotool key --window "$win" space
sleep 1
xdotool key --window "$win" F8
sleep 0.3
xdotool keyup --window "$win" Right
# The window run's own exit status is not the point here (system libraries leak under ASan).
wait "$pid" || true
PLAY
chmod +x "$work/play.sh"
timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" "$work/play.sh" "$game" "$work/data" >"$work/window.log" 2>&1 || true

reports=("$work"/data/bug-reports/*)
[ ${#reports[@]} -eq 1 ] && [ -f "${reports[0]}/report.json" ] || {
  echo "expected one bug report, got: ${reports[*]}"; tail -20 "$work/window.log"; exit 1; }
report=${reports[0]}
[ -f "$report/screenshot.png" ] || { echo "the window run's report has no screenshot"; exit 1; }
grep -q '"jump", true' "$report/input.json" || { echo "the jump is not in the recording"; cat "$report/input.json"; exit 1; }
out=$("$game" --reproduce "$report" 2>&1) || { echo "the report does not reproduce:"; echo "$out"; exit 1; }
grep -q "ends at level 1, frame" <<<"$out" || { echo "no end state printed:"; echo "$out"; exit 1; }
echo "$out" | grep '^reproduce:'
