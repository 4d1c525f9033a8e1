#pragma once
// The message classes of the client's requests by command id: what a server (the
// local stand-in, the tests' loopback peer) decodes a client frame into. Every
// class declared with VELMORA_REQUEST is listed under its id; bare requests
// (CommandMap::requestBody) and ids without a class are not.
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

    // Used by the packages' anchors while the table is built.
    void add(int32_t id, const ClassInfo& info) { mClasses[id] = &info; }

private:
    RequestClasses();
    std::map<int32_t, const ClassInfo*> mClasses;
};

}  // namespace Socket
