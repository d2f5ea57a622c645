// The data that is measured. The device is what its request leaves behind.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "standin/data/tree.h"
#include "standin/plugin.h"

namespace bench {

// Each has two IPv4 addresses, an MTU and an IPv6 address.
std::string request_for_subinterfaces(int count);
// All on one subinterface, half of them IPv4 and half IPv6.
std::string request_for_neighbors(int count);
// Replaces each subinterface, which also has a static IPv4 neighbour.
std::string request_for_replacements(int count);

struct Workload {
    const char* name;
    std::string (*request)(int count);
    int small;
    int large;
};

inline constexpr auto kWorkloads = std::to_array<Workload>({
    {"subinterfaces", request_for_subinterfaces, 1'000, 16'000},
    {"neighbors", request_for_neighbors, 4'000, 64'000},
});

// Measured as an edit only.
inline constexpr Workload kReplacements{"replacements", request_for_replacements, 1'000, 16'000};

std::unique_ptr<standin::Tree> parse_request(const std::string& request);
std::unique_ptr<standin::Tree> parse_device(const std::string& device);
std::string device_after(const standin::Plugin& plugin, const std::string& request);

}  // namespace bench
