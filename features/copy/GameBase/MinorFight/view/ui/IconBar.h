#pragma once
// A grid of reward icons, four a line: the heroes first, then the items. Icons
// are kept by position for reuse: a shorter list detaches the extra ones, a
// longer one attaches them again. At most MAX_ICONS are shown.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace GameBase::MinorFight::view::ui {

class IconBar : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr int32_t ICON_SIZE = 98;
    // Far above any real reward list: the lists come from the server, and each
    // icon builds a whole layout. Entries past it are dropped with one log line.
    static constexpr size_t MAX_ICONS = 200;

    IconBar();

    // Arrays of entries {id, num} (or result rows); nothing when either is not an array.
    void showIcons(const runtime::Value& mercs, const runtime::Value& goods);
    // Every icon made so far, by position (MercIcon or GoodsIcon).
    const std::vector<std::shared_ptr<engine::display::DisplayObject>>& icons() const { return _icons; }

    void dispose() override;
    std::string className() const override { return "IconBar"; }

private:
    template <class Icon>
    Icon& iconAt(size_t position);
    void updateView();
    void adjustView();

    runtime::Value _mercs = runtime::Value::null();
    runtime::Value _goods = runtime::Value::null();
    size_t _shown = 0;
    int32_t _numPerLine = 4;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> _icons;
};

}  // namespace GameBase::MinorFight::view::ui
