// Asking the interface manager for the addresses of an interface.
#pragma once

#include <cstdlib>
#include <memory>

#include "core/log.h"
#include "platform/interface_manager.h"

namespace ifip::live {

// The client that converts the interface manager's answers. It is set up once, on first use.
class AddressClient {
  public:
    explicit constexpr AddressClient(event_manager*& events) : events_(events) {}

    bool is_ready() const { return ready_; }
    bool create_event_manager();
    werrno initialise();

  private:
    event_manager*& events_;
    bool ready_ = false;
};

// A connection that lasts for one lookup.
class ScopedConnection {
  public:
    explicit ScopedConnection(imc_connection*& connection) : connection_(connection) {}
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection();

  private:
    imc_connection*& connection_;
};

werrno bind_connection(imc_connection*& connection, std::uint32_t client);
werrno check_connection(imc_connection* connection);

// The interface manager says "no" in the status, or for an unknown interface in the result. Any other result
// means that it has not answered.
struct Answer {
    werrno result = 0;
    std::uint32_t status = 0;

    bool is_yes() const { return result == 0 && status == 0; }
    bool is_no() const { return status != 0 || result == IMC_ERR_UNKNOWN_INTERFACE; }
};

// The handle is one word, but the interface manager may fill two.
struct alignas(std::uint64_t) HandleSlot {
    std::uint32_t word = 0;
    std::uint32_t spare = 0;
};

Answer find_interface(imc_connection* connection, const char* internal_name, HandleSlot& handle);
void trace_not_found(const Logger& logger, const char* label, const char* name, Answer answer);

struct AddressListDeleter {
    void operator()(iparm_address_list* list) const { iparm_al_c_free(list); }
};

struct TlvDeleter {
    void operator()(void* buffer) const { std::free(buffer); }
};

using TlvBuffer = std::unique_ptr<void, TlvDeleter>;

struct AddressQuery {
    enum class Outcome { listed, unknown_interface, no_attribute, query_failed, conversion_failed };

    Outcome outcome = Outcome::query_failed;
    werrno code = 0;
    std::unique_ptr<iparm_address_list, AddressListDeleter> list = nullptr;  // when listed; it may be empty
    TlvBuffer tlv = nullptr;                                                 // the list may point into it
};

AddressQuery query_addresses(const Logger& logger, imc_connection* connection, const char* name, int family);

void trace_conversion_failure(const Logger& logger, werrno code);
void trace_source_address(const Logger& logger, const char* name, const char* address, std::uint32_t prefix_length);

}  // namespace ifip::live
