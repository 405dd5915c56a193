#!/usr/bin/env bash
# Builds and runs the benchmark; prints one table. Options: --rows=N (one list size instead of 10k, 50k and
# 100k), --repeats=N (runs per figure, 5 by default), --server-only (no embedded runs). The databases stay in
# /tmp/vorlanx-bench.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/firebird.sh >/dev/null
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target bench_componentes >/dev/null
build/bench/bench_componentes "$@"
