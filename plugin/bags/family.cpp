#include "bags/family.h"

namespace ifip {

werrno register_bag_family(std::initializer_list<const bag_descriptor*> bags) {
    if (const werrno failure = bag_register_start()) return failure;
    for (const bag_descriptor* bag : bags) {
        if (const werrno failure = bag_register(bag)) {
            bag_register_abort();
            return failure;
        }
    }
    return bag_register_end();
}

}  // namespace ifip
