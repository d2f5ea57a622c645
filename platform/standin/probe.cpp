#include "standin/probe.h"

#include <cerrno>
#include <utility>

namespace standin {
namespace {

const Interceptor::Function* active = nullptr;

}  // namespace

Interceptor::Interceptor(Function function)
    : function_(std::move(function)), outer_(std::exchange(active, &function_)) {}

Interceptor::~Interceptor() { active = outer_; }

bool is_probed() { return active != nullptr; }

werrno intercept(std::string_view call, std::string_view detail) {
    return is_probed() ? (*active)({call, detail, true}) : 0;
}

void observe(std::string_view call, std::string_view detail) {
    if (is_probed()) (*active)({call, detail, false});
}

OtherWay& other_way() {
    static OtherWay way = OtherWay::none;
    return way;
}

werrno code_for_absent() { return other_way() == OtherWay::absent_has_another_code ? ENOENT : YFW_MAP_ERR_NOT_FOUND; }

OpenResources& open_resources() {
    static OpenResources resources;
    return resources;
}

}  // namespace standin
