/*
 * Shows the weekly award page: the player's rank and trophies, this week's awards and those of the
 * next rank. updateView is the centre; it runs when the skin is ready and whenever the weekly
 * award changes while the page is out of the pool. It flattens each message's crystals, goods and
 * heroes into one award list, which fillSlots spreads over numbered slots and setMcByAward draws
 * by type. Tap listeners on goods gather in mGoodsTouch and are renewed with each redraw.
 */
#include "features/arena/Module/pvp/view/PVPAwardView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/pvp/model/PVPEvent.h"
#include "features/arena/Module/pvp/model/PVPManager.h"
#include "features/arena/Module/pvp/view/PVPMainView.h"
#include "features/arena/Module/pvp/view/PVPResultView.h"
#include "features/copy/GameBase/MinorFight/view/ui/MercIconBar.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/settings/Module/setting/model/SettingManager.h"
#include "net/Socket/pvpCmd/SCMD1906.h"
#include "net/Socket/pvpCmd/SCMD1906NodeGoods.h"
#include "net/Socket/pvpCmd/SCMD1906NodeMerc.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace Module::pvp::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using Module::arena::model::val;
using R = PVPResultView;

namespace {

// Null covers items and heroes, which setMcByAward draws in branches of its own, and unknown
// types, which get neither icon nor number.
const char* weekIcon(int32_t type) {
    switch (type) {
        case R::AWARD_GOLD: return "_N_canvas_awardIconGold";
        case R::AWARD_CRYSTAL: return "_N_canvas_awardIconShuiJing";
        case R::AWARD_DIAMOND: return "_N_canvas_awardIconZuanShi";
        case R::AWARD_EXP: return "_N_label_awardIconEXP";
        case R::AWARD_TROPHY: return "_N_canvas_awardIconJiangBei";
        default: return nullptr;
    }
}

// The order of the pushes decides the slots: crystals, then goods, then heroes. Empty entries are
// left out so that they take no slot. For 50 crystals, goods 7 twice, goods with id 0 and hero 3
// once, the list is {crystal, 50, 0}, {item, 2, 7}, {hero, 1, 3}.
template <class Goods, class Mercs>
std::vector<PVPAwardView::Award> awardsOf(int32_t crystals, const Goods& goods, const Mercs& mercs) {
    std::vector<PVPAwardView::Award> list;
    if (crystals != 0) list.push_back({R::AWARD_CRYSTAL, crystals, 0});
    for (const auto& g : goods)
        if (g && g->a_goodsId != 0) list.push_back({R::AWARD_ITEM, val(g->b_num), g->a_goodsId});
    for (const auto& m : mercs)
        if (m && val(m->a_mercCfgId) != 0) list.push_back({R::AWARD_HERO, val(m->b_num), val(m->a_mercCfgId)});
    return list;
}

}  // namespace

// Ranks start at 1; 0 or a negative value means unranked and gives the text instead of a number.
std::string PVPAwardView::weekRank(int32_t rank) {
    return rank < 1 ? LanguageConfig::Get(TEXT_NO_RANK) : std::to_string(rank);
}

PVPAwardView::PVPAwardView() {
    _atlasName = PVPMainView::ATLAS;
    setUiRPath(LAYOUT);
}

PVPAwardView::~PVPAwardView() {
    mChange.cancel();
    mGoodsTouch.clear();
}

void PVPAwardView::onInitView() {
    for (const auto& [name, text] : std::vector<std::pair<const char*, int32_t>>{{"_N_label_bg_1", 1427},
                                                                                 {"_N_label_bg_2", 1428},
                                                                                 {"_N_label_bg_9", 1429},
                                                                                 {"_N_label_bg_7", 1430},
                                                                                 {"_N_label_bg_8", TEXT_RANK},
                                                                                 {"_N_label_bg_3", 1431},
                                                                                 {"_N_label_bg_4", 1432},
                                                                                 {"_N_label_tip", 1433},
                                                                                 {"_N_label_bg_5", 1434},
                                                                                 {"_N_label_bg_6", 1435},
                                                                                 {"_N_label_tip_2", 1433}})
        setText(name, LanguageConfig::Get(text));
    if (auto* name = t("_N_label_name")) name->setFontName("Verdana");
    // The award may have arrived before the skin was built, in which case its change event could
    // draw nothing; this call fills the page from the stored data.
    updateView();
}

// Slot names count from 1, as in fillSlots, so weekSlot(1) looks for "_N_mc_weekItem1".
engine::display::DisplayObjectContainer* PVPAwardView::weekSlot(int32_t i) const {
    return find<engine::display::DisplayObjectContainer>("_N_mc_weekItem" + std::to_string(i));
}

engine::display::DisplayObjectContainer* PVPAwardView::nextWeekSlot(int32_t i) const {
    return find<engine::display::DisplayObjectContainer>("_N_mc_nextWeekItem" + std::to_string(i));
}

void PVPAwardView::updateHeadIcon() {
    if (!skin()) return;
    loadSingleAndFill("_N_bitmapex_weekprizehead",
                      "Assets/ModelPic/Player/Head/" +
                          std::to_string(Module::setting::model::SettingManager::getInstance().headId()) + ".png");
}

void PVPAwardView::updateView() {
    const auto& week = model::PVPManager::getInstance()->weekAward();
    // Needs both the award message and the skin. Whichever is missing, the call does nothing, and
    // a later call fills the page.
    if (!week || !skin()) return;
    const auto& w = *week;
    setText("_N_label_name", Config::AccountInfo::nickName);
    setText("_N_label_weekprizelevel", std::to_string(Config::AccountInfo::level));
    setText("_N_label_rongyu", std::to_string(w.b_jiangbei));
    setText("_N_label_bg_8", LanguageConfig::Get(TEXT_RANK) + weekRank(w.a_rank));
    setText("_N_label_bg_nextrank", std::to_string(w.f_nextRank));
    updateHeadIcon();
    // Drawing the goods adds tap listeners, so the old ones go first. Otherwise each refresh would
    // add another, and one tap would send several requests, some for items no longer shown.
    mGoodsTouch.clear();
    const auto now = awardsOf(w.c_shuijing, w.d_goodsList, w.e_mercList);
    fillSlots("_N_mc_weekItem", now, true);
    // Only this week's list decides between the low-rank notice and the award captions; the next
    // rank's awards have no say in it.
    const bool any = !now.empty();
    setVisible({"_N_label_low_rank"}, !any);
    setVisible({"_N_label_tip", "_N_canvas_tabnew2", "_N_canvas_tabnew1", "_N_label_bg_3", "_N_label_bg_4"}, any);
    fillSlots("_N_mc_nextWeekItem", awardsOf(w.g_nextShuijing, w.h_goodsList, w.i_mercList), false);
}

// Slots count from 1 and the list from 0: with two awards, slot 1 shows awards[0], slot 2 shows
// awards[1] and the later slots are hidden. Awards beyond SLOTS are not shown, and a slot absent
// from the layout is skipped together with its award.
void PVPAwardView::fillSlots(const std::string& prefix, const std::vector<Award>& awards, bool flag) {
    for (int32_t i = 1; i <= SLOTS; ++i) {
        auto* slot = find<engine::display::DisplayObjectContainer>(prefix + std::to_string(i));
        if (!slot) continue;
        const bool has = static_cast<size_t>(i) <= awards.size();
        slot->setVisible(has);
        if (!has) continue;
        const Award& a = awards[static_cast<size_t>(i - 1)];
        setMcByAward(slot, a.type, a.num, 2, flag, a.id);
    }
}

// Hides the slot's icons first, since the same slot is drawn again on each refresh and may have
// held another type. Then one of three branches draws the award: a fixed icon from weekIcon, an
// item picture with a tap, or a hero bar. An unknown type matches none, so the slot's number text
// stays as it was.
void PVPAwardView::setMcByAward(engine::display::DisplayObjectContainer* slot, int32_t type, int32_t num,
                                int32_t numStyle, bool, int32_t id) {
    if (!slot) return;
    hideLike("_awardIcon", slot);
    hideLike("_N_canvas_ticket", slot);
    setVisible({q("_N_canvas_bg3", slot)}, false);
    auto writeNumber = [&] {
        if (auto* number = t("_N_label_txtNum", slot)) number->setText(R::numberText(num, numStyle));
    };
    if (const char* icon = weekIcon(type)) {
        setVisible({q(icon, slot)}, true);
        writeNumber();
    } else if (type == R::AWARD_ITEM) {
        auto* goods = q(GOODS_ICON, slot);
        setVisible({goods}, true);
        writeNumber();
        // Without an id there is no picture to load, and without the canvas nothing to load it
        // into or tap; the number is already written by then.
        if (id == 0 || !goods) return;
        auto cfg = Module::Item::Main::ItemManager::getInstance()->get_cfg(id);
        // An item missing from the table shows no icon.
        if (cfg)
            loadSingleAndFill(std::static_pointer_cast<engine::display::DisplayObject>(goods->shared_from_this()),
                              cfg->IconPath());
        // Added even when the item has no table entry. The id is captured by value because the
        // award list is a temporary that is gone by the time of the tap.
        mGoodsTouch += engine::events::onTap(
            *goods, [id] { Module::Item::Main::ItemController::getInstance()->request_bagInfo(id, 0); });
    } else if (type == R::AWARD_HERO) {
        writeNumber();
        if (id == 0) return;
        // The bar is looked up by name, so one made on an earlier refresh is used again instead of
        // stacking a second on top.
        auto* bar = find<GameBase::MinorFight::view::ui::MercIconBar>(HERO_BAR, slot);
        if (!bar) {
            auto made = std::make_shared<GameBase::MinorFight::view::ui::MercIconBar>();
            made->setName(HERO_BAR);
            auto* place = q("_N_canvas_bg3", slot);
            if (place) {
                made->setX(place->x());
                made->setY(place->y());
                // Puts the bar directly above the background canvas and at its position: with the
                // canvas at child index 4, the bar goes in at 5. A slot without that canvas gets
                // the bar on top of its children.
                slot->addChildAt(made, slot->getChildIndex(place) + 1);
            } else {
                slot->addChild(made);
            }
            // The raw pointer outlives the local shared pointer, so it relies on the slot, as the
            // bar's parent, keeping it alive.
            bar = made.get();
        }
        // showMercs takes a list of heroes, so the single award is wrapped as a one-element array.
        bar->showMercs(runtime::Value::array({runtime::Value::object({{"id", runtime::Value(id)}})}));
        bar->setVisible(true);
    }
}

// Listens only while the page is in use; OnPutIntoPool cancels it, so a resting page is not
// redrawn. Subscribing comes before the base call, so a change raised during that call is already
// heard.
void PVPAwardView::OnGetFromPool() {
    mChange =
        GameDispatcher::addNotify(model::PVPEvent::WEEK_AWARD_INFO_CHANGE, runtime::Listener([this] { updateView(); }));
    ContentView::OnGetFromPool();
}

void PVPAwardView::OnPutIntoPool() {
    mChange.cancel();
    ContentView::OnPutIntoPool();
}

// Both sets of listeners refer to this page or its slots, so they are dropped before the base
// class disposes of the view.
void PVPAwardView::dispose() {
    mChange.cancel();
    mGoodsTouch.clear();
    ContentView::dispose();
}

}  // namespace Module::pvp::view
