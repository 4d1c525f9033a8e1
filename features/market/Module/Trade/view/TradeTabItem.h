#pragma once
// One bag item of the item picker's grid: level, quality frame, icon and the
// tick of the chosen item. A tap that dragged nothing chooses it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Item::Record {
class ItemBase;
}

namespace Module::Trade::view {

class TradeTabItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Item = std::shared_ptr<Item::Record::ItemBase>;
    static constexpr const char* LAYOUT = "trade/trade_select_item.ui";
    static constexpr const char* ATLAS = "main";

    explicit TradeTabItem(Item info);
    ~TradeTabItem() override;
    std::string className() const override { return "TradeTabItem"; }

    void setInfo(Item info);
    void judge();
    void dismiss(int32_t selected);
    // Chooses the cell's item, as a tap that dragged nothing does.
    void choose();
    bool ticked() const;
    const Item& info() const { return _info; }

protected:
    void onInitView() override;

private:
    void onTouchHandler(engine::events::Event* event);

    Item _info;
    int32_t _world_id = 0;
    int32_t _select_id = 0;
    runtime::Subscriptions mSubs2;
};

}  // namespace Module::Trade::view
