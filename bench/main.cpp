// ifip-bench: how edits and reads scale, what the plug-in costs, and how the runner compares with xmllint.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "bench/plugin_meter.h"
#include "bench/process.h"
#include "bench/summary.h"
#include "bench/workload.h"
#include "standin/host.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using standin::Node;

constexpr int kRepetitions = 5;
constexpr double kTimedSeconds = 0.3;
constexpr double kMeteredSeconds = 2;  // some hundreds of samples
constexpr int kProcessRuns = 5;

std::size_t count_nodes(const Node& node) {
    std::size_t count = 1;
    for (const Node& child : standin::Children(node)) count += count_nodes(child);
    return count;
}

// One request, which can be mapped again and again. An edit meets a device that has its data already.
class Job {
  public:
    Job(yfw_map_request_kind kind, std::string request)
        : options_{.kind = kind},
          request_text_(std::move(request)),
          device_(parse_device(device_after(plugin_, request_text_))) {}

    // Walking a request changes it, so each edit needs a fresh one.
    void prepare() {
        if (is_edit()) request_ = parse_request(request_text_);
    }

    void map() {
        benchmark::DoNotOptimize(is_edit() ? standin::map_edit(plugin_, device_, options_, *request_)
                                           : standin::map_read(plugin_, device_, options_, nullptr));
    }

    const standin::Plugin& plugin() const { return plugin_; }
    std::size_t input_nodes() const { return count_nodes((is_edit() ? *request_ : device_.document()).root()); }

  private:
    bool is_edit() const { return options_.kind == YFW_MAP_REQ_EDIT_1; }

    standin::Plugin plugin_{PLUGIN_PATH};
    standin::RequestOptions options_;
    std::string request_text_;
    standin::Device device_;
    std::unique_ptr<standin::Tree> request_;
};

void prepare_untimed(benchmark::State& state, Job& job) {
    state.PauseTiming();
    job.prepare();
    state.ResumeTiming();
}

void time_mapping(benchmark::State& state, const Workload& workload, int count, yfw_map_request_kind kind) {
    Job job(kind, workload.request(count));
    while (state.KeepRunning()) {
        prepare_untimed(state, job);
        job.map();
    }
}

// Apart from the timed runs, so that the meter adds nothing to them.
void meter_mapping(benchmark::State& state, const Workload& workload, int count, yfw_map_request_kind kind) {
    Job job(kind, workload.request(count));
    PluginUsage usage;
    while (state.KeepRunning()) {
        prepare_untimed(state, job);
        const PluginMeter meter(job.plugin(), usage);
        job.map();
    }
    state.counters[kNodes] = static_cast<double>(job.input_nodes());
    state.counters[kPluginShare] = static_cast<double>(usage.plugin_samples) / static_cast<double>(usage.samples);
    state.counters[kAllocations] = {static_cast<double>(usage.allocations), benchmark::Counter::kAvgIterations};
}

// A device file and the reply to a read of it, for as long as this lives.
class Files {
  public:
    explicit Files(const std::string& request) {
        fs::create_directory(directory_);
        std::ofstream(device_) << device_after(standin::Plugin(PLUGIN_PATH), request);
        run_process(runner_command(), reply_);
    }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    ~Files() {
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    std::vector<std::string> runner_command() const { return {RUNNER_PATH, "get-config", "--device", device_}; }
    std::vector<std::string> xmllint_command() const { return {"xmllint", device_, reply_}; }

  private:
    fs::path directory_ = fs::temp_directory_path() / ("ifip-bench-" + std::to_string(getpid()));
    fs::path device_ = directory_ / "device.xml";
    fs::path reply_ = directory_ / "reply.xml";
};

void time_process(benchmark::State& state, const Workload& workload, int count,
                  std::vector<std::string> (Files::*command)() const) {
    const Files files(workload.request(count));
    while (state.KeepRunning()) {
        const ProcessCost cost = run_process((files.*command)(), "/dev/null");
        state.SetIterationTime(cost.seconds);
        state.counters[kPeakBytes] = cost.peak_bytes;
    }
}

template <typename Function, typename Argument>
auto* add(const std::string& what, const Workload& workload, int count, Function function, Argument argument) {
    const std::string name = benchmark_name(what, workload, count);
    return benchmark::RegisterBenchmark(name.c_str(), function, workload, count, argument)
        ->Unit(benchmark::kMillisecond);
}

void add_mapping(const std::string& what, const Workload& workload, yfw_map_request_kind kind) {
    for (const int count : {workload.small, workload.large}) {
        add(what, workload, count, time_mapping, kind)->MinTime(kTimedSeconds)->Repetitions(kRepetitions);
    }
    add("metered-" + what, workload, workload.large, meter_mapping, kind)->MinTime(kMeteredSeconds);
}

void add_benchmarks(const Workload& workload) {
    add_mapping("edit", workload, YFW_MAP_REQ_EDIT_1);
    add_mapping("read", workload, YFW_MAP_REQ_READ_CONFIG);
    for (const auto& [what, command] :
         {std::pair("ifip-map", &Files::runner_command), std::pair("xmllint", &Files::xmllint_command)}) {
        add(what, workload, workload.large, time_process, command)->UseManualTime()->Iterations(kProcessRuns);
    }
}

// Left alone, malloc keeps small blocks but gives large ones back, so only the large runs would pay for fresh pages
// each time. The runner, a process of its own, does pay for them.
void keep_freed_memory() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    bench::keep_freed_memory();
    try {
        for (const bench::Workload& workload : bench::kWorkloads) bench::add_benchmarks(workload);
        bench::add_mapping("edit", bench::kReplacements, YFW_MAP_REQ_EDIT_1);
        bench::Summary summary;
        benchmark::RunSpecifiedBenchmarks(&summary);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "ifip-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
