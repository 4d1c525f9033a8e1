// The ranking stops: the home page's rankings button opens the rankings on the
// fight-point list ("rank"); the hero tab lists the served heroes with their
// stars and figures ("rankhero"); a fight-point row shows that player's heroes
// ("rankother"); the ranking page's race button opens the race on its first
// tab, whose rows show each state ("rankrace"). Rankings open at level 12
// (feature 8): before, the button shows the lock's tip ("ranklocked").
#include "features/rank/visits/RankStops.h"

#include "display/display/DisplayObject.h"
#include "features/rank/Module/Rank/Controller/RankCtrl.h"
#include "features/rank/Module/Rank/Manager/RankMgr.h"
#include "features/rank/Module/Rank/view/fightPoint/RankFPItem.h"
#include "features/rank/Module/Rank/view/fightPoint/RankFPView.h"
#include "features/rank/Module/Rank/view/yingling/RankYLItem.h"
#include "features/rank/Module/Rank/view/yingling/RankYLView.h"
#include "features/rank/Module/chongBang/controller/ChongBangCtrl.h"
#include "features/rank/Module/chongBang/model/ChongBangVo.h"
#include "features/rank/Module/chongBang/view/ChongBangCell.h"
#include "features/rank/Module/chongBang/view/ChongBangList.h"
#include "features/rank/Module/chongBang/view/ChongBangView.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "mainscreen/Tour/VisitStop.h"
#include "mainscreen/Tour/VisitStops.h"
#include "net/Socket/rankCmd/SCMD1304.h"
#include "net/Socket/rankCmd/SCMD1305.h"
#include "ui/common/uiComponents/LMList/LMList.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/BaseView.h"

namespace Module::Rank::visits {

namespace {

using Controller::RankCtrl;
using engine::display::DisplayObject;
using GameBase::WindowMgr::model::PopKey;
using tour::HeadlessTap;

// Rows of class Row in `root` that are built and hold a record; at least `count`.
template <class Row>
Row* builtRow(DisplayObject* root, size_t index) {
    size_t seen = 0;
    Row* found = nullptr;
    HeadlessTap::find(root, [&](DisplayObject& object) {
        auto* row = dynamic_cast<Row*>(&object);
        if (!row || !row->skin() || !row->data()) return false;
        if (seen++ < index) return false;
        found = row;
        return true;
    });
    return found;
}

view::fightPoint::RankFPItem* fightPointRow(size_t index) {
    auto page = RankCtrl::getInstance()->fightPointPage();
    if (!page || !page->list() || !tour::pageShown(PopKey::UI_RANK_FP)) return nullptr;
    return builtRow<view::fightPoint::RankFPItem>(page->list(), index);
}

bool fightPointsListed() { return Manager::RankMgr::getInstance()->rank_fp_info && fightPointRow(3) != nullptr; }

bool heroesListed() {
    auto page = RankCtrl::getInstance()->heroPage();
    return page && page->list() && Manager::RankMgr::getInstance()->rank_yl_info &&
           tour::pageShown(PopKey::UI_RANK_YL) && builtRow<view::yingling::RankYLItem>(page->list(), 3) != nullptr;
}

DisplayObject* raceButton() {
    auto page = RankCtrl::getInstance()->fightPointPage();
    if (!page || !tour::pageShown(PopKey::UI_RANK_FP)) return nullptr;
    auto* button = page->chongBangButton();
    return button && button->visible() && button->touchable() ? button : nullptr;
}

bool raceRowsShown() {
    auto page = Module::chongBang::controller::ChongBangCtrl::Instance()->chongBangView();
    if (!page || !page->list() || !tour::pageShown(PopKey::CHONG_BANG_LV)) return false;
    // The states have come in once a row is claimed.
    bool stated = false;
    for (const auto& row : page->rows()) stated = stated || row->prizeState != 0;
    return stated && builtRow<Module::chongBang::view::ChongBangCell>(page->list(), 3) != nullptr;
}

// The feature table's row of the rankings (sys_open.xml).
constexpr int32_t RANKINGS_FEATURE = 8;

}  // namespace

void addTourStops() {
    tour::VisitStops::add(
        {.name = "rank",
         .via = "home",
         .button =
             [](DisplayObject& root) { return tour::homeButtonInView(root, mainpage::view::MainBtn::ID_RANKINGS); },
         .reached = fightPointsListed,
         .accounts = tour::ANY_ROLE,
         .walk = tour::Walk::Opens,
         .feature = RANKINGS_FEATURE});
    tour::VisitStops::add(tour::lockedStop("ranklocked", mainpage::view::MainBtn::ID_RANKINGS, RANKINGS_FEATURE));
    tour::VisitStops::add({.name = "rankhero",
                           .via = "rank",
                           .button = [](DisplayObject& root) { return tour::tabButton(root, PopKey::UI_RANK_YL); },
                           .reached = heroesListed,
                           .tab = true,
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Stays});
    tour::VisitStops::add({.name = "rankother",
                           .via = "rank",
                           .button = [](DisplayObject&) -> DisplayObject* { return fightPointRow(0); },
                           .reached = [] { return tour::pageShown(PopKey::YINGLING_OTHER_MATE); },
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Opens});
    tour::VisitStops::add({.name = "rankrace",
                           .via = "rank",
                           .button = [](DisplayObject&) { return raceButton(); },
                           .reached = raceRowsShown,
                           .accounts = tour::ANY_ROLE,
                           .walk = tour::Walk::Opens});
}

}  // namespace Module::Rank::visits
