#pragma once
// The equipment panel (content page, window key 36): a hero with the four
// items it wears, the unworn equipment or treasures, the selected item's
// details with a better/worse arrow, and the actions wear, take off, sell,
// one-key sale by quality and lock. Every request goes through the item
// controller; the panel redraws on the bag and hero events.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/view/CompareArrow.h"
#include "features/item/Module/Item/view/WearPage.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Consts {
class ColorTxt2;
}
namespace common::uiComponents {
class BitmapEx;
class Canvas;
class CloseEvent;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::Item::Record {
class ItemCfg;
}

namespace Module::Equip::view {

class EquipItem;
class EquipList;
class EquipMerList;

class EquipView : public Module::Item::view::WearPage {
public:

    static constexpr int32_t KEY = 36;
    static constexpr const char* LAYOUT = "item/item_equip.ui";
    static constexpr const char* GREEN_ARROW = Module::Item::view::CompareArrow::UP;
    static constexpr const char* RED_ARROW = Module::Item::view::CompareArrow::DOWN;
    // Hero-selection purpose whose first pick is the hero shown.
    static constexpr int32_t SELECTION = 1;
    static constexpr int32_t TYPE_TREASURE = 8;
    // A single item of this quality or higher is sold only after a confirmation.
    static constexpr int32_t CONFIRM_QUALITY = 4;
    static constexpr uint32_t FONT_ON = 0xFFF5DD;
    static constexpr uint32_t FONT_OFF = 0x999999;
    // Texts: wear, take off, one-key sale, sell, the quality menu, the sale
    // confirmation with its buttons, the one-key confirmation and its quality
    // names, nothing to sell.
    static constexpr int32_t TEXT_WEAR = 733;
    static constexpr int32_t TEXT_TAKE_OFF = 734;
    static constexpr int32_t TEXT_ONE_KEY = 1516;
    static constexpr int32_t TEXT_SELL = 1517;
    static constexpr int32_t TEXT_QUALITY_1 = 1518;
    static constexpr int32_t TEXT_SELL_CONFIRM = 722;
    static constexpr int32_t TEXT_SELL_OK = 723;
    static constexpr int32_t TEXT_SELL_CANCEL = 724;
    static constexpr int32_t TEXT_QUALITY_NAME_1 = 725;
    static constexpr int32_t TEXT_ONE_KEY_HEAD = 728;
    static constexpr int32_t TEXT_ONE_KEY_MIDDLE = 729;
    static constexpr int32_t TEXT_ONE_KEY_TAIL = 730;
    static constexpr int32_t TEXT_ONE_KEY_OK = 731;
    static constexpr int32_t TEXT_ONE_KEY_CANCEL = 732;
    static constexpr int32_t TEXT_NOTHING_TO_SELL = 1600;
    static constexpr const char* LOCKED_TIP = "已锁定，不会出现在宝物强化材料列表里";
    static constexpr const char* UNLOCKED_TIP = "已解锁，会出现宝物强化材料列表里";

    EquipView();
    ~EquipView() override;
    std::string className() const override { return "EquipView"; }

    static int32_t sort_equip(const Item& a, const Item& b);
    // sort_equip on definitions already looked up (null: none).
    static int32_t compareEquip(const Module::Item::Record::ItemBase* a, const Module::Item::Record::ItemCfg* ca,
                                const Module::Item::Record::ItemBase* b, const Module::Item::Record::ItemCfg* cb);
    // The main value of an item: attack, defence or hit points by part, plus a
    // treasure's strengthening bonus.
    static int32_t mainValue(const Module::Item::Record::ItemBase& item);

    void setJt(int32_t n);

    // Refreshing.
    void checkMer() override;
    void updateMerList() override;
    void updateMerc() override;
    void updateList() override;
    void updateEquip() override;
    void updateAll() override;
    void setListType(int32_t n);
    void showItemInfo(const Item& item);
    void judgeEquip(int32_t part, int32_t value);

    // Touches.
    void clickCard(const Item& item);
    void clickMer(const Merc& merc);
    void touchEquip(int32_t slot);
    void onCloseHandler(engine::events::Event* e);
    void onTouchBtn1();
    void onTouchBtn2();
    void dosell(::common::uiComponents::CloseEvent* answer);
    void _btnTouchHandler();
    void onCloseHandler1(engine::events::Event* e);
    void onekeySell(int32_t quality);
    void onkeySellFun(::common::uiComponents::CloseEvent* answer);
    void touchlock();

    void onDeactive() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    // State, read by tests and screenshots.
    int32_t _listType = 1;
    int32_t _jt = 0;
    int32_t _quality = 0;
    std::vector<int32_t> _sellIds;
    int32_t _touchTimes = 0;
    int32_t _touchTimes1 = 0;
    EquipList* list() const { return _list.get(); }
    EquipList* treasureList() const { return _t_list.get(); }
    EquipMerList* merList() const { return _merList.get(); }
    EquipItem* slot(int32_t i) const { return i >= 1 && i <= 4 ? _equipArr[i].get() : nullptr; }
    engine::display::DisplayObject* btnTab() const { return _btnTab; }
    engine::display::DisplayObject* sellMenu() const { return _sell; }
    ::common::uiComponents::Scale9Button* btn1() const { return _btn1; }
    ::common::uiComponents::Scale9Button* btn2() const { return _btn2; }
    engine::text::TextField* field(const std::string& name) const;
    const std::string& arrowPath() const { return mArrow.path(); }
    const std::string& lockTexture() const { return mLockTexture; }
    bool hasArrow() const { return mArrow.effect() != nullptr; }
    bool listening() const { return mBus.activeCount() > 0; }

protected:
    void onInitView() override;
    int32_t selectPurpose() const override { return SELECTION; }
    void onBagChange() override;

private:
    void addEvent() override;
    void stopEffect();
    void openActions();
    void setButton(::common::uiComponents::Scale9Button* button, bool on);
    std::vector<Item> wornList(int32_t hero) const;
    runtime::Subscription tap(engine::display::DisplayObject* target, std::function<void()> fn);

    std::shared_ptr<EquipList> _list, _t_list;
    std::shared_ptr<EquipMerList> _merList;
    std::array<std::shared_ptr<EquipItem>, 5> _equipArr{};
    Module::Item::view::CompareArrow mArrow;
    std::shared_ptr<::common::Consts::ColorTxt2> _des;
    engine::display::DisplayObject *_lock = nullptr, *_btnTab = nullptr, *_sell = nullptr, *_valueTab = nullptr;
    engine::display::DisplayObject *_choose = nullptr, *_choose2 = nullptr, *_career = nullptr, *_goldIcon = nullptr;
    engine::display::DisplayObject *_cz_tips = nullptr, *_numBg = nullptr;
    engine::display::DisplayObject *_iconAtk = nullptr, *_iconDef = nullptr, *_iconHp = nullptr;
    engine::text::TextField *_name = nullptr, *_atk = nullptr, *_def = nullptr, *_hp = nullptr;
    engine::text::TextField *_itemName = nullptr, *_gold = nullptr, *_value = nullptr, *_num = nullptr;
    ::common::uiComponents::Scale9Button *_btn1 = nullptr, *_btn2 = nullptr;
    std::string mLockTexture;
    runtime::Subscription mStageTouch, mStageTouch1;
};

}  // namespace Module::Equip::view
