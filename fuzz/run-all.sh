#!/usr/bin/env bash
# Runs every libFuzzer target of BUILD_DIR for SECONDS seconds each, under AddressSanitizer
# and UndefinedBehaviorSanitizer, on a corpus seeded at run time with fixtures made by the
# tests' writers and copies of the real game files (the real data itself is never written).
# Crash inputs are kept in BUILD_DIR/fuzz/artifacts/TARGET/. Exit status 1 when a target failed.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: fuzz/run-all.sh BUILD_DIR SECONDS" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
realdata=${IGNITE_REALDATA_DIR:-$here/../../shared/realdata}

targets=("$build"/fuzz/fuzz_*)
if [[ ! -x "${targets[0]}" ]]; then
  echo "run-all.sh: no fuzz targets in $build/fuzz (build the fuzz_targets target first)" >&2
  exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/ignite-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$build/fuzz/make_fuzz_seeds" "$work/seeds"
if [[ -d "$realdata" ]]; then
  while IFS= read -r -d '' f; do cp "$f" "$work/seeds/pak/real_$(basename "$f")"; done \
    < <(find "$realdata" -type f -iname '*.pak' -print0)
  while IFS= read -r -d '' f; do cp "$f" "$work/seeds/map/real_$(basename "$f")"; done \
    < <(find "$realdata" -type f -iname '*.bsp' -print0)
  while IFS= read -r -d '' f; do cp "$f" "$work/seeds/sav/real_$(basename "$f")"; done \
    < <(find "$realdata" -type f -iname '*.sav' -print0)
else
  echo "run-all.sh: no real data at $realdata; seeding with made fixtures only" >&2
fi

# Which seeds each target starts from.
seeds_for() {
  case "$1" in
    fuzz_pak_*) echo pak ;;
    fuzz_saved_*) echo sav ;;
    *) echo map ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus="$work/corpus/$name"
  artifacts="$build/fuzz/artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  cp "$work/seeds/$(seeds_for "$name")"/* "$corpus/"
  echo "== $name: $seconds s, $(ls "$corpus" | wc -l) seeds"
  # Inputs up to 128 KB; any single allocation of 8 MB or more is a failure: no reader may
  # allocate more than its input holds.
  if "$target" "$corpus" -max_total_time="$seconds" -max_len=131072 -malloc_limit_mb=8 -rss_limit_mb=2048 \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$artifacts/" >"$work/$name.log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^#[0-9]+.*DONE' "$work/$name.log" || true
    echo "== $name: clean"
  else
    tail -n 60 "$work/$name.log"
    echo "== $name: FAILED (inputs in $artifacts)"
    failed+=("$name")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets clean"
