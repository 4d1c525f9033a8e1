#pragma once
// The server's own reader of a request body that is one list of 32-bit ids: a
// signed 16-bit count, then that many 4-byte big-endian integers. The client's
// message classes read such a list (an array of Int32 objects) as records of
// two integers each, so they cannot decode what the client itself sends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace server::game {

struct IdList {
    std::vector<int32_t> ids;
    // Empty when the body read whole; otherwise why it did not.
    std::string problem;
};

// A count of 0 or below is an empty list. A count above `maxIds`, a body that
// ends inside the list or bytes after it give a problem and no ids.
IdList readIdList(const uint8_t* body, size_t size, size_t maxIds);

}  // namespace server::game
