/*
 * Builds the id-to-class table once, on the first getInstance call, and answers lookups from it.
 */
#include "net/Socket/RequestClasses.h"

#include "net/Socket/CommandMap.h"

namespace Socket {

const RequestClasses& RequestClasses::getInstance() {
    static const RequestClasses table;
    return table;
}

// Packages call add on this object during construction, so they must not call getInstance, which
// would re-enter the static's initialisation.
RequestClasses::RequestClasses() { registerMessagePackages(nullptr, this); }

const ClassInfo* RequestClasses::classOf(int32_t id) const {
    auto it = mClasses.find(id);
    return it == mClasses.end() ? nullptr : it->second;
}

}  // namespace Socket
