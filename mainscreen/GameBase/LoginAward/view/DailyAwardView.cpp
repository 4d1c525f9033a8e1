/*
 * Loads the window in stages and keeps its list in step with LoginAwardDataMgr. The constructor
 * hides the window and loads the atlas, then the layout; onInitView loads the row template, and
 * only then is the list filled and the window shown. Later showings refill the same list, while a
 * claim changes a single record in place.
 */
#include "mainscreen/GameBase/LoginAward/view/DailyAwardView.h"

#include <algorithm>

#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"
#include "mainscreen/GameBase/LoginAward/view/DailyAwardList.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace GameBase::LoginAward::view {

using model::DWItemVo;
using model::LoginAwardDataMgr;

DailyAwardView::DailyAwardView() : PopContainer(STYLE, WIDTH, HEIGHT) {
    setKey(WindowMgr::model::PopKey::DAILYAWARD);
    Sprite::setVisible(false);
    // The layout path is set inside the callback, so the atlas and its name are there before the
    // layout asks for them.
    loadTextureAltas({ATLAS_PNG, ATLAS_XML}, mSubs.bind([this] {
        _atlasName = ATLAS;
        setUiRPath(LAYOUT);
    }));
}

DailyAwardView::~DailyAwardView() { mSubs.clear(); }

void DailyAwardView::onInitView() {
    loadClass({ITEM_LAYOUT}, runtime::Delegate<>(mSubs.bind([this] { itemTemplateLoaded(); })));
}

void DailyAwardView::itemTemplateLoaded() {
    updateList();
    Sprite::setVisible(true);
    // Returning is the container's own; the window adds nothing to it.
    mSubs += addEventListener(RETURN, engine::events::EventListener([](engine::events::Event*) {}));
}

void DailyAwardView::setIsPop(bool flag) {
    PopContainer::setIsPop(flag);
    // Before the layout is there nothing is built; itemTemplateLoaded does the first fill. This
    // runs for closing as well as opening.
    if (_skin) updateList();
    if (!flag)
        common::Events::GameDispatcher::sendNotify(
            PANEL_CLOSE, runtime::Value::object({{"PanelKey", WindowMgr::model::PopKey::DAILYAWARD}}));
}

void DailyAwardView::updateList() {
    if (!_skin) return;
    if (_awardList) {
        _awardList->removeAll();
    } else {
        // The list is made once and takes the place of the layout's "container" element; later
        // calls only empty and refill it.
        _awardList = common::uiComponents::SimpleScroller::create<DailyAwardList>(nullptr);
        if (auto* place = q("container")) replaceElement(_awardList, place);
    }
    const std::vector<DWItemVo> days = LoginAwardDataMgr::getInstance()->getAwards();
    runtime::Array records;
    records.reserve(days.size());
    for (const auto& day : days) records.push_back(runtime::Value::box(day));
    _awardList->data()->merge(runtime::Value::array(std::move(records)));
    auto first = std::find_if(days.begin(), days.end(), [](const DWItemVo& d) { return d.canGet; });
    // The position is zero-based: if day 4 is the first claimable one, the list moves to 3.
    _awardList->moveTo(static_cast<int32_t>(first - days.begin()));
}

void DailyAwardView::getDaySucess(int32_t day) {
    if (!_awardList) return;
    const DWItemVo claimed = LoginAwardDataMgr::getInstance()->getDayAward(day);
    auto provider = _awardList->data();
    // Days count from 1 and records from 0, so day 7 is record 6. A dayTh of 0 gives -1 and is
    // turned away below.
    const int32_t index = claimed.dayTh - 1;
    if (index < 0 || index >= static_cast<int32_t>(provider->length())) return;
    runtime::Value record = provider->getItemAt(index);
    auto boxed = record.as<runtime::Boxed<DWItemVo>>();
    if (!boxed) return;
    // Only the two claim flags change in the boxed record; its goods stay as built, and
    // invalidateItem reports that same record for redrawing.
    boxed->value.canGet = claimed.canGet;
    boxed->value.isGone = claimed.isGone;
    provider->invalidateItem(record);
}

void DailyAwardView::dispose() {
    mSubs.clear();
    if (_awardList) _awardList->dispose();
    _awardList.reset();
    PopContainer::dispose();
}

}  // namespace GameBase::LoginAward::view
