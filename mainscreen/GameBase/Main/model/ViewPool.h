#pragma once
// Keeps the page closed last so that opening the same page again reuses it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "services/common/Singleton/Singleton.h"

namespace GameBase::Main::view {
class ContentView;
}

namespace GameBase::Main::model {

class ViewPool {
    VELMORA_SINGLETON_WITH_TEXT(ViewPool, Ref, GetInstance, Account, "ViewPool only allowed single instance.")
public:
    // resetInstance() disposes the pooled views first.
    void endSingleton();
    static constexpr size_t POOL_MAX = 1;

    // Throws "ViewPool only allowed single instance." while the instance exists.
    ViewPool();

    // The page pooled before is disposed.
    void PushView(std::shared_ptr<view::ContentView> view);
    // Takes the pooled page of `key` out; null when there is none.
    std::shared_ptr<view::ContentView> GetView(int32_t key);
    // As GetView, for a page that `fits` accepts too (of the asker's class: two
    // classes may share a key); any other stays pooled.
    std::shared_ptr<view::ContentView> GetView(int32_t key, const std::function<bool(const view::ContentView&)>& fits);

private:
    std::vector<std::shared_ptr<view::ContentView>> _Pool;
};

}  // namespace GameBase::Main::model
