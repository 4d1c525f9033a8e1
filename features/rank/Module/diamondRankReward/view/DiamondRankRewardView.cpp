/*
 * Builds the band list when the layout is ready and fills it from the bands kept in the page.
 * updateShowInfo may come before or after that: early bands wait in _showArr until onInitView
 * passes them on. It also has to come before resetTimeEvent, which takes the activity from it.
 */
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardView.h"

#include <algorithm>

#include "core/common/Consts/ColorTxt.h"
#include "display/text/TextField.h"
#include "features/rank/Module/diamondRankReward/view/DiamondRankRewardList.h"
#include "features/rank/Module/diamondRankReward/vo/DiamondRankRewardVo.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/module/WelfareNoticeVo.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"

namespace Module::diamondRankReward::view {

DiamondRankRewardView::DiamondRankRewardView() {
    setKey(KEY);
    hasReturnBtn = true;
    setUiRPath(LAYOUT);
}

DiamondRankRewardView::~DiamondRankRewardView() = default;

void DiamondRankRewardView::onInitView() {
    _diamondRankList = std::make_shared<DiamondRankRewardList>();
    _diamondRankList->setX(LIST_X);
    _diamondRankList->setY(LIST_Y);
    if (auto* label = t("_N_lbl_jsbq")) label->setX(label->x() - 65);
    if (auto* time = t("_N_lbl_djs"); time && time->parent()) m_time_txt = common::Consts::ColorTxt::create(time, 3);
    skin()->addChild(_diamondRankList);
    // Forgets the second last shown, so the new label gets its text even if that second has not
    // changed.
    m_countdown.reset();
    showTime();
    updateShowInfo(_showArr, _activityId);
}

void DiamondRankRewardView::updateShowInfo(std::vector<Band> bands, int32_t activityId) {
    _showArr = std::move(bands);
    _activityId = activityId;
    // No list yet: onInitView calls again with the kept values.
    if (!_diamondRankList) return;
    // The bands come in text order of their keys, so they are sorted here by last place: 10, 1, 3
    // becomes 1, 3, 10. Equal places keep their order. No band may be null.
    std::stable_sort(_showArr.begin(), _showArr.end(),
                     [](const Band& a, const Band& b) { return a->maxRank < b->maxRank; });
    auto items = std::make_shared<runtime::Array>();
    items->reserve(_showArr.size());
    for (const auto& band : _showArr) items->push_back(DiamondRankRewardList::box(band));
    _diamondRankList->setDataProvider(std::make_shared<::common::uiComponents::LMList::LMDataProvider>(items));
}

void DiamondRankRewardView::resetTimeEvent() { startCountdown(_activityId); }

}  // namespace Module::diamondRankReward::view
