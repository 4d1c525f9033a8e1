/*
 * Fills one cell of the rob list from a server record and turns touches on it into requests. The
 * list makes a cell through fillCell and hands it new records through updateCell, so one cell can
 * stand for different players over time. Record and skin may arrive in either order: both
 * onInitView and setData lead to fill, which draws only once both are there. Rob requests go to
 * PVPController, line-up requests to YLSeeOtherCtrl, each with the account id of the record held
 * at that moment.
 */
#include "features/arena/Module/pvp/view/PVPRobItem.h"

#include "core/Config/LanguageConfig.h"
#include "display/events/Event.h"
#include "display/events/Tap.h"
#include "display/events/TouchEvent.h"
#include "display/text/TextField.h"
#include "features/arena/Module/arena/model/ArenaFields.h"
#include "features/arena/Module/pvp/controller/PVPController.h"
#include "features/arena/Module/pvp/view/PVPMainView.h"
#include "features/arena/Module/pvp/view/PVPRobList.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/YLSeeOther/controller/YLSeeOtherCtrl.h"
#include "net/Socket/pvpCmd/SCMD1900Node.h"
#include "services/common/Events/TextureEventDefine.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/LMList/LMScroller.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::pvp::view {

using Config::LanguageConfig;
using Module::arena::model::val;

PVPRobList::DisplayObjectPtr PVPRobList::fillCell(const runtime::Value& data) {
    return std::make_shared<PVPRobItem>(unbox(data));
}

void PVPRobList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    // A renderer of another type makes the cast give null and is left as it is.
    if (auto* cell = dynamic_cast<PVPRobItem*>(renderer.get())) cell->setData(unbox(data));
}

PVPRobItem::PVPRobItem(std::shared_ptr<Socket::pvpCmd::SCMD1900Node> vo) : _vo(std::move(vo)) {
    _atlasName = PVPMainView::ATLAS;
    setUiRPath(LAYOUT);
}

void PVPRobItem::onInitView() {
    setText("_L_label_guild_1", LanguageConfig::Get(TEXT_GUILD));
    setText("_L_label_bg_2", LanguageConfig::Get(TEXT_WIN));
    setText(ROB_BUTTON, LanguageConfig::Get(TEXT_ROB));
    for (const char* name : {"_L_label_enemyname", "_L_label_guild_2"})
        if (auto* field = t(name)) field->setFontName(NAME_FONT);
    bindTouchEvent(ROB_BUTTON, [this](engine::events::TouchEvent* e) { robTouched(e); });
    // Earlier handles are dropped first, so a repeated onInitView does not keep an old tap and
    // refill listener beside the new ones.
    mTouch.clear();
    if (skin()) mTouch += engine::events::onTap(*skin(), [this] { seeInfo(); });
    // This event reloads only the head picture; the texts stay as they are.
    mTouch += addEventListener(::common::Events::TextureEventDefine::TEXTURE_REFILL,
                               engine::events::EventListener([this] { reFillImage(); }));
    // Draws a record that came through the constructor or setData before there was a skin.
    fill();
}

void PVPRobItem::setData(std::shared_ptr<Socket::pvpCmd::SCMD1900Node> vo) {
    _vo = std::move(vo);
    // Without a skin the record is only stored, and onInitView draws it later.
    if (skin()) fill();
}

void PVPRobItem::fill() {
    if (!_vo || !skin()) return;
    const auto& r = *_vo;
    setText("_L_label_enemyname", r.a1_name.value_or(""));
    setText("_L_label_enemylevel", std::to_string(val(r.c_lev)));
    setText("_L_label_enemypoint", std::to_string(r.d_jiangbeiNum));
    setText("_L_label_goldget", std::to_string(r.e_gold));
    setText("_L_label_pointget", std::to_string(r.g_jiangbei));
    setText("_L_label_expget", std::to_string(r.f_exp));
    const std::string guild = r.h_gonghuiName.value_or("");
    // A missing guild name and an empty one both end up as the TEXT_NO_GUILD text.
    setText("_L_label_guild_2", guild.empty() ? LanguageConfig::Get(TEXT_NO_GUILD) : guild);
    reFillImage();
}

void PVPRobItem::reFillImage() {
    // The icon id is the file name: id 12 loads "Assets/ModelPic/Player/Head/12.png".
    if (_vo && skin()) loadSingleAndFill(HEAD, std::string(HEAD_DIR) + std::to_string(val(_vo->b_iconId)) + ".png");
}

void PVPRobItem::robTouched(engine::events::TouchEvent* event) {
    if (!_vo) return;
    const auto team = Module::YingLingNew::Start::model::YLStartManager::getInstance()->getTeamMember(1);
    // An empty line-up ends the rob here with a warning, and no request is sent.
    if (team.empty()) {
        ::common::uiComponents::manager::TipsManager::show(
            Module::sysTips::tips::WarnTip::NAME, runtime::Value(LanguageConfig::Get(TEXT_NO_LINE_UP)), true, -1, -1);
        return;
    }
    // The tap on the cell around the button must not open the line-up too.
    if (event) event->stopImmediatePropagation();
    controller::PVPController::getInstance()->send1902(_vo->a0_accountId);
}

void PVPRobItem::seeInfo() {
    // A touch that scrolled the list does not count as a tap, and an account id of 0 or below is
    // never asked for.
    if (::common::uiComponents::LMList::LMScroller::IsMoved() || !_vo || _vo->a0_accountId <= 0) return;
    Module::YingLingNew::YLSeeOther::controller::YLSeeOtherCtrl::getInstance()->seeOtherInfo(_vo->a0_accountId);
}

void PVPRobItem::dispose() {
    // The handlers capture a bare this, so their subscriptions end before the record and the base
    // view go.
    mTouch.clear();
    _vo.reset();
    ModuleBaseView::dispose();
}

}  // namespace Module::pvp::view
