#pragma once
// The message classes of the client's requests by command id: what a server (the
// local stand-in, the tests' loopback peer) decodes a client frame into. Bare
// requests (CommandMap::requestBody) and ids without a class are not listed.
#include <cstdint>
#include <map>

#include "net/Socket/Message.h"

namespace Socket {

class RequestClasses {
public:
    // The table of every request class the client declares.
    static const RequestClasses& getInstance();

    // The id's class, or null.
    const ClassInfo* classOf(int32_t id) const;
    const std::map<int32_t, const ClassInfo*>& all() const { return mClasses; }

private:
    RequestClasses();
    std::map<int32_t, const ClassInfo*> mClasses;
};

}  // namespace Socket
