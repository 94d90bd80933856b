// The benchmarks' entry point (each bench_*.cpp registers its own).  After
// Google Benchmark's own table comes a summary: every figure as a multiple
// of the plain copy of a 32-bit frame measured in the same run, since the
// machines these run on are shared and their absolute times drift.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char *BASE = "BM_memcpy_frame_32bit";

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred)
                continue;
            // One figure a benchmark: the median when repeated, else the run.
            bool aggregate = r.run_type == Run::RT_Aggregate;
            if (aggregate && r.aggregate_name != "median")
                continue;
            std::string name = r.run_name.function_name;
            if (!aggregate && !seen_median(name))
                figures_.push_back({name, r.GetAdjustedCPUTime()});
            else if (aggregate)
                replace(name, r.GetAdjustedCPUTime());
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        double base = 0;
        for (const Figure &f : figures_)
            if (f.name == BASE)
                base = f.cpu;
        if (base <= 0)
            return;
        std::printf("\nEach figure as a multiple of %s (%.1f us, CPU time):\n", BASE, base / 1000);
        for (const Figure &f : figures_)
            std::printf("  %-48s %7.2fx\n", f.name.c_str(), f.cpu / base);
    }

private:
    struct Figure {
        std::string name;
        double cpu; // ns
        bool median = false;
    };
    std::vector<Figure> figures_;
    bool seen_median(const std::string &name) const
    {
        for (const Figure &f : figures_)
            if (f.name == name && f.median)
                return true;
        return false;
    }
    // The median stands for the repetitions' own runs, counted once.
    void replace(const std::string &name, double cpu)
    {
        std::vector<Figure> kept;
        for (const Figure &f : figures_)
            if (f.name != name)
                kept.push_back(f);
        kept.push_back({name, cpu, true});
        figures_ = kept;
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Another format asked for (csv, json) is Google Benchmark's own.
    bool console = true;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0 && std::strcmp(argv[i] + 19, "console") != 0)
            console = false;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (console) {
        RatioReporter reporter(isatty(STDOUT_FILENO) != 0);
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
