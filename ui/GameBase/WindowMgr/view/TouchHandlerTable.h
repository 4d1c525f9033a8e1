#pragma once
// The touch handlers a view class offers by name ("okBtnTouchHandler",
// "listMoveTouchHandler"), so that a touch on a bound child finds the member
// operation its name forms. One static table per view class, chained to the
// table of its base class:
//
//   const TouchHandlerTable* touchHandlers() const override {
//       static const TouchHandlerTable table = TouchHandlerTable(BaseView::touchHandlers())
//           .add("okBtnTouchHandler", &MyView::okBtnTouchHandler);
//       return &table;
//   }
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace engine::events {
class TouchEvent;
}

namespace GameBase::WindowMgr::view {

class BaseView;

class TouchHandlerTable {
public:
    using Handler = std::function<void(BaseView&, engine::events::TouchEvent*)>;

    explicit TouchHandlerTable(const TouchHandlerTable* base = nullptr) : mBase(base) {}

    // A member of view class V taking the touch event, or nothing.
    template <class V, class R, class... P>
    TouchHandlerTable& add(std::string name, R (V::*method)(P...)) {
        static_assert(sizeof...(P) <= 1, "a touch handler takes the touch event or nothing");
        mEntries[std::move(name)] = [method](BaseView& view, engine::events::TouchEvent* event) {
            auto& self = static_cast<V&>(view);
            if constexpr (sizeof...(P) == 0) {
                (self.*method)();
                (void)event;
            } else {
                (self.*method)(event);
            }
        };
        return *this;
    }

    // The handler of that name here or in a base class's table; null when none.
    const Handler* find(std::string_view name) const {
        for (const TouchHandlerTable* t = this; t; t = t->mBase) {
            auto it = t->mEntries.find(std::string(name));
            if (it != t->mEntries.end()) return &it->second;
        }
        return nullptr;
    }

private:
    const TouchHandlerTable* mBase;
    std::unordered_map<std::string, Handler> mEntries;
};

}  // namespace GameBase::WindowMgr::view
