#!/usr/bin/env bash
# Builds and runs the benchmarks; prints a table. Optional argument: one row count instead of 1k/10k/50k.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/firebird.sh >/dev/null
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target bench_componentes >/dev/null
build/bench/bench_componentes "$@"
