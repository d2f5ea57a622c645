#include "to_native/common_data.h"

#include "core/record.h"

namespace ifip::to_native {
namespace {

constexpr std::uint32_t kFirstArpCapacity = 64;

std::size_t size_with(std::uint32_t arp_rows) { return sizeof(ifip_common_data) + arp_rows * sizeof(ArpHolders::Row); }

bool double_arp_capacity(Call& call) {
    const std::uint32_t capacity = common_data(call)->arp.capacity();
    const std::uint32_t doubled = std::max(kFirstArpCapacity, 2 * capacity);
    if (!grow_record(call.request_ctx().common_data_ptr, size_with(capacity), size_with(doubled))) return false;
    common_data(call)->arp.grow_to(doubled);
    return true;
}

}  // namespace

ifip_common_data* require_common_data(Call& call) {
    if (common_data(call) == nullptr && renew_record<ifip_common_data>(call.request_ctx().common_data_ptr) == nullptr) {
        call.note(IFIP_ERR_NO_MEMORY);
    }
    return common_data(call);
}

ArpHolders::Row* add_arp_holder(Call& call, Ipv4Address address, Text holder) {
    if (common_data(call)->arp.is_full() && !double_arp_capacity(call)) {
        call.note(IFIP_ERR_NO_MEMORY);
        return nullptr;
    }
    return &common_data(call)->arp.add(address, holder);
}

}  // namespace ifip::to_native
