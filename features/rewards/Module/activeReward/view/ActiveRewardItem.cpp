/*
 * Draws one mission row and turns a tap on it into navigation. The constructor just stores the
 * mission; drawing starts once onInitView has found the layout's parts, and from then on setInfo
 * redraws the same row for whichever mission the list hands it. A tap goes through bTouchHandler,
 * which either notifies the window system of the linked content or takes the rating path in
 * rateLink.
 */
#include "features/rewards/Module/activeReward/view/ActiveRewardItem.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/common/Consts/ColorTxt.h"
#include "display/events/Tap.h"
#include "display/text/TextField.h"
#include "features/rewards/Module/activeReward/model/ActiveRewardMgr.h"
#include "features/rewards/Module/activeReward/vo/ActiveRewardContentCfg.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "mainscreen/GameBase/role/view/UpgradeTip.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::activeReward::view {

using Config::LanguageConfig;
using GameBase::role::view::UpgradeTip;

ActiveRewardItem::ActiveRewardItem(Mission vo) : _vo(std::move(vo)) { setUiRPath(LAYOUT); }

// The tap listener captures this, so it must not outlive the row; dispose cancels it too, for rows
// that are disposed of before they are destroyed.
ActiveRewardItem::~ActiveRewardItem() { mTouch.cancel(); }

void ActiveRewardItem::onInitView() {
    _progressTf = t("_N_Lbl_wcd");
    _gouBg = find<::common::uiComponents::Canvas>("_N_cav_goubg");
    if (auto* content = t("_N_Lbl_rwnr")) {
        content->setText("");
        // The mission text is written through this ColorTxt, not through the label, which was
        // blanked above. A label without a parent gets none, and setInfo then skips the text.
        if (content->parent()) _colorContenTf = common::Consts::ColorTxt::create(content, 3);
    }
    setTouchable(true);
    mTouch = engine::events::onTap(*this, [this] {
        // A drag that scrolls the list also starts and ends on a row, so a tap counts only when
        // the scroller has not moved.
        if (!::common::uiComponents::LMList::LMScroller::IsMoved()) bTouchHandler();
    });
    setInfo(_vo);
}

void ActiveRewardItem::setInfo(Mission vo) {
    _vo = std::move(vo);
    // Before the layout exists the mission is just remembered, and onInitView calls this method
    // again to draw it. A null mission leaves the last drawing in place.
    if (!_vo || !skin()) return;
    if (_colorContenTf) _colorContenTf->setTxt(_vo->contenStr);
    if (auto* points = t("_N_Lbl_hydhd")) points->setText(std::to_string(_vo->allActivePoints));
    // For example, 2 of 5 shows "2/5" without the tick, while 5 of 5 hides the text and shows the
    // tick.
    const bool done = _vo->hashFinishTimes >= _vo->missionTimes;
    if (_progressTf) {
        _progressTf->setVisible(!done);
        if (!done) _progressTf->setText(std::to_string(_vo->hashFinishTimes) + "/" + std::to_string(_vo->missionTimes));
    }
    if (_gouBg) _gouBg->setVisible(done);
}

void ActiveRewardItem::bTouchHandler() {
    if (!_vo) return;
    if (_vo->link != vo::ActiveRewardContentCfg::LINK_RATE) {
        // The link is used twice: translated to a content type it selects the event, and unchanged
        // it travels as the event's value.
        const int32_t type = GameBase::Main::view::map::ContentPopDic::getTypeByKey(_vo->link);
        ::common::Events::GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::contentEvent(type),
                                                     runtime::Value(_vo->link));
        return;
    }
    rateLink();
}

void ActiveRewardItem::rateLink() {
    using ::common::uiComponents::manager::TipsManager;
    using Module::sysTips::tips::WarnTip;
    if (GameBase::platform::PlatformSDK::PLATFORM_NAME != model::ActiveRewardMgr::CHANNEL) {
        TipsManager::show(WarnTip::NAME, runtime::Value(LanguageConfig::Get(TEXT_NO_RATING)), true, -1, -1);
        return;
    }
    if (UpgradeTip::hasCommented) return;
    // Must be set before getCommentState below; the page's constructor clears the same flag before
    // its own call, to ask without a prompt.
    UpgradeTip::showCommentAlert = true;
    auto& entry = *GameBase::GameMain::Model::EntryMgr::getInstance();
    const int32_t first = entry.getSysValue(UpgradeTip::ACCOUNT_LEVEL).toInt();
    const int32_t next = entry.getSysValue(UpgradeTip::ACCOUNT_NEXT_LEVEL).toInt();
    const int32_t level = Config::AccountInfo::level;
    // Both conditions must hold for the tip. With first 30 and next 40, level 25 gets the tip
    // naming level 30, and level 30 goes on to the rating state.
    if (level <= next && level < first) {
        TipsManager::show(WarnTip::NAME,
                          runtime::Value(LanguageConfig::Get(TEXT_LEVEL_BEFORE) + std::to_string(first) +
                                         LanguageConfig::Get(TEXT_LEVEL_AFTER)),
                          true, -1, -1);
        return;
    }
    UpgradeTip::getInstance()->getCommentState();
}

void ActiveRewardItem::dispose() {
    mTouch.cancel();
    ModuleBaseView::dispose();
}

}  // namespace Module::activeReward::view
