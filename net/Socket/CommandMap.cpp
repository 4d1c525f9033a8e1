/*
 * Fills and looks up the tables keyed by command id: message classes, ids with a compressed body,
 * and the bodies that bare requests declare. The constructor loads the rows, and the lookups below
 * only read them, answering an unknown id with null or nothing instead of failing.
 */
#include "net/Socket/CommandMap.h"

#include "net/Socket/Message.h"
#include "net/Socket/MessageBody.h"

namespace Socket {

CommandMap& CommandMap::getInstance() {
    static CommandMap instance;
    return instance;
}

CommandMap::CommandMap(bool withCatalogue) {
    if (!withCatalogue) return;
    // Bodies of these ids are zlib streams; none has a class.
    for (int32_t id : {12002, 15010, 15017, 30000}) addCompressed(id);
    // The null second argument leaves out the client request classes: this table decodes server
    // messages.
    registerMessagePackages(this, nullptr);
    registerCommandPackages(*this);
}

std::shared_ptr<Message> CommandMap::getCMDObject(int32_t id) const {
    const ClassInfo* info = classOf(id);
    return info ? info->make() : nullptr;
}

const ClassInfo* CommandMap::classOf(int32_t id) const {
    auto it = mClasses.find(id);
    return it == mClasses.end() ? nullptr : it->second;
}

std::optional<RequestBody> CommandMap::requestBody(int32_t id) const {
    auto it = mRequests.find(id);
    if (it == mRequests.end()) return std::nullopt;
    return it->second;
}

// Compares the type held, not the value: an Int8 row refuses a plain int32_t of 5, although 5
// would fit in 8 bits.
bool CommandMap::fitsRequest(int32_t id, const MessageBody& body) const {
    auto declared = requestBody(id);
    if (!declared) return true;
    const auto& v = body.value();
    switch (*declared) {
        case RequestBody::Empty: return body.empty();
        case RequestBody::Int: return std::holds_alternative<int32_t>(v);
        case RequestBody::Int8: return std::holds_alternative<Int8>(v);
        case RequestBody::Int16: return std::holds_alternative<Int16>(v);
        case RequestBody::Int32: return std::holds_alternative<Int32>(v);
        case RequestBody::String: return std::holds_alternative<std::string>(v);
    }
    return false;
}

}  // namespace Socket
