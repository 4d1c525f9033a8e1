#pragma once
// The details window's equipment page (made with the window, kept aside): the
// owned hero's large card, its four worn pieces, the touched piece's name,
// text, price and main value, and a button to the equipment screen.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/hero/Module/YingLingNew/Ziliao/view/YLZiliaoEquipItemAsks.h"
#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace common::uiComponents {
class Scale9Button;
}
namespace Module::YingLingNew::common {
class YLMercView;
}

namespace Module::YingLingNew::Ziliao::view {

class YLZiliaoEquip : public GameBase::WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "yingling/yingling_ziliao_equip.ui";
    static constexpr int32_t SLOTS = 4;
    static constexpr double CARD_X = 135;
    static constexpr double CARD_Y = 60;
    static constexpr uint32_t BUTTON_ON = 0xFFFFFF;
    static constexpr uint32_t BUTTON_OFF = 0x999999;
    // The equipment screen's tab in its content area.
    static constexpr int32_t EQUIP_KEY = 36;

    // Items and their slot cells come after the hero roster in the library
    // order: the page asks the item store (YLZiliaoEquipItemAsks) and the
    // equipment screen (YLZiliaoEquipSlotAsks). Without them the slots stay empty.
    using ItemLine = YLZiliaoEquipItemAsks::ItemLine;
    using Piece = YLZiliaoEquipItemAsks::Piece;

    YLZiliaoEquip();
    ~YLZiliaoEquip() override;
    std::string className() const override { return "YLZiliaoEquip"; }

    void updateInfo();
    void updateMerc();
    void updateEquip();
    void touchEquip(engine::events::TouchEvent* event, int32_t slot);
    // The button: the equipment screen for this hero, and the window closes.
    void _N_btnTouchHandler();
    void dispose() override;

    engine::display::DisplayObject* slot(int32_t i) const { return _itemArr.at(i - 1).get(); }
    const Piece& slotItem(int32_t i) const { return mItems.at(i - 1); }
    engine::text::TextField* nameText() const { return _name; }
    engine::text::TextField* valueText() const { return _value; }
    engine::text::TextField* goldText() const { return _gold; }
    // 1 attack, 2 defence, 3 hit points, 0 none shown.
    int32_t statIcon() const;
    const std::shared_ptr<common::YLMercView>& mercView() const { return _mercView; }

protected:
    void onInitView() override;

private:
    void hideIcons();

    engine::text::TextField *_name = nullptr, *_des = nullptr, *_gold = nullptr, *_value = nullptr;
    engine::display::DisplayObject *_attIcon = nullptr, *_defIcon = nullptr, *_hpIcon = nullptr;
    ::common::uiComponents::Scale9Button* _btn = nullptr;
    std::shared_ptr<common::YLMercView> _mercView;
    std::array<std::shared_ptr<engine::display::DisplayObject>, SLOTS> _itemArr;
    std::array<Piece, SLOTS> mItems;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::YingLingNew::Ziliao::view
