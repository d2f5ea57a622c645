// What SysDB holds for a device: items that are really encoded, below the paths that the plug-in binds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/bag.h"
#include "standin/device/device.h"

namespace standin {

inline constexpr std::uint32_t kLocalNode = 0x821;
inline constexpr std::uint32_t kDefaultVrf = 0x60000000;

struct SysdbItem {
    std::string name;
    std::vector<std::uint8_t> data;
};

struct SysdbDirectory {
    std::vector<SysdbItem> items;
    std::unordered_map<std::string, std::size_t> positions;
};

// By their path below the bind path, with its closing '/'.
using SysdbDirectories = std::unordered_map<std::string, SysdbDirectory>;

// Gives the descriptor of that name.
using FindBag = std::function<const bag_descriptor&(const char*)>;

SysdbDirectories derive_sysdb(std::string_view bind_path, const Device& device, const FindBag& bag);

}  // namespace standin
