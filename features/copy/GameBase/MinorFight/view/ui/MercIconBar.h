#pragma once
// One line of hero icons, 100 units apart; icons are kept by position for reuse.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace GameBase::MinorFight::view::ui {

class MercIcon;

class MercIconBar : public GameBase::WindowMgr::view::BaseView {
public:
    static constexpr int32_t ICON_GAP = 100;

    MercIconBar();

    // An array of entries {id, num} (or result rows); nothing for anything else.
    void showMercs(const runtime::Value& mercs);
    const std::vector<std::shared_ptr<MercIcon>>& icons() const { return _icons; }

    void dispose() override;
    std::string className() const override { return "MercIconBar"; }

private:
    void updateView();
    void adjustView();

    runtime::Value _mercs = runtime::Value::null();
    std::vector<std::shared_ptr<MercIcon>> _icons;
};

}  // namespace GameBase::MinorFight::view::ui
