#pragma once
// What every object made by a Context3D shares with it: a link that goes dead when
// the context is disposed (or lost), after which the object refuses work.
#include <cstdint>
#include <memory>

namespace runtime {

class Context3D;

namespace detail {

struct ContextLink {
    Context3D* context = nullptr;  // null once the context is disposed or destroyed
};

// Sequential ids for GPU objects, so that records and logs can name them.
uint32_t nextResourceId();

// Throws the runtime's "disposed object" error (3694).
[[noreturn]] void throwDisposed(const char* what);

}  // namespace detail
}  // namespace runtime
