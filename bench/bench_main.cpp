// The benchmarks' entry point (each bench_*.cpp registers its own).
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
