#pragma once
// Work the runtime delivers on a later turn of the main loop: the creation of a GPU
// context, the end of an asynchronous texture upload. The main loop calls
// runPending() once per turn; tests call it to step the loop.
#include <cstddef>
#include <functional>

namespace runtime {

class PendingCalls {
public:
    static void post(std::function<void()> call);
    // Runs the calls posted before this call started, in order; calls they post wait
    // for the next turn. A throwing call is reported as an uncaught error. Returns the
    // number of calls run.
    static size_t runPending();
    static size_t size();
    // Drops everything not yet run (test teardown).
    static void clear();
};

}  // namespace runtime
