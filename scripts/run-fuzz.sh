#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for the given seconds each:
#   bash scripts/run-fuzz.sh build/fuzz 60
# Each target keeps its corpus in BUILD/corpus/<target>, seeded from fuzz/seeds/<target> (and, for the prefab
# loader, from the JSON files of data/). Crashes and their inputs land in BUILD/crashes/<target>.
# Exits non-zero when any target finds a crash. MAX_LEN overrides the largest input (default 65536 bytes).
set -euo pipefail

build="${1:-build/fuzz}"
seconds="${2:-60}"
max_len="${MAX_LEN:-65536}"
root="$(cd "$(dirname "$0")/.." && pwd)"

shopt -s nullglob
targets=()
for bin in "$build"/fuzz/*; do
  if [[ -f "$bin" && -x "$bin" ]]; then targets+=("$bin"); fi
done
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "run-fuzz: no fuzz targets under $build/fuzz (build with: cmake --preset fuzz && cmake --build $build)" >&2
  exit 1
fi

failed=0
for bin in "${targets[@]}"; do
  name="$(basename "$bin")"
  corpus="$build/corpus/$name"
  crashes="$build/crashes/$name"
  mkdir -p "$corpus" "$crashes"
  if [[ -d "$root/fuzz/seeds/$name" ]]; then cp -n "$root/fuzz/seeds/$name"/* "$corpus"/ 2>/dev/null || true; fi
  if [[ "$name" == prefab_loader_fuzz ]]; then
    while IFS= read -r -d '' f; do
      cp -n "$root/$f" "$corpus/data_$(echo "$f" | tr '/' '_')" 2>/dev/null || true
    done < <(cd "$root" && find data -name '*.json' -size -64k -print0)
  fi
  echo "== $name: ${seconds}s, corpus $corpus"
  if ! ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}" \
      "$bin" "$corpus" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$crashes/" -print_final_stats=1 2>"$build/$name.log"; then
    echo "run-fuzz: $name failed; see $build/$name.log and $crashes" >&2
    tail -n 40 "$build/$name.log" >&2
    failed=1
  else
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)" "$build/$name.log" || true
  fi
done
exit "$failed"
