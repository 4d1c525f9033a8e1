#pragma once
// One listing row of both trading-house pages: quality frame, icon, name in its
// quality colour, level, remaining time and price. A tap that dragged nothing
// opens the listing's detail pop-up and asks for its item.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace Module::Trade::Record {
class TradeInfo;
}

namespace Module::Trade::view {

class TradeItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    using Info = std::shared_ptr<Record::TradeInfo>;
    static constexpr const char* LAYOUT = "trade/trade_item.ui";
    static constexpr const char* ATLAS = "main";
    static constexpr int32_t TEXT_EXPIRED = 270;
    static constexpr const char* SHOW_INFO = "evt_only_load_trade_buy";

    explicit TradeItem(Info info);
    ~TradeItem() override;
    std::string className() const override { return "TradeItem"; }

    void setInfo(Info info);
    // The row's remaining-time text for a listing.
    static void writeTimeText(std::string& out, const Record::TradeInfo& info);
    // How many icons a row keeps shown once: a row scrolled onto another
    // listing of one of these shows it again without loading it.
    static constexpr size_t KEPT_ICONS = 12;
    // Opens the row's listing, as a tap that dragged nothing does.
    void open();
    const Info& info() const { return _info; }

protected:
    void onInitView() override;

private:
    void onTouchHandler(engine::events::Event* event);

    Info _info;
    // The texts written each time the row takes a listing, buffers kept.
    std::string _timeText, _iconPath;
    int32_t _trade_id = 0, _account_id = 0, _world_id = 0;
    runtime::Subscriptions mTouch;
};

}  // namespace Module::Trade::view
