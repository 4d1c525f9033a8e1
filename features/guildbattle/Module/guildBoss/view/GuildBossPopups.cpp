/*
 * Builds the three pop-ups on a common base and keeps their lists filled. The base sets the texts,
 * has the subclass make its list through makeList, fills it through updateView and lays a mask
 * behind everything. Showing the ranking sends a request, and the manager's event later refreshes
 * the list; the other two refill from tables the manager reads locally. A refill before the list
 * exists does nothing, and onInitView makes up for it.
 */
#include "features/guildbattle/Module/guildBoss/view/GuildBossPopups.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "display/display/Image.h"
#include "features/guildbattle/Module/guildBoss/controller/GuildBossController.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossEventDefine.h"
#include "features/guildbattle/Module/guildBoss/model/GuildBossManager.h"
#include "features/guildbattle/Module/guildBoss/view/GuildBossCells.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossConfigVo.h"
#include "features/guildbattle/Module/guildBoss/vo/GuildBossRankVo.h"
#include "net/Socket/guildBossCmd/SCMD1160Rank.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::guildBoss::view {

using Config::LanguageConfig;
using model::GuildBossManager;

namespace {
constexpr int32_t FULL_WIDTH = 640;
constexpr int32_t FULL_HEIGHT = 960;

template <class Row>
runtime::Value boxed(const std::vector<std::shared_ptr<Row>>& rows) {
    auto items = std::make_shared<runtime::Array>();
    items->reserve(rows.size());
    // Boxed as std::shared_ptr<Row>, the exact type that rowOf in the list template unboxes.
    for (const auto& row : rows) items->push_back(runtime::Value::box(row));
    return runtime::Value(std::move(items));
}

template <class List, class Rows>
void refill(const std::shared_ptr<List>& list, const Rows& rows) {
    // The list is missing until onInitView has run, while setIsPop or the ranking event may come
    // earlier.
    if (list && list->data()) list->data()->update(boxed(rows));
}
}  // namespace

GuildBossPopup::GuildBossPopup(const char* layout, int32_t title) : PopContainer(0, 0, 0), mTitle(title) {
    setKey(POPUP_KEY);
    // All three pop-ups register under the main view with the same key, so this runs once for each
    // pop-up made.
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(
        GameBase::WindowMgr::model::PopKey::MAINVIEW, POPUP_KEY);
    setUiRPath(layout);
}

GuildBossPopup::~GuildBossPopup() { mEvents.clear(); }

void GuildBossPopup::dispose() {
    // Unsubscribes before the base tears the pop-up down, so that no ranking event reaches a
    // half-disposed view.
    mEvents.clear();
    PopContainer::dispose();
}

void GuildBossPopup::onInitView() {
    setText("_N_label_title", LanguageConfig::Get(mTitle));
    setText("_N_backBtn", LanguageConfig::Get(TEXT_BACK));
    // The list has to exist before updateView below, or the first fill would be lost.
    makeList(getChildDeeply("_N_container"));
    bindTouchEvent("_N_backBtn", [this] { close(); });
    updateView();
    if (!_mask) _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(FULL_WIDTH, FULL_HEIGHT, MASK_COLOR);
    // Index 0 puts the mask behind all the pop-up's other children.
    if (_mask) addChildAt(_mask, 0);
}

GuildBossRankView::GuildBossRankView() : GuildBossPopup(LAYOUT, TEXT_TITLE) {
    // Subscribed from construction on, not just while shown, so a hidden pop-up also takes in a
    // new ranking. The listener holds a bare pointer to this view; mEvents has to be cleared
    // before the view goes.
    mEvents += GuildBossManager::getInstance()->addEventListener(
        model::GuildBossEventDefine::GUILDBOSS_RANK_CHANGE, runtime::Listener(this, &GuildBossRankView::updateView));
}

void GuildBossRankView::makeList(engine::display::DisplayObject* container) {
    if (!_rankList) _rankList = ::common::uiComponents::SimpleScroller::create<GuildBossRankList>(container);
}

void GuildBossRankView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Only showing asks the server. Until the reply is stored and the event fires, the list keeps
    // the ranking it had.
    if (value) controller::GuildBossController::getInstance()->toGetBossRank();
}

void GuildBossRankView::updateView() { refill(_rankList, GuildBossManager::getInstance()->getBossRanks()); }

GuildBossConfigView::GuildBossConfigView() : GuildBossPopup(LAYOUT, TEXT_TITLE) {}

void GuildBossConfigView::makeList(engine::display::DisplayObject* container) {
    if (!_awardList) _awardList = ::common::uiComponents::SimpleScroller::create<GuildBossConfigList>(container);
}

void GuildBossConfigView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Refills each time it is shown; nothing is requested, as the rows come from the boss table.
    if (value) updateView();
}

void GuildBossConfigView::updateView() { refill(_awardList, GuildBossManager::getInstance()->getBossCofigArr()); }

GuildBossAwardView::GuildBossAwardView() : GuildBossPopup(LAYOUT, TEXT_TITLE) {}

void GuildBossAwardView::makeList(engine::display::DisplayObject* container) {
    if (!_awardList) _awardList = ::common::uiComponents::SimpleScroller::create<GuildBossAwardList>(container);
}

void GuildBossAwardView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    if (value) updateView();
}

// The first call makes the manager read the reward table; later ones use the rows it kept.
void GuildBossAwardView::updateView() { refill(_awardList, GuildBossManager::getInstance()->awards()); }

}  // namespace Module::guildBoss::view
