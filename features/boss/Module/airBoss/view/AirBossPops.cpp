/*
 * Builds the two pop-ups and feeds their lists from the manager. Once the layout exists,
 * onInitView runs the shared build, which calls back into the subclass to make its list and fill
 * it. After that the ranking refreshes on the manager's event, while the award table refreshes
 * each time it opens.
 */
#include "features/boss/Module/airBoss/view/AirBossPops.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/AssetsMgr/ColorImageMgr.h"
#include "display/display/Image.h"
#include "features/boss/Module/airBoss/event/AirBossEventDefine.h"
#include "features/boss/Module/airBoss/model/AirBossManager.h"
#include "features/boss/Module/airBoss/view/AirBossPopCells.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/airbossCmd/SCMD2405Rank.h"
#include "services/common/BaseData/BaseInt.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/common/uiComponents/SimpleScroller.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace Module::airBoss::view {

using Config::LanguageConfig;
using model::AirBossManager;

AirBossPopBase::AirBossPopBase(int32_t key) : PopContainer(1, 0, 0) {
    setKey(key);
    // Registered at construction, so the parent window knows this child before its layout is
    // built.
    GameBase::WindowMgr::model::PopManager::getInstance().registerChildPopcon(PARENT_KEY, key);
}

void AirBossPopBase::build() {
    setText("_N_label_title", LanguageConfig::Get(TEXT_RANK_TITLE));
    setText("_N_backBtn", LanguageConfig::Get(TEXT_BACK));
    // The list has to exist before updateView below, which returns at once without one. Both calls
    // are virtual, so build belongs in onInitView and not in the constructor.
    makeList(getChildDeeply("_N_container"));
    bindTouchEvent("_N_backBtn", [this] { close(); });
    updateView();
}

// ---- ranking ----

AirBossRankView::AirBossRankView() : AirBossPopBase(KEY) {
    // Listening starts before the layout is built; an event that comes early is harmless because
    // updateView returns while there is no list.
    mRanks = AirBossManager::getInstance()->addEventListener(event::AirBossEventDefine::AIRBOSS_RANK_CHANGE,
                                                             runtime::Listener([this] { updateView(); }));
    setUiRPath(LAYOUT);
}

// The listener captures this, so it must also go when the view is destroyed without dispose.
AirBossRankView::~AirBossRankView() { mRanks.cancel(); }

void AirBossRankView::onInitView() {
    build();
    // The backdrop is made once and put at index 0, behind the other children.
    if (!_mask) {
        _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(640, 960, BACKDROP);
        if (_mask) addChildAt(_mask, 0);
    }
}

void AirBossRankView::makeList(engine::display::DisplayObject* container) {
    // Keeps the list it already has, and makes none when the layout lacks the container.
    if (_rankList || !container) return;
    _rankList = ::common::uiComponents::SimpleScroller::create<AirBossRankList>(container);
}

void AirBossRankView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // Only opening sends the request; closing sends nothing. The rows change when the manager
    // raises its ranking event.
    if (value) Socket::CustomSocket::getInstance().sendMessage(CMD_RANKS, common::BaseData::Int8(0));
}

void AirBossRankView::updateView() {
    if (!_rankList) return;
    runtime::Array rows;
    // Each entry is boxed in the manager's order, and the whole list is replaced, so an empty
    // ranking empties it.
    for (const auto& rank : AirBossManager::getInstance()->ranks()) rows.push_back(runtime::Value(rank));
    _rankList->data()->update(runtime::Value::array(std::move(rows)));
}

void AirBossRankView::dispose() {
    // The model outlives the pop-up: its listener goes with it.
    mRanks.cancel();
    mSubs.clear();
    PopContainer::dispose();
}

// ---- awards ----

AirBossAwardView::AirBossAwardView() : AirBossPopBase(KEY) { setUiRPath(LAYOUT); }

void AirBossAwardView::onInitView() {
    build();
    // Must follow build, which has just put the ranking's title into the same label.
    setText("_N_label_title", LanguageConfig::Get(TEXT_AWARD_TITLE));
    if (!_mask) {
        _mask = GameBase::AssetsMgr::ColorImageMgr::getColorImage(640, 960, BACKDROP);
        if (_mask) addChildAt(_mask, 0);
    }
}

void AirBossAwardView::makeList(engine::display::DisplayObject* container) {
    if (_awardList || !container) return;
    _awardList = ::common::uiComponents::SimpleScroller::create<AirBossAwardList>(container);
}

void AirBossAwardView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    // No event drives this table, so opening it rereads the manager. Before the layout is built
    // this does nothing, and build fills the list later.
    if (value) updateView();
}

void AirBossAwardView::updateView() {
    if (!_awardList) return;
    const auto& awards = AirBossManager::getInstance()->awards();
    // The manager may hold no award table yet; a null one becomes an empty list.
    _awardList->data()->update(runtime::Value::array(awards ? *awards : runtime::Array()));
}

void AirBossAwardView::dispose() {
    mSubs.clear();
    PopContainer::dispose();
}

}  // namespace Module::airBoss::view
