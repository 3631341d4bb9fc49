#!/usr/bin/env bash
# The bot plays the whole base game from a fresh data dir: every base level must be won in the order the
# level manager lists them, with no error line in the log. Prints each level's time; exits non-zero on a
# failure. Runs for minutes, so it is not part of `make test`.
#
# usage: scripts/autoplay-all.sh [BUILD_DIR]   (env: LEVELS, FRAMES per run, RUNS, SEED, KEEP=1)
# The game is run in stretches of FRAMES frames on the same data dir (the save carries the progress over)
# until LEVELS levels are won or RUNS stretches are spent; a level cut off by a stretch's end is played again.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
levels=${LEVELS:-23}
frames=${FRAMES:-18000}
runs=${RUNS:-12}
seed=${SEED:-1}
game=$build/app/jointblade
[ -x "$game" ] || { echo "autoplay-all: no game at $game (build it first)" >&2; exit 2; }

data=$(mktemp -d)
if [ "${KEEP:-0}" != 1 ]; then trap 'rm -rf "$data"' EXIT; fi
log=$data/log.txt

won_count() { grep -c "Autoplay: level [0-9]* (.*) won in " "$log" 2>/dev/null || true; }

for run in $(seq 1 "$runs"); do
    timeout 3600 "$game" --headless --autoplay --seed $((seed + run - 1)) --frames "$frames" \
        --data-dir "$data" > /dev/null || { echo "autoplay-all: run $run exited with $?" >&2; exit 1; }
    [ "$(won_count)" -ge "$levels" ] && break
done

# The base levels in their order: the tutorial, starting and repeating lists of the level manager.
mapfile -t order < <(awk '/"tutorialLevels"|"startingLevels"|"randomLevels"/ {take = 1; next}
                          /\]/ {take = 0} take && match($0, /levels\/[A-Za-z0-9_]+/) {
                              print substr($0, RSTART + 7, RLENGTH - 7) }' \
                         "$here/data/prefabs/services/LevelManager.json")

status=0
echo "Autoplay over $levels levels (data dir $data):"
n=0
while IFS= read -r line; do
    n=$((n + 1))
    [ "$n" -gt "$levels" ] && break
    number=$(sed -E 's/.*Autoplay: level ([0-9]+) \((.*)\) won in ([0-9.]+) s.*/\1/' <<<"$line")
    name=$(sed -E 's/.*Autoplay: level ([0-9]+) \((.*)\) won in ([0-9.]+) s.*/\2/' <<<"$line")
    seconds=$(sed -E 's/.*Autoplay: level ([0-9]+) \((.*)\) won in ([0-9.]+) s.*/\3/' <<<"$line")
    want=""
    if [ "${#order[@]}" -gt 0 ]; then want=${order[$(( (n - 1) < ${#order[@]} ? n - 1 : ${#order[@]} - 1 ))]}; fi
    losses=$(grep -c "Autoplay: level $n ($name) lost after" "$log" || true)
    printf '  %2d  %-14s %7s s%s\n' "$n" "$name" "$seconds" "$([ "$losses" -gt 0 ] && echo "  ($losses lost first)")"
    if [ "$number" != "$n" ] || { [ "$n" -le "${#order[@]}" ] && [ "$name" != "$want" ]; }; then
        echo "autoplay-all: win $n was level $number ($name), expected level $n (${want:-?})" >&2
        status=1
    fi
done < <(grep "Autoplay: level [0-9]* (.*) won in " "$log")

if [ "$n" -lt "$levels" ]; then
    echo "autoplay-all: only $n of $levels levels won" >&2
    grep "Autoplay: .* lost after" "$log" | tail -5 >&2 || true
    status=1
fi
if grep -q " ERROR " "$log"; then
    echo "autoplay-all: error lines in the log:" >&2
    grep " ERROR " "$log" | head -10 >&2
    status=1
fi
grep "Autoplay: summary: " "$log" || true
[ "$status" = 0 ] && echo "autoplay-all: all $levels levels won in order"
exit "$status"
