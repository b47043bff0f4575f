#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

namespace quillo {

/// The main() of a program of benchmarks, which says what it measures before the flags of the benchmark library.
inline int benchmarkMain(int argc, char** argv, const char* purpose) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            std::printf("usage: %s [FLAGS]\n\n%s\n\nThe flags are those of the benchmark library:\n", argv[0], purpose);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace quillo
