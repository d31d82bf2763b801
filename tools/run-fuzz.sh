#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan + UBSan) in build-fuzz/ and runs each one, seeded
# with the bundled scene, catalog, settings and play-script files.
#   tools/run-fuzz.sh              a short run of every target (CI)
#   tools/run-fuzz.sh --runs N     N executions of every target, the targets side by side
set -euo pipefail
cd "$(dirname "$0")/.."

runs=1000
while (($#)); do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    *) echo "usage: tools/run-fuzz.sh [--runs N]" >&2; exit 2 ;;
  esac
done

packages=(cmake make clang-14 libclang-rt-14-dev nlohmann-json3-dev libsqlite3-dev libpng-dev)
tools/ensure-packages.sh "${packages[@]}"

dir=build-fuzz
targets=(scene_loader_fuzz scene_catalog_fuzz settings_fuzz play_script_fuzz)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVEXA_FUZZ=ON -DVEXA_SDL=OFF -DVEXA_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" -j 6 --target "${targets[@]}"

seed() {
  local target=$1 corpus=$dir/corpus/$1
  mkdir -p "$corpus"
  case "$target" in
    scene_loader_fuzz) cp assets/scenes/*.json "$corpus"/ && rm -f "$corpus"/scenes.json ;;
    scene_catalog_fuzz) cp assets/scenes/scenes.json "$corpus"/ ;;
    settings_fuzz) cp assets/settings.json "$corpus"/ ;;
    play_script_fuzz) cp scripts/*.play "$corpus"/ ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for target in "${targets[@]}"; do
  seed "$target"
  dict=()
  [[ $target != play_script_fuzz ]] && dict=(-dict=fuzz/json.dict)
  # Large seeds are cut to max_len: small inputs keep each run fast.
  "$dir/$target" "$dir/corpus/$target" "${dict[@]}" -runs="$runs" -max_len=16384 \
    -timeout=10 -rss_limit_mb=4096 -artifact_prefix="$dir/$target-" \
    >"$dir/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: $(grep -Eo '^Done [0-9]+ runs in [0-9]+ second\(s\)' "$dir/${targets[$i]}.log" || echo done)"
  else
    echo "${targets[$i]}: FAILED, see $dir/${targets[$i]}.log" >&2
    tail -40 "$dir/${targets[$i]}.log" >&2
    failed=1
  fi
done
exit "$failed"
