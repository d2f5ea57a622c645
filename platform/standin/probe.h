// How tests see the calls that the plug-in makes, and change the answers.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/werrno.h"

namespace standin {

struct PlatformCall {
    std::string_view name;
    std::string_view detail;  // the arguments that matter, as text
    bool can_fail;
};

// While one exists it sees every call first. A call that can fail does so with the code that it returns.
class Interceptor {
  public:
    using Function = std::function<werrno(const PlatformCall&)>;

    explicit Interceptor(Function function);
    Interceptor(const Interceptor&) = delete;
    Interceptor& operator=(const Interceptor&) = delete;
    ~Interceptor();

  private:
    Function function_;
    const Function* outer_;
};

// For the platform's own functions.
bool is_probed();
werrno intercept(std::string_view call, std::string_view detail = {});
void observe(std::string_view call, std::string_view detail = {});

// The platform interface leaves these choices to the host. A test can have the stand-in make one the other way.
enum class OtherWay {
    none,
    absent_has_another_code,
    unknown_interface_is_a_result,
    address_list_points_into_its_tlv,
    deleted_leaf_shows_its_value,
    only_an_entry_can_be_current,
    // A filtered data list starts at the item that the filter names and goes on to the end of its directory; without
    // that item it holds the whole directory.
    data_list_holds_more,
    // As RFC 6241 has it: a native edit that deletes what the device lacks fails the whole request.
    deleting_what_is_absent_fails
};

OtherWay& other_way();
werrno code_for_absent();

// What the plug-in has taken and not given back.
struct OpenResources {
    std::size_t sysdb_bindings = 0;
    std::size_t sysdb_lists = 0;
    std::size_t connections = 0;
    std::size_t address_lists = 0;
};

OpenResources& open_resources();

}  // namespace standin
