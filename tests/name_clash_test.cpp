// This program exports names that the library has too, as any other library in a router's process might.
#include <cerrno>

#include "support/ipv4_addresses.h"

#pragma GCC visibility push(default)
extern "C" {

// One that the library calls, one that its tables point at, and a variable.
bool is_primary() { return false; }
werrno ymap_oz_ocifip_openconfigifip_list_lvla_ipv4_addresses_address() { return EIO; }
void* ifip_oc_evmh = nullptr;
}
#pragma GCC visibility pop

namespace test {
namespace {

TEST(NameClash, TheLibraryKeepsToItsOwnFunctionsAndVariables) {
    Router router(with_two_addresses());
    router.edit(on(kEthernet, addresses(deleted(kPrimary))));
    EXPECT_THAT(addresses_of(router), testing::ElementsAre("198.51.100.1/255.255.255.128"));
    EXPECT_EQ(ifip_oc_evmh, nullptr);
}

}  // namespace
}  // namespace test
