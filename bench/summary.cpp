/*
 * Keeps the fastest run of each benchmark while results come in, and prints ratios and costs per
 * node from them at the end. ReportRuns fills fastest_ under the names that benchmark_name builds;
 * Finalize looks the same names up again through find. A comparison is left out when either of its
 * two runs is absent, so a filtered session prints the headings and just the lines it has data
 * for.
 */
#include "bench/summary.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

using Run = Summary::Run;

constexpr double kNanosecondsPerMillisecond = 1e6;
constexpr double kMebibyte = 1024 * 1024;

// A child process's time is reported by hand, and so stands in the place of the real time.
double milliseconds(const Run& run) {
    // Both figures are per iteration and in the benchmark's own unit, so they are milliseconds
    // because the benchmarks are registered with that unit.
    return run.run_name.time_type == "manual_time" ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
}

double mebibytes(const Run& run) { return run.counters.at(kPeakBytes) / kMebibyte; }

}  // namespace

std::string benchmark_name(const std::string& what, const Workload& workload, int count) {
    return what + "/" + workload.name + "/" + std::to_string(count);
}

void Summary::ReportRuns(const std::vector<Run>& runs) {
    // Means, medians and the like arrive in a call of their own and are dropped, as the table
    // shows the fastest run instead.
    if (runs.front().run_type == Run::RT_Aggregate) return;
    const Run& fastest = *std::ranges::min_element(runs, {}, milliseconds);
    // function_name is the registered name without the suffixes that the library adds for
    // repetitions or minimum time, so it equals what find looks up.
    fastest_.emplace(fastest.run_name.function_name, fastest);
    ConsoleReporter::ReportRuns({fastest});
}

void Summary::Finalize() {
    std::puts("\nProcessor time for 16 times the data, without XML and on a warm heap (goal: at most 24x)");
    for (const Workload& workload : kWorkloads) {
        for (const char* what : {"edit", "read"}) print_scaling(what, workload);
    }
    print_scaling("edit", kReplacements);
    std::puts("\nifip-map get-config, against xmllint on device and reply (goals: at most 2x time, 3x memory)");
    for (const Workload& workload : kWorkloads) print_against_xmllint(workload);
    std::puts("\nPer node of the large input, by sampling the stack (goal: no allocation but the working records)");
    for (const Workload& workload : kWorkloads) {
        for (const char* what : {"edit", "read"}) print_cost_per_node(what, workload);
    }
    print_cost_per_node("edit", kReplacements);
}

const Run* Summary::find(const std::string& what, const Workload& workload, int count) const {
    const auto found = fastest_.find(benchmark_name(what, workload, count));
    return found != fastest_.end() ? &found->second : nullptr;
}

void Summary::print_scaling(const std::string& what, const Workload& workload) const {
    const Run* const small = find(what, workload, workload.small);
    const Run* const large = find(what, workload, workload.large);
    if (small == nullptr || large == nullptr) return;
    std::printf("  %s %-13s  %5.1f ms for %d, %5.1f ms for %d: %.1fx\n", what.c_str(), workload.name,
                milliseconds(*small), workload.small, milliseconds(*large), workload.large,
                milliseconds(*large) / milliseconds(*small));
}

void Summary::print_against_xmllint(const Workload& workload) const {
    const Run* const ours = find("ifip-map", workload, workload.large);
    const Run* const theirs = find("xmllint", workload, workload.large);
    if (ours == nullptr || theirs == nullptr) return;
    std::printf("  %d %-13s  %4.0f against %4.0f ms: %.2fx   %3.0f against %3.0f MiB: %.2fx\n", workload.large,
                workload.name, milliseconds(*ours), milliseconds(*theirs), milliseconds(*ours) / milliseconds(*theirs),
                mebibytes(*ours), mebibytes(*theirs), mebibytes(*ours) / mebibytes(*theirs));
}

void Summary::print_cost_per_node(const std::string& what, const Workload& workload) const {
    const Run* const timed = find(what, workload, workload.large);
    const Run* const metered = find("metered-" + what, workload, workload.large);
    if (timed == nullptr || metered == nullptr) return;
    const double nodes = metered->counters.at(kNodes);
    const double share = metered->counters.at(kPluginShare);
    // The time comes from the unmetered run and the share from the metered one. With 40 ms,
    // 1,000,000 nodes and a share of 0.25, a node costs 40 ns, of which 10 go to the plug-in and
    // 30 to the host.
    const double nanoseconds = milliseconds(*timed) * kNanosecondsPerMillisecond / nodes;
    // The library has already divided the allocation counter by the iterations, so this is the
    // count for one mapping.
    std::printf("  %s %-13s  plug-in %3.0f ns, host %3.0f ns   the plug-in allocates %.0f times for %.0f nodes\n",
                what.c_str(), workload.name, nanoseconds * share, nanoseconds * (1 - share),
                metered->counters.at(kAllocations).value, nodes);
}

}  // namespace bench
