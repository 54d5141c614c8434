#!/bin/sh
# Installs what is missing, builds the test configuration (ASan + UBSan) and
# runs every test headless: Xvfb with Mesa's software renderer, OpenAL Soft's
# null backend. Without arguments it then builds the fuzz configuration and
# replays every fuzz target once over its seeds (./fuzz.sh 0); arguments go to
# CTest and skip the replay.
set -e
cd "$(dirname "$0")"
sh tools/deps.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DZOR_SANITIZE=ON -DZOR_TESTS=ON -DZOR_BENCH=ON >/dev/null
cmake --build build-test -j"$(nproc)"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 ZOR_HEADLESS=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0:use_tls=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One llvmpipe render thread; the test binaries run LeakSanitizer's scan at
# the end of main (tests/support/test_main.cpp), while the driver's threads
# wait idle: the scan at exit could meet them being torn down ("Tracer caught
# signal 11"). The scan skips thread-local storage (use_tls=0): walking the
# dynamic TLS of the libraries the driver opens crashed it the same way.
# Mesa's shader disk cache is off. A failed test is not rerun.
export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
(cd build-test && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)" "$@")
if [ $# -eq 0 ]; then
  ./fuzz.sh 0
fi
