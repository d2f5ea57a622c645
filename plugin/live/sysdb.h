// Owning types over SysDB and the bag library: whatever a lookup takes, it gives back on every way out.
#pragma once

#include <cstdint>

#include "platform/bag.h"
#include "platform/sysdb.h"

namespace ifip::live {

// SysDB has two ways of saying that a list is empty.
inline bool means_no_data(werrno code) { return code == SYSDB_ERR_NO_DATA || code == SYSDB_ERR_NOT_FOUND; }

// Both do nothing on a node without the SysDB client.
werrno yfw_map_sysdb_bind_guarded(sysdb_binding*& binding, const char* path, std::uint32_t flags);
void yfw_map_sysdb_unbind_guarded(sysdb_binding*& binding);

class SysdbBinding {
  public:
    SysdbBinding() = default;
    SysdbBinding(const SysdbBinding&) = delete;
    SysdbBinding& operator=(const SysdbBinding&) = delete;
    ~SysdbBinding() { yfw_map_sysdb_unbind_guarded(binding_); }

    werrno bind(const char* path, std::uint32_t flags) { return yfw_map_sysdb_bind_guarded(binding_, path, flags); }
    sysdb_binding* get() const { return binding_; }

  private:
    sysdb_binding* binding_ = nullptr;
};

struct SysdbItem {
    const char* name = nullptr;
    std::uint32_t type = 0;
    const void* data = nullptr;
    std::uint32_t length = 0;
};

class SysdbList {
  public:
    SysdbList() = default;
    SysdbList(const SysdbList&) = delete;
    SysdbList& operator=(const SysdbList&) = delete;
    ~SysdbList() {
        if (list_ != nullptr) sysdb_datalist_free(list_);
    }

    werrno open(const SysdbBinding& binding, const char* directory, const char* filter = "") {
        return sysdb_datalist(binding.get(), directory, filter, &count_, &list_, 0);
    }

    std::uint32_t count() const { return count_; }

    werrno next(SysdbItem& item) {
        std::uint32_t flags = 0;
        return sysdb_datalist_next(list_, &item.name, &item.type, &item.data, &item.length, &flags);
    }

  private:
    sysdb_list* list_ = nullptr;
    std::uint32_t count_ = 0;
};

template <typename Record>
class DecodedBag {
  public:
    DecodedBag(const bag_descriptor& descriptor, const void* data, std::uint32_t length)
        : descriptor_(descriptor), failure_(bag_decode(data, length, &record_, &descriptor)) {}
    DecodedBag(const DecodedBag&) = delete;
    DecodedBag& operator=(const DecodedBag&) = delete;
    ~DecodedBag() {
        if (failure_ == 0) bag_free_indirections(&record_, &descriptor_);
    }

    werrno failure() const { return failure_; }
    const Record& record() const { return record_; }

  private:
    const bag_descriptor& descriptor_;
    Record record_{};
    werrno failure_;
};

}  // namespace ifip::live
