#include "platform/ios/NotificationCenter.h"

#include <algorithm>

#include "platform/runtime/lang/Trace.h"

namespace ios {

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Observer observer) {
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    mObservers[name].push_back(std::make_shared<Entry>(Entry{owner, std::move(observer)}));
}

void NotificationCenter::removeObserver(const void* owner) {
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    for (auto it = mObservers.begin(); it != mObservers.end();) {
        for (auto& e : it->second)
            if (e->owner == owner) e->removed = true;
        std::erase_if(it->second, [](const std::shared_ptr<Entry>& e) { return e->removed; });
        it = it->second.empty() ? mObservers.erase(it) : std::next(it);
    }
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    auto it = mObservers.find(name);
    if (it == mObservers.end()) return;
    for (auto& e : it->second)
        if (e->owner == owner) e->removed = true;
    std::erase_if(it->second, [](const std::shared_ptr<Entry>& e) { return e->removed; });
    if (it->second.empty()) mObservers.erase(it);
}

void NotificationCenter::postNotification(const std::string& name, runtime::Value userInfo) {
    // Held for the whole post, so a removal on another thread waits for it to end.
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    auto it = mObservers.find(name);
    if (it == mObservers.end()) return;
    List snapshot = it->second;
    Notification notification{name, std::move(userInfo)};
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        runtime::guard([&] { return "an observer of " + name; }, [&] { entry->observer(notification); });
    }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    std::lock_guard<std::recursive_mutex> lock(mMutex);
    auto it = mObservers.find(name);
    return it == mObservers.end() ? 0 : it->second.size();
}

}  // namespace ios
