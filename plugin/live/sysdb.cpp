#include "live/sysdb.h"

#include <unistd.h>

namespace ifip::live {
namespace {

// The client may be installed while the process runs, so only its presence is remembered.
bool has_sysdb_client() {
    static bool sysdb_lib_present = false;
    if (!sysdb_lib_present) sysdb_lib_present = access(sysdb_client_library_file(), R_OK) == 0;
    return sysdb_lib_present;
}

}  // namespace

werrno yfw_map_sysdb_bind_guarded(sysdb_binding*& binding, const char* path, std::uint32_t flags) {
    return has_sysdb_client() ? _sysdb_bind(&binding, path, flags) : IFIP_ERR_SYSDB_LIB_MISSING;
}

void yfw_map_sysdb_unbind_guarded(sysdb_binding*& binding) {
    if (binding != nullptr && has_sysdb_client()) _sysdb_unbind(binding);
    binding = nullptr;
}

}  // namespace ifip::live
