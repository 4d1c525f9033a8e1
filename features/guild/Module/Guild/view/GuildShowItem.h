#pragma once
// One goods cell of the guild shop: the item, its price in devote, how many
// may still be bought, and the guild level it needs (normal goods) or the time
// until it can be bought again (special goods). Buying checks level, devote
// and limit in that order before the request goes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace common::Consts {
class ColorTxt;
}
namespace Socket::guildCmd {
class SCMD1151Info;
}

namespace Module::Guild::view {

class GuildShowItem : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "guild/item1.ui";
    static constexpr double LINE_GAP = 3;
    static constexpr double LINE_LIFT = 10;
    static constexpr uint32_t GREEN = 0x00FF00;
    static constexpr uint32_t RED = 0xFF0000;
    static constexpr int32_t NORMAL = 1;
    static constexpr int32_t SPECIAL = 2;
    static constexpr int32_t TEXT_LEFT = 1744;
    static constexpr int32_t TEXT_NEEDS_LEVEL = 1753;
    static constexpr int32_t TEXT_LEVEL = 1754;
    static constexpr int32_t TEXT_PRICE = 1740;
    static constexpr int32_t TEXT_LEVEL_LOW = 1741;
    static constexpr int32_t TEXT_DEVOTE_LOW = 1742;
    static constexpr int32_t TEXT_SOLD_OUT = 1743;

    explicit GuildShowItem(std::shared_ptr<Socket::guildCmd::SCMD1151Info> record);
    ~GuildShowItem() override;
    std::string className() const override { return "GuildShowItem"; }

    void updateInfo(std::shared_ptr<Socket::guildCmd::SCMD1151Info> record);
    void toBuyHandler();
    void onTimer();
    void updateCD();
    void onTimerComplete();
    void dispose() override;

    const std::shared_ptr<Socket::guildCmd::SCMD1151Info>& record() const { return _vo; }
    bool counting() const { return mTimer.active(); }
    ::common::Consts::ColorTxt* levelLine() const { return _lvColorTxtI.get(); }
    ::common::Consts::ColorTxt* priceLine() const { return _lvColorTxtII.get(); }
    ::common::Consts::ColorTxt* leftLine() const { return _lvColorTxtIII.get(); }

protected:
    void onInitView() override;

private:
    std::shared_ptr<Socket::guildCmd::SCMD1151Info> _vo;
    std::shared_ptr<::common::Consts::ColorTxt> _lvColorTxtI, _lvColorTxtII, _lvColorTxtIII;
    int32_t _leftTime = 0;
    bool mBound = false;
    runtime::Subscription mTimer;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::Guild::view
