#pragma once
// The device's notification centre: observers by notification name, posts from
// any thread. Observers run on the posting thread, inside the post, one post at
// a time; once removeObserver returns, the removed observer is never called
// again, even by a post running on another thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"

namespace ios {

struct Notification {
    std::string name;
    // What the poster adds (a result code, say); observers must not keep references into it.
    runtime::Value userInfo;
};

class NotificationCenter {
public:
    using Observer = std::function<void(const Notification&)>;

    static NotificationCenter& defaultCenter();

    // `owner` identifies the observer for removal; one owner may observe many names.
    void addObserver(const void* owner, const std::string& name, Observer observer);
    void removeObserver(const void* owner);
    void removeObserver(const void* owner, const std::string& name);
    void postNotification(const std::string& name, runtime::Value userInfo = {});

    size_t observerCount(const std::string& name) const;

private:
    struct Entry {
        const void* owner;
        Observer observer;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    // Recursive: an observer may add or remove observers (its own post included).
    mutable std::recursive_mutex mMutex;
    std::map<std::string, List> mObservers;
};

}  // namespace ios
