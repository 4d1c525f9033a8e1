/*
 * Builds the result window and fills it from the guild battle manager. Opening it draws what the
 * manager already holds, requests fresh rankings and subscribes to both ranking notifications,
 * which lead back into updateInfo. That start-up sequence stands in onInitView as well as in
 * setIsPop, because the window can be opened before its skin exists. Closing drops the
 * subscriptions.
 */
#include "features/guildbattle/Module/GuildBattle/view/GuildBattleEndView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/text/TextField.h"
#include "features/guildbattle/Module/GuildBattle/GuildBattleInstance.h"
#include "features/guildbattle/Module/GuildBattle/controller/GuildBattleCtrl.h"
#include "features/guildbattle/Module/GuildBattle/manager/GuildBattleMgr.h"
#include "features/guildbattle/Module/GuildBattle/view/list/GuildBattleEndItem.h"
#include "features/guildbattle/Module/GuildBattle/view/list/GuildBattleEndList.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::GuildBattle::view {

using ::common::Events::GameDispatcher;
using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;
using GameBase::WindowMgr::model::PopManager;
using list::GuildBattleEndRow;
using manager::GuildBattleMgr;

namespace {
// Wraps the typed rows into the one array value that the lists' data providers take in update.
runtime::Value boxed(const std::vector<std::shared_ptr<const GuildBattleEndRow>>& rows) {
    runtime::Array out;
    out.reserve(rows.size());
    for (const auto& row : rows) out.push_back(runtime::Value::box(row));
    return runtime::Value(std::make_shared<runtime::Array>(std::move(out)));
}
}  // namespace

GuildBattleEndView::GuildBattleEndView() : PopContainer(1) {
    setKey(KEY);
    setUiRPath(LAYOUT);
    PopManager::getInstance().registerChildPopcon(PopKey::MAINVIEW, KEY);
    PopManager::getInstance().registerChildPopcon(SCENE_KEY, KEY);
}

GuildBattleEndView::~GuildBattleEndView() { mEvents.clear(); }

// Subscriptions go before the base class tears the window down, so no ranking change reaches
// updateInfo during or after it.
void GuildBattleEndView::dispose() {
    removeEvent();
    PopContainer::dispose();
}

void GuildBattleEndView::onInitView() {
    _bg = find<::common::uiComponents::BitmapEx>("_N_bitmap_bottom_1");
    setText("_N_bitmapEx_tansuoresult", LanguageConfig::Get(TEXT_TITLE));
    setText("_N_label_guildtitle", LanguageConfig::Get(TEXT_GUILD_TITLE));
    setText("_N_label_sefltitle", LanguageConfig::Get(TEXT_SELF_TITLE));
    _txt1 = t("_N_lable_guildrank");
    _txt2 = t("_N_lable_selfrank");
    _btn = b("_N_btn_close_1");
    setText("_N_btn_close_1", LanguageConfig::Get(TEXT_CLOSE));
    _list1 = ::common::uiComponents::SimpleScroller::create<list::GuildBattleEndList>();
    _list1->setX(110);
    _list1->setY(330);
    _list2 = ::common::uiComponents::SimpleScroller::create<list::GuildBattleEndList>();
    _list2->setX(110);
    _list2->setY(610);
    // Without a skin the lists still exist but are not on display.
    if (_skin) {
        _skin->addChild(_list1);
        _skin->addChild(_list2);
    }
    bindTouchEvent("_N_btn_close_1", [this] { toubtn(); });
    // Cached figures are drawn first, so the window is not blank while the reply to request_rank
    // is pending. The answer arrives through the notifications.
    updateInfo();
    controller::GuildBattleCtrl::getInstance()->request_rank();
    addEvent();
}

void GuildBattleEndView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Runs even when the skin is not built yet. The flag is set before the notification, so a
    // listener that reads it sees the result as viewed.
    if (value) {
        GuildBattleMgr::getInstance()->_hasViewResult = true;
        GameDispatcher::sendNotify(MAINPAGE_OPEN_CHANGE);
    }
    // On a first opening the skin may still be missing; onInitView then does the same refresh,
    // request and subscription once the layout is there.
    if (!skin()) return;
    if (value) {
        updateInfo();
        controller::GuildBattleCtrl::getInstance()->request_rank();
        addEvent();
    } else {
        removeEvent();
    }
}

void GuildBattleEndView::addEvent() {
    // Both onInitView and setIsPop(true) come here. Without the flag a second call would subscribe
    // again and run updateInfo twice per change.
    if (_hasAddEvent) return;
    _hasAddEvent = true;
    mEvents += GameDispatcher::addNotify(GuildBattleInstance::GUILD_BATTLE_RANK_CHANGE,
                                         runtime::Listener(this, &GuildBattleEndView::updateInfo));
    mEvents += GameDispatcher::addNotify(GuildBattleInstance::GUILD_BATTLE_MY_RANK_CHANGE,
                                         runtime::Listener(this, &GuildBattleEndView::updateInfo));
}

// The flag is reset together with the subscriptions; left set, it would make the next addEvent
// return early and the reopened window would stop refreshing.
void GuildBattleEndView::removeEvent() {
    _hasAddEvent = false;
    mEvents.clear();
}

void GuildBattleEndView::toubtn() { setIsPop(false); }

// Serves both notifications, so a change in one ranking rebuilds the two lists. Fields that were
// not found in the layout are skipped.
void GuildBattleEndView::updateInfo() {
    const auto& mgr = *GuildBattleMgr::getInstance();
    if (_bg) loadSingleAndFill("_N_bitmap_bottom_1", BACKGROUND);
    if (_txt1) _txt1->setText(LanguageConfig::Get(TEXT_GUILD_PLACE) + std::to_string(mgr._my_guild_rank));
    if (_txt2) _txt2->setText(LanguageConfig::Get(TEXT_SELF_PLACE) + std::to_string(mgr._my_rank));
    mGuildRows.clear();
    int32_t n = 1;
    for (const auto& g : mgr.RankArr()) {
        // Places follow the order of the manager's array; nothing is sorted here, and equal points
        // still get successive numbers.
        auto row = std::make_shared<GuildBattleEndRow>();
        row->color = g->id == mgr._my_guild_id ? OWN_COLOR : OTHER_COLOR;
        row->text1 = std::to_string(n++) + "." + g->name;
        // A guild with num of at least 1 shows both figures, otherwise just its points. With num 3
        // and point 250 the text is head, 3, mid, 250, tail; with num 0 it is 250 and the out
        // tail.
        row->text2 = g->num >= 1 ? LanguageConfig::Get(TEXT_LEFT_HEAD) + std::to_string(g->num) +
                                       LanguageConfig::Get(TEXT_LEFT_MID) + std::to_string(g->point) +
                                       LanguageConfig::Get(TEXT_LEFT_TAIL)
                                 : std::to_string(g->point) + LanguageConfig::Get(TEXT_OUT_TAIL);
        mGuildRows.push_back(std::move(row));
    }
    mMemberRows.clear();
    // The member list starts again at 1; otherwise it would continue the guild numbering.
    n = 1;
    for (const auto& m : mgr.MyRankArr()) {
        auto row = std::make_shared<GuildBattleEndRow>();
        row->color = m->id == Config::AccountInfo::id ? OWN_COLOR : OTHER_COLOR;
        row->text1 = std::to_string(n++) + "." + m->name;
        row->text2 = std::to_string(m->point) + LanguageConfig::Get(TEXT_MEMBER_TAIL);
        mMemberRows.push_back(std::move(row));
    }
    // The rows are complete before the lists are touched, and guildRows and memberRows stay filled
    // even when a list has no data provider.
    if (_list1 && _list1->data()) _list1->data()->update(boxed(mGuildRows));
    if (_list2 && _list2->data()) _list2->data()->update(boxed(mMemberRows));
}

}  // namespace Module::GuildBattle::view
