#pragma once
// The treasure strengthening page (window key 118): the hero list shared with
// the equipment screens (picker purpose 1), the hero's four worn treasures,
// the chosen treasure's name, attribute lines and main value, the grid of what
// may be fed to it, and a level label, main value and experience bar that blink
// between now and after feeding the chosen items. The treasure and the chosen
// items live in the treasure model (StrongItem, StrongItems).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/view/WearPage.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Consts {
class ColorTxt;
class ColorTxt2;
}  // namespace common::Consts
namespace common::uiComponents {
class BitmapEx;
class Canvas;
class CloseEvent;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::Equip::view {
class EquipMerList;
}

namespace Module::treasure::treasureStrong {

class TBStrongItem;
class TStrongList;

class TStrongView : public Module::Item::view::WearPage {
public:
    static constexpr const char* LAYOUT = "item/item_treasure.ui";
    static constexpr int32_t MERC_SELECT_EQUIP = 1;
    // Choosing by hand has no limit; the automatic choice stops here.
    static constexpr size_t AUTO_SELECT_MAX = 200;
    static constexpr int32_t TOP_LEVEL = 300;
    static constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000, GOLD = 0xF8AD02;
    // Texts: success and failure words, no treasure, nothing chosen, top level,
    // the two questions (too much experience, valuable items) and the OK
    // caption, the masked slot, the full label, Cancel.
    static constexpr int32_t TEXT_DONE = 1205, TEXT_FAILED = 1208, TEXT_NO_TREASURE = 1623, TEXT_NO_CHOICE = 1624;
    static constexpr int32_t TEXT_TOP = 1625, TEXT_ASK_VALUABLE = 1626, TEXT_ASK_FULL = 1627, TEXT_OK = 1210;
    static constexpr int32_t TEXT_NOT_TREASURE = 1660, TEXT_FULL = 761, TEXT_CANCEL = 52;

    TStrongView();
    ~TStrongView() override;
    std::string className() const override { return "TStrongView"; }

    void updateAll() override;
    void checkMer() override;
    void updateMerList() override;
    void clickMer(const Merc& merc);
    void updateMerc() override;
    void updateEquip() override;
    void touchEquip(int32_t slot);
    void showItemInfo(const Item& item);
    void updateList() override;
    // The grid's order: defined items first, experience cards first, then lower
    // quality, lower level, higher kind, higher career, lower id, lower world id.
    static bool sort_equip(const Item& a, const Item& b);
    void clickCard(const Item& item);
    void autoSelect();
    void updateExp();
    void startBlick();
    void qianghua();
    void levelFunc1(::common::uiComponents::CloseEvent* event);
    void levelFunc(::common::uiComponents::CloseEvent* event);
    void showResult(bool success);

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    // What the preview holds (read by tests and the tour).
    int32_t _eatExp = 0, _needExp = 0, _maxExp = 0, _oldLv = 0, _newLv = 0, _maxLv = 0;
    double _oldScale = 0, _newScale = 0;
    bool _isFull = false, _hasHight = false;
    int32_t _oldValue = 0, _newValue = 0;
    bool _needBlick = false;
    int32_t _blick_counter = 0;
    bool _show_flag = false;
    const int32_t B_RANK = 50;
    int32_t _seeCounter = 0;
    const int32_t MaxSee = 40;

    TBStrongItem* cell(int32_t slot) const;
    TStrongList* list() const { return _list.get(); }
    Module::Equip::view::EquipMerList* merList() const { return _merList.get(); }
    engine::display::DisplayObject* autoButton() const { return getChildDeeply("_N_btn_auto"); }
    engine::display::DisplayObject* confirmButton() const { return getChildDeeply("_N_btn_zb"); }
    // The candidates in the grid's order, as last given to it.
    const std::vector<Item>& gridItems() const { return mGrid; }

protected:
    void onInitView() override;
    int32_t selectPurpose() const override { return MERC_SELECT_EQUIP; }
    void onHeroChange() override;

private:
    void addEvent() override;
    void startFrames();
    // Shows one blink phase's texts, colours and bar style (not the opacity).
    void showPhase(int32_t phase);

    std::shared_ptr<TStrongList> _list;
    std::shared_ptr<Module::Equip::view::EquipMerList> _merList;
    std::array<std::shared_ptr<TBStrongItem>, 5> _equipArr{};
    std::vector<Item> mGrid;
    engine::text::TextField *_name = nullptr, *_atk = nullptr, *_def = nullptr, *_hp = nullptr;
    engine::text::TextField *_itemName = nullptr, *_value = nullptr, *_strong = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt2> _des;
    std::shared_ptr<::common::Consts::ColorTxt> _exp;
    ::common::uiComponents::Canvas *_lvBar = nullptr, *_career = nullptr;
    engine::display::DisplayObject *_attIconTf = nullptr, *_defIconTf = nullptr, *_hpIconTf = nullptr;
    ::common::uiComponents::BitmapEx* _cz_tips = nullptr;
    // The label texts of the preview, made when it changes, not per frame.
    std::string mLvBare, mLvNow, mLvAfter, mValueNow, mValueAfter;
    // The phase last shown: -1 none, 0 still, 1 now, 2 after.
    int32_t mShownPhase = -1;
    runtime::Subscription mFrames;
};

}  // namespace Module::treasure::treasureStrong
