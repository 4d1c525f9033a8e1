#pragma once
// Keeps the page closed last so that opening the same page again reuses it.
#include <cstdint>
#include <memory>
#include <vector>

namespace GameBase::Main::view {
class ContentView;
}

namespace GameBase::Main::model {

class ViewPool {
public:
    static constexpr size_t POOL_MAX = 1;

    static ViewPool& GetInstance();
    // Throws "ViewPool only allowed single instance." while the instance exists.
    ViewPool();
    // Disposes the pooled pages (tests).
    static void resetInstance();

    // The page pooled before is disposed.
    void PushView(std::shared_ptr<view::ContentView> view);
    // Takes the pooled page of `key` out; null when there is none.
    std::shared_ptr<view::ContentView> GetView(int32_t key);

private:
    std::vector<std::shared_ptr<view::ContentView>> _Pool;
};

}  // namespace GameBase::Main::model
