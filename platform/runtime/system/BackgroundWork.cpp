/*
 * Runs queued jobs one after another on a single lazily started thread and sends each completion
 * back through the event loop. run() counts the job on the loop, the worker executes it outside
 * its lock, and the posted callback lowers the count before calling `done`. The mutex guards the
 * queue, the observer and the stop flag.
 */
#include "platform/runtime/system/BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/runtime/system/EventLoop.h"

namespace runtime {

namespace {

struct Job {
    std::function<void()> work;
    std::function<void()> done;
    uint64_t generation;
};

class Worker {
public:
    // The loop is made first so that it outlives the worker at exit.
    Worker() : mLoop(EventLoop::instance()) {}

    ~Worker() {
        {
            // Setting the flag under the lock keeps the worker from missing the signal between its
            // check and its sleep.
            std::lock_guard<std::mutex> lock(mMutex);
            mStop = true;
        }
        mSignal.notify_all();
        if (mThread.joinable()) mThread.join();
    }

    void push(Job job) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mJobs.push_back(std::move(job));
            // The thread starts with the first job, under the lock, so a program that never uses
            // it has none.
            if (!mThread.joinable()) mThread = std::thread([this] { loop(); });
        }
        mSignal.notify_all();
    }

    void setObserver(std::function<void()> observer) {
        std::lock_guard<std::mutex> lock(mMutex);
        mObserver = std::move(observer);
    }

private:
    void loop() {
        for (;;) {
            Job job;
            std::function<void()> observer;
            {
                std::unique_lock<std::mutex> lock(mMutex);
                mSignal.wait(lock, [this] { return mStop || !mJobs.empty(); });
                // Stop is tested before the queue: a job already running is finished and joined,
                // those still waiting are dropped.
                if (mStop) return;
                job = std::move(mJobs.front());
                mJobs.pop_front();
                // Copied under the lock but called after it is released, so the observer may
                // itself push jobs or replace the observer.
                observer = mObserver;
            }
            if (observer) observer();
            try {
                job.work();
            } catch (...) {
                // a job reports its own failures through `done`; nothing may escape the thread
            }
            EventLoop& loop = mLoop;
            // Posted even when the work threw; otherwise the loop would count the job as
            // outstanding for good.
            mLoop.post([&loop, done = std::move(job.done), generation = job.generation] {
                loop.backgroundFinished(generation);
                if (done) done();
            });
        }
    }

    EventLoop& mLoop;
    std::mutex mMutex;
    std::condition_variable mSignal;
    std::deque<Job> mJobs;
    std::function<void()> mObserver;
    bool mStop = false;
    std::thread mThread;
};

Worker& worker() {
    static Worker w;
    return w;
}

}  // namespace

void BackgroundWork::run(std::function<void()> work, std::function<void()> done) {
    Worker& w = worker();
    // The generation is read here, on the main thread, because the loop keeps it without a lock.
    uint64_t generation = EventLoop::instance().backgroundStarted();
    w.push(Job{std::move(work), std::move(done), generation});
}

void BackgroundWork::setJobObserver(std::function<void()> observer) { worker().setObserver(std::move(observer)); }

}  // namespace runtime
