#!/usr/bin/env bash
# Installs into a temporary prefix, moves the prefix, hides the source and build trees
# and plays level 1 from the installed program: it must need nothing but its own files.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/usr" >/dev/null
mv "$work/usr" "$work/moved"
game="$work/moved/bin/rollbound"
for f in bin/rollbound share/rollbound/content/Scenes share/rollbound/content/Solutions/map_1.json share/rollbound/generated/Audios \
         share/rollbound/generated/Fonts/DejaVuSans.ttf share/icons/hicolor/512x512/apps/rollbound.png \
         share/icons/hicolor/16x16/apps/rollbound.png share/applications/io.github.rollbound.rollbound.desktop \
         share/metainfo/io.github.rollbound.rollbound.metainfo.xml share/man/man6/rollbound.6; do
  [ -e "$work/moved/$f" ] || { echo "not installed: $f"; exit 1; }
done

run_hidden() {
  # A private mount namespace hides the trees from this run only; without one (no
  # privileges) a different working directory is the best the test can do.
  local script="cd /; $*"
  if unshare -m true 2>/dev/null; then
    unshare -m sh -c "mount -t tmpfs none '$source' && { [ -d '$build' ] && mount -t tmpfs none '$build' || true; } && $script"
  else
    echo "note: cannot hide the source tree here; running from / instead" >&2
    sh -c "$script"
  fi
}

validated=$(run_hidden "'$game' --validate")
case "$validated" in
  *"content OK: $work/moved/share/rollbound/content"*) ;;
  *) echo "the installed game did not read its own content: $validated"; exit 1 ;;
esac
report=$(run_hidden "SDL_AUDIODRIVER=dummy '$game' --headless --level 1 --replay '$work/moved/share/rollbound/content/Solutions/map_1.json'")
case "$report" in
  *'"won":true'*) ;;
  *) echo "level 1 did not end won from the installed game: $report"; exit 1 ;;
esac
echo "installed game OK"
