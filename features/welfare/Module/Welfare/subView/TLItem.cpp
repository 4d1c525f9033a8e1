/*
 * Draws one stamina row and claims the daily stamina from it. setInfo compares the row's level
 * with the player's VIP level and gives the button only to a match, with its state taken from the
 * manager's time and taken flags. A tap goes to click, which works from the player's current
 * figures rather than the row's, and either sends the request or asks for confirmation first.
 */
#include "features/welfare/Module/Welfare/subView/TLItem.h"

#include "core/Config/LanguageConfig.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/Welfare/vo/TLCfg.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/Module/Economy/EconomyManager.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::Welfare::subView {

using Config::LanguageConfig;

TLItem::TLItem(std::shared_ptr<vo::TLCfg> row) : _vo(std::move(row)) { setUiRPath(LAYOUT); }

void TLItem::onInitView() {
    setText("_R_Label_tili1", LanguageConfig::Get(TEXT_STAMINA));
    if (auto* btn = b("_R_Button_lingqu")) {
        btn->setText(LanguageConfig::Get(TEXT_BUTTON));
        // The button stays untouchable until setInfo has found that this is the player's own row
        // and the award is open.
        btn->setTouchable(false);
    }
    bindTouchEvent("_R_Button_lingqu", [this] { click(); });
    setInfo(_vo);
}

void TLItem::setInfo(std::shared_ptr<vo::TLCfg> row) {
    _vo = std::move(row);
    if (!skin() || !_vo) return;
    loadSingleAndFill("_R_BitmapEx_yingling", "Assets/ModelPic/Player/Head/" + std::to_string(_vo->icon) + ".png");
    if (auto* btn = b("_R_Button_lingqu")) {
        const bool own = _vo->lv == GameBase::vip::model::VipManager::getInstance()->vipLev();
        btn->setVisible(own);
        if (own) {
            const auto& model = *module::WelfareManager::getInstance();
            // Both conditions are needed: the time window is open and the award has not been taken
            // yet.
            const bool canTake = model._is_time && !model._is_take;
            btn->setText(LanguageConfig::Get(canTake ? TEXT_TAKE : TEXT_WAIT));
            btn->setFontColor(canTake ? TAKE_COLOR : WAIT_COLOR);
            btn->setTouchable(canTake);
        }
    }
    setText("_R_Label_info1", _vo->title);
    setText("_R_Label_info2", _vo->des);
    setText("_R_Label_tili2", std::to_string(_vo->value) + LanguageConfig::Get(TEXT_UNIT));
}

void TLItem::click() {
    auto& vip = *GameBase::vip::model::VipManager::getInstance();
    const int64_t award = vip.getDailyAwardPower();
    const int64_t ceiling = vip.getMaxPowerLimit();
    const int64_t current = Module::Economy::EconomyManager::getInstance().economy().power;
    // Reaching the ceiling exactly needs no question. With a ceiling of 150 and 100 in hand, an
    // award of 50 is requested at once, while 60 gives 160 and opens the alert.
    if (award + current <= ceiling) return controller::WelfareRequest::getInstance()->requestTiLiAward();
    using ::common::uiComponents::Alert;
    Alert::show(
        LanguageConfig::Get(TEXT_CEILING), Alert::OK | Alert::CANCEL,
        [](::common::uiComponents::CloseEvent* e) {
            // The handler captures nothing from the row, so it still works if the row is refilled
            // or destroyed while the alert is open.
            if (e && e->detail == Alert::OK) controller::WelfareRequest::getInstance()->requestTiLiAward();
        },
        true, ALERT_WIDTH, ALERT_HEIGHT);
}

}  // namespace Module::Welfare::subView
