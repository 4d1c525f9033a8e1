#pragma once
// The fairy level-up page (window key 110): a hero strip, the chosen hero's
// six worn fairies (one of them the fairy to raise, EmblemMgr::UPLV_ITEM), the
// grid of fairies nobody wears to choose food from, and the preview of the
// feed: the experience gained against what the fairy can still take, and a
// level line, description and bar that blink between the present level and
// the level after feeding. The level-up button checks the choice, asks before
// wasting experience (1209) and before feeding rare fairies (1616), and feeds
// through FairyCtrl::eat.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/item/Module/Item/view/HeroStripPage.h"
#include "platform/runtime/lang/Subscription.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class Canvas;
class CloseEvent;
}  // namespace common::uiComponents
namespace engine::text {
class TextField;
}
namespace Module::Fairy::view {
class FairyItem;
}
namespace Module::Fairy::view::wear {
class FairyMercList;
}

namespace Module::Fairy::view::upLv {

class FairyUpList;

class FairyUpView : public Module::Item::view::HeroStripPage {
public:
    static constexpr const char* LAYOUT = "fairy/fairy_lvup.ui";
    static constexpr int32_t SLOTS = 6;
    static constexpr double STRIP_X = 35, STRIP_Y = 25;
    static constexpr double EXP_RAISE = 5, EXP_WIDTH = 800;
    static constexpr int32_t ALERT_WIDTH = 400, ALERT_HEIGHT = 250;
    static constexpr uint32_t GOLD = 0xF8AD02, GREEN = 0x00FF00, RED = 0xFF0000, WHITE = 0xFFFFFF;
    static constexpr const char* BAR_NOW = "Canvas11";
    static constexpr const char* BAR_AFTER = "Canvas12";
    // Fairies of this quality or more, other than experience fairies, are asked about.
    static constexpr int32_t RARE_QUALITY = 4;
    static constexpr int32_t TEXT_CANCEL = 52, TEXT_TOP_LINE = 761, TEXT_ASK_FULL = 1209, TEXT_OK = 1210,
                             TEXT_NO_FAIRY = 1211, TEXT_NO_FOOD = 1212, TEXT_TOP = 1213, TEXT_EXP = 1214,
                             TEXT_RAISING = 1578, TEXT_VIEW = 1525, TEXT_EXP_BASE = 1531, TEXT_LAST_FOOD = 1532,
                             TEXT_LVUP = 1533, TEXT_AUTO = 1534, TEXT_ASK_RARE = 1616;

    FairyUpView();
    ~FairyUpView() override;
    std::string className() const override { return "FairyUpView"; }

    void updateAll() override;
    void checkFirstMer();
    void updateMerList();
    void updateEquips();
    void updateEquipInfo();
    void updateItems();
    void updateExp();
    void startBlick();

    void touchMer(const Merc& merc);
    void touchEquip(int32_t slot);
    void clickCard(const Item& item);
    void lvup();
    void select_123();
    void touchPic();
    void levelFunc1(::common::uiComponents::CloseEvent* event);
    void levelFunc(::common::uiComponents::CloseEvent* event);

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onActive() override;
    void onDeactive() override;
    void dispose() override;

    // This page's key into EmblemMgr::select_dic and its hero-picker purpose.
    const int32_t mode;
    const int32_t select_mode;
    static constexpr int32_t B_RANK = 50;
    static constexpr int32_t MaxSee = 40;

    // The preview and the blink, as the last updateExp and startBlick left them.
    int32_t _eatExp = 0, _needExp = 0, _maxExp = 0, _oldLv = 0, _newLv = 0, _maxLv = 0;
    double _oldScale = 0, _newScale = 0;
    std::string _oldDes, _newDes;
    bool _isFull = false, _hasHight = false, _needBlick = false, _show_flag = false;
    int32_t _blick_counter = 0, _seeCounter = 0;

    FairyItem* slot(int32_t n) const;
    FairyUpList* list() const { return _list.get(); }
    wear::FairyMercList* merList() const { return _merList.get(); }
    ::common::Consts::ColorTxt* expLine() const { return _expDes.get(); }
    ::common::uiComponents::Canvas* bar() const { return _lvBar; }
    engine::text::TextField* levelLine() const { return _lv; }
    engine::text::TextField* description() const { return _des; }
    bool listening() const { return mFrames.active(); }

protected:
    void onInitView() override;
    int32_t selectPurpose() const override { return select_mode; }

private:
    enum Phase { NONE = -1, STILL = 0, NOW = 1, AFTER = 2 };
    void showPhase(Phase phase);
    void addEvent();
    void removeEvent();
    void ask(int32_t text, void (FairyUpView::*next)(::common::uiComponents::CloseEvent*));

    std::array<std::shared_ptr<FairyItem>, SLOTS + 1> _equipArr{};
    std::shared_ptr<wear::FairyMercList> _merList;
    std::shared_ptr<FairyUpList> _list;
    ::common::uiComponents::Canvas* _lvBar = nullptr;
    engine::text::TextField* _lv = nullptr;
    engine::text::TextField* _name = nullptr;
    engine::text::TextField* _des = nullptr;
    engine::text::TextField* _name2 = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _expDes;
    // The level lines of both halves, made by the preview so the blink only switches them.
    std::string mLvNow, mLvAfter;
    Phase mShownPhase = NONE;
    runtime::Subscription mFrames;
};

}  // namespace Module::Fairy::view::upLv
