// The three spellings of an interface: OpenConfig's name and index (Ethernet0/1 and 5), the native full name
// (Ethernet0/1.5), and the internal name that SysDB and the interface manager use (Ethernet0_1.5).
#pragma once

#include <array>

#include "core/export.h"
#include "core/log.h"
#include "core/text.h"

// Converts in place. The result is always null.
YMAP_EXPORT char* yfw_convert_ifname_to_internal_name(char* name);
// The destination holds 65 bytes.
YMAP_EXPORT void convert_to_internal_ifname(yfw_map_ctx ctx, char* destination, const char* source);

namespace ifip {

inline constexpr std::size_t kInterfaceNameSize = 64;
using FullName = std::array<char, kInterfaceNameSize>;

// The native name of the subinterface that the request is at.
werrno build_full_name(const Logger& logger, FullName& name);

inline bool ifip_ifname_has_dot(Text name) { return name.view().find('.') != std::string_view::npos; }

class InternalName : public TextCopy {
  public:
    explicit InternalName(const char* full_name) : TextCopy(full_name) { yfw_convert_ifname_to_internal_name(get()); }
};

// A native name, split at its first '.'. It borrows from the name. A part that is missing reads "0".
class SplitName {
  public:
    explicit SplitName(const char* full_name) : SplitName(full_name, std::string_view(full_name).find('.')) {}

    // Null when memory has run out.
    const char* interface() const { return interface_.get(); }
    const char* index() const { return index_; }

  private:
    SplitName(const char* full_name, std::size_t dot);

    TextCopy interface_;
    const char* index_ = "0";
};

}  // namespace ifip
