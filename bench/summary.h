#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/workload.h"

namespace bench {

// The counters that the benchmarks report.
inline constexpr const char* kNodes = "nodes";
inline constexpr const char* kPluginShare = "plugin_share";
inline constexpr const char* kAllocations = "allocations";
inline constexpr const char* kPeakBytes = "peak_bytes";

// For example "edit/neighbors/4000".
std::string benchmark_name(const std::string& what, const Workload& workload, int count);

// Prints the usual table, and then sets the figures against their goals. Of repeated runs it takes the fastest,
// which the rest of the machine has disturbed least.
class Summary : public benchmark::ConsoleReporter {
  public:
    Summary() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    // Null when the benchmark was filtered out.
    const Run* find(const std::string& what, const Workload& workload, int count) const;
    void print_scaling(const std::string& what, const Workload& workload) const;
    void print_cost_per_node(const std::string& what, const Workload& workload) const;
    void print_against_xmllint(const Workload& workload) const;

    std::map<std::string, Run> fastest_;
};

}  // namespace bench
