/*
 * Holds closed pages for reuse: PushView adds at the back, and GetView takes out the page it
 * returns, so the next asker cannot be given the same one.
 */
#include "mainscreen/GameBase/Main/model/ViewPool.h"

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Error.h"

namespace GameBase::Main::model {

ViewPool::ViewPool() = default;

void ViewPool::endSingleton() {
    for (auto& view : _Pool) view->dispose();
}

void ViewPool::PushView(std::shared_ptr<view::ContentView> view) {
    // Room is made before the push: with POOL_MAX at 1, pushing B while A is pooled disposes A.
    while (!_Pool.empty() && _Pool.size() >= POOL_MAX) {
        auto oldest = _Pool.front();
        _Pool.erase(_Pool.begin());
        oldest->dispose();
    }
    _Pool.push_back(std::move(view));
}

std::shared_ptr<view::ContentView> ViewPool::GetView(int32_t key) {
    return GetView(key, [](const view::ContentView&) { return true; });
}

std::shared_ptr<view::ContentView> ViewPool::GetView(int32_t key,
                                                     const std::function<bool(const view::ContentView&)>& fits) {
    for (auto it = _Pool.begin(); it != _Pool.end(); ++it) {
        if ((*it)->key() == key && fits(**it)) {
            // The pointer is copied first, since erase() ends both the slot and the iterator.
            auto view = *it;
            _Pool.erase(it);
            return view;
        }
    }
    return nullptr;
}

}  // namespace GameBase::Main::model
