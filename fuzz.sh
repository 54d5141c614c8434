#!/bin/bash
# ./fuzz.sh [seconds] [target...]
# Builds the fuzz configuration (clang, libFuzzer, ASan + UBSan) in
# build-fuzz/, then runs every target of tests/fuzz (or the named ones) for
# the given seconds (default 60) and prints one line per target. Seconds 0
# replays each seed once without mutation (what ./test.sh does).
# FUZZ_JOBS=n runs n targets at a time (default 1).
#
# Corpora: build-fuzz/seeds/<target>/ is gathered afresh from
# tests/fuzz/seeds/<target>/ and the game-folder files named on the target's
# "// Game seeds:" line; what the fuzzer finds goes to build-fuzz/corpus/<target>/,
# crashing inputs to build-fuzz/crashes/<target>/.
set -e
shopt -s globstar nullglob
cd "$(dirname "$0")"
root=$(pwd)
secs=60
case "$1" in '' | *[!0-9]*) ;; *) secs=$1; shift ;; esac

if [ -z "$ZOR_FUZZ_BUILT" ]; then
  sh tools/deps.sh
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOR_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build build-fuzz -j"$(nproc)" >build-fuzz/build.log 2>&1 || { tail -40 build-fuzz/build.log; exit 1; }
  export ZOR_FUZZ_BUILT=1
fi
# Some readers build textures and fonts: they need a display.
if [ -z "$DISPLAY" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$root/fuzz.sh" "$secs" "$@"
fi
export ZOR_HEADLESS=1 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
export MESA_SHADER_CACHE_DISABLE=true
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0:use_tls=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

gather() {  # target: fills build-fuzz/seeds/<target>
  local t=$1 dir=build-fuzz/seeds/$1 g f globs
  rm -rf "$dir"
  mkdir -p "$dir"
  [ -d "tests/fuzz/seeds/$t" ] && cp tests/fuzz/seeds/"$t"/* "$dir"/ 2>/dev/null || true
  read -r -a globs <<<"$(sed -n 's|^// Game seeds:||p' "tests/fuzz/$t.cpp")"
  for g in "${globs[@]}"; do
    for f in build-fuzz/game/$g; do
      [ -f "$f" ] || continue
      [ "$(stat -c %s "$f")" -le 262144 ] || continue
      cp "$f" "$dir/game_$(echo "${f#build-fuzz/game/}" | tr / _)"
    done
  done
}

run() {  # target: one result line
  local t=$1 bin=$root/build-fuzz/tests/fuzz/$1 log=$root/build-fuzz/logs/$1.log
  local seeds=$root/build-fuzz/seeds/$t corpus=$root/build-fuzz/corpus/$t crashes=$root/build-fuzz/crashes/$t
  if [ ! -x "$bin" ]; then echo "$t: no such target"; return 1; fi
  # The scratch folders of a crashed target are not removed by the target.
  local tmp=$root/build-fuzz/tmp/$t
  rm -rf "$tmp"
  mkdir -p build-fuzz/logs "$corpus" "$crashes" "$tmp"
  gather "$t"
  local before rc=0
  before=$(ls "$crashes" | wc -l)
  if [ "$secs" -eq 0 ]; then
    # Files as arguments: each runs once, unmutated.
    TMPDIR=$tmp "$bin" -timeout=60 -rss_limit_mb=2560 -artifact_prefix="$crashes/" "$seeds"/* >"$log" 2>&1 || rc=$?
  else
    TMPDIR=$tmp "$bin" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2560 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$seeds" >"$log" 2>&1 || rc=$?
  fi
  rm -rf "$tmp"
  local n runs cov new
  n=$(( $(ls "$crashes" | wc -l) - before ))
  [ $rc -ne 0 ] && [ $n -eq 0 ] && n=1
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  if [ "$secs" -eq 0 ]; then
    runs=$(ls "$seeds" | wc -l)
    echo "$t: $runs inputs replayed, crashes $n"
  else
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    new=$(grep -c '^#[0-9]*[[:space:]]*NEW ' "$log" || true)
    echo "$t: runs ${runs:-0}, new coverage $new inputs (cov ${cov:-0}), crashes $n"
  fi
  if [ $rc -ne 0 ]; then
    echo "  see $log; inputs in $crashes/"
    return 1
  fi
}

jobs=${FUZZ_JOBS:-1}
status=0
running=0
for t in "${targets[@]}"; do
  run "$t" &
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ $running -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
