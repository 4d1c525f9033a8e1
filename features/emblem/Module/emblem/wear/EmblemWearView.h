#pragma once
// The emblem wearing page (window key 91): a hero strip, the chosen hero's name
// and stats, the three emblems the hero wears, the grid of unworn emblems, and
// the details of the emblem last touched with an arrow comparing it with the
// hero's worn emblem of its kind. From it emblems are worn, taken off and sold,
// one quality of unworn emblems is sold at once, and the emblem tower opens.
// Every request goes through the item controller.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/view/CompareArrow.h"
#include "features/item/Module/Item/view/NextTouchCloser.h"
#include "features/item/Module/Item/view/WearPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace common::Consts {
class ColorTxt2;
}
namespace common::uiComponents {
class CloseEvent;
class Scale9Button;
}  // namespace common::uiComponents
namespace engine::events {
class TouchEvent;
}
namespace engine::text {
class TextField;
}
namespace Module::Item::Main {
class ItemController;
}

namespace Module::emblem::wear {

class EmblemItem;
class EmblemList;
class EmblemMerList;

class EmblemWearView : public Module::Item::view::WearPage {
public:
    static constexpr const char* LAYOUT = "emblem/emblem_wear.ui";
    static constexpr int32_t MERC_SELECT_EMBLEM_WEAR = 12;
    static constexpr double ARROW_X = Module::Item::view::CompareArrow::X, ARROW_Y = Module::Item::view::CompareArrow::Y;
    static constexpr double GRID_X = 280, GRID_Y = 250;
    // From this quality up a sale asks first.
    static constexpr int32_t ASK_FROM_QUALITY = 4;
    static constexpr uint32_t LABEL_ON = 0xFFF5DD, LABEL_OFF = 0x999999;
    // Texts: the buttons, the sale question and its captions, the quality names
    // and the sale-by-quality question's parts and captions.
    static constexpr int32_t TEXT_SELL_ALL = 1516, TEXT_SELL = 1514, TEXT_GET = 1515;
    static constexpr int32_t TEXT_WEAR = 746, TEXT_TAKE_OFF = 747;
    static constexpr int32_t TEXT_ASK_SELL = 735, TEXT_ASK_SELL_OK = 736, TEXT_ASK_SELL_CANCEL = 737;
    static constexpr int32_t TEXT_QUALITY_1 = 738;
    static constexpr int32_t TEXT_ASK_ALL = 741, TEXT_ASK_ALL_2 = 742, TEXT_ASK_ALL_3 = 743;
    static constexpr int32_t TEXT_ASK_ALL_OK = 744, TEXT_ASK_ALL_CANCEL = 745;

    EmblemWearView();
    ~EmblemWearView() override;
    std::string className() const override { return "EmblemWearView"; }

    // The grid's order: emblems before blank records, higher quality, higher
    // level, lower slot kind, lower career, higher definition, higher world id.
    static int32_t sort_equip(const Item& a, const Item& b);

    void updateAll() override;
    void checkMer() override;
    void updateMerList() override;
    void updateMerc() override;
    void updateList() override;
    void updateEquip() override;
    void showItemInfo(const Item& item);
    void judgeEquip(int32_t kind, int32_t value);
    void setJt(int32_t value);
    void PlayEffect(const std::string& path);
    void OnCircleEffEnd();
    void clickMer(const Merc& merc);
    void clickCard(const Item& item);
    void touchEquip(int32_t slot);
    void onTouchBtn1();
    void onTouchBtn2();
    void dosell(::common::uiComponents::CloseEvent* event);
    void openSellPanel();
    void onekeySell(int32_t quality);
    void onkeySellFun(::common::uiComponents::CloseEvent* event);
    void get_stuff();

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;
    void dispose() override;

    // The screen number the grid and the slots mark their emblem under.
    int32_t mode = 1;
    int32_t jt() const { return _jt; }
    EmblemItem* cell(int32_t slot) const;
    EmblemList* list() const { return _list.get(); }
    EmblemMerList* merList() const { return _merList.get(); }
    const std::shared_ptr<::common::Display::EffectMovie>& arrow() const { return mArrow.effect(); }
    engine::display::DisplayObject* actionTab() const { return _btnTab; }
    // The action tab's wear (or take-off) button.
    ::common::uiComponents::Scale9Button* wearButton() const { return _btn1; }
    engine::display::DisplayObject* sellPanel() const { return _sell; }
    const std::vector<int32_t>& sellIds() const { return _sellIds; }

protected:
    void onInitView() override;
    int32_t selectPurpose() const override { return MERC_SELECT_EMBLEM_WEAR; }
    void markChosen(int32_t worldId) override;

private:
    void setButton(::common::uiComponents::Scale9Button* button, bool on);

    std::shared_ptr<Module::Item::Main::ItemController> _itemController;
    int32_t _jt = 0;
    std::array<std::shared_ptr<EmblemItem>, 4> _equipArr{};
    std::shared_ptr<EmblemList> _list;
    std::shared_ptr<EmblemMerList> _merList;
    std::vector<int32_t> _sellIds;
    int32_t _quality = 0;
    Module::Item::view::CompareArrow mArrow;
    engine::text::TextField *_name = nullptr, *_atk = nullptr, *_def = nullptr, *_hp = nullptr;
    engine::text::TextField *_itemName = nullptr, *_gold = nullptr, *_value = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt2> _des;
    engine::display::DisplayObject *_attIconTf = nullptr, *_defIconTf = nullptr, *_hpIconTf = nullptr;
    engine::display::DisplayObject* _btnTab = nullptr;
    ::common::uiComponents::Scale9Button *_btn1 = nullptr, *_btn2 = nullptr;
    engine::display::DisplayObject* _sell = nullptr;
    // The action tab, and the panel of qualities to sell, close at the next touch.
    Module::Item::view::NextTouchCloser mTabCloser;
    Module::Item::view::NextTouchCloser mSellCloser;
};

}  // namespace Module::emblem::wear
