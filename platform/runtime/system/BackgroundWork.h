#pragma once
// One worker thread for slow, self-contained jobs of the runtime (file reads,
// image decoding), so the main thread never waits on storage. A job's `work`
// runs on the worker and must touch nothing of the main thread; its `done`
// runs afterwards on the main loop, on a later turn. Jobs run and deliver in
// the order they were started.
#include <functional>

namespace runtime {

class BackgroundWork {
public:
    // Main thread only.
    static void run(std::function<void()> work, std::function<void()> done);

    // Tests: called on the worker thread before each job (empty: none).
    static void setJobObserver(std::function<void()> observer);
};

}  // namespace runtime
