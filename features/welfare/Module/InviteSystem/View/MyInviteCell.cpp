/*
 * Fills the share page from the invitation record and turns its button touches into requests. The
 * constructor hands the base class the names of the four buttons, and onTouchHandle tells them
 * apart by those names. Each layout step or refresh first resets the shared layout to its share
 * form, then adds the events and draws the record. When no record has arrived yet, the page stays
 * in its reset state until onUpdateVew runs with one.
 */
#include "features/welfare/Module/InviteSystem/View/MyInviteCell.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/InviteSystem/Model/InviteConfigVo.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/InviteSystem/message/InviteMessage.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::InviteSystem::View {

using Config::LanguageConfig;
using GameBase::Log::controller::SLOG;
using Module::Welfare::module::wireValue;

namespace {
// These names must match the layout: they are looked up there and also come back as the argument
// of onTouchHandle.
constexpr const char* WEB_BTN = "webBtn";
constexpr const char* SMS_BTN = "duanxinBtn";
constexpr const char* CLAIM_BTN = "lingQuBtn";
constexpr const char* REWARDS_BTN = "bgBtn1";
// Compared with e_inviteAwardState, the first of the record's four tier states.
constexpr int32_t TIER_ONE_CLAIMABLE = 2;

// The layout file is the invitation page's too: the share page shows its own
// elements and keeps the tiers' out of sight.
constexpr const char* SHARE_ONLY[] = {"webBtn",      "lingQuBtn",   "bgBtn1",      "flag",
                                      "contentTxt1", "contentTxt2", "contentTxt3", "icon2"};
constexpr const char* TIERS_ONLY[] = {"item_1",           "item_2",         "item_3",           "item_4",
                                      "item2_1",          "item2_2",        "item2_3",          "item2_4",
                                      "_N_text_num_1",    "_N_text_num_2",  "_N_label_boxname", "_N_btn_receive",
                                      "_N_label_nextcap", "_N_label_slash", "_N_label_players", "_N_label_packcap"};

// The reward count sits inside the "tip" container, so it takes two lookups. The result is null
// when the container or the text is missing, or is of another type.
engine::text::TextField* inTip(const InvitePage& page, const char* name) {
    auto* tip = dynamic_cast<engine::display::DisplayObjectContainer*>(page.child("tip"));
    return tip ? dynamic_cast<engine::text::TextField*>(tip->getChildByName(name)) : nullptr;
}
}  // namespace

MyInviteCell::MyInviteCell()
    : InvitePage(GameBase::WindowMgr::model::PopKey::INVITE_MY, {WEB_BTN, SMS_BTN, CLAIM_BTN, REWARDS_BTN}) {
    setUiRPath(LAYOUT);
}

void MyInviteCell::onInitView() {
    resetView();
    addEvent();
    onUpdateVew();
}

// A refresh repeats the whole layout step, so visibility and texts left from an earlier showing
// are set anew.
void MyInviteCell::refresh() { onInitView(); }

// Sets both groups of elements explicitly, since one layout serves two pages. Names the layout
// lacks are skipped.
void MyInviteCell::resetView() {
    for (const char* name : SHARE_ONLY)
        if (auto* element = child(name)) element->setVisible(true);
    for (const char* name : TIERS_ONLY)
        if (auto* element = child(name)) element->setVisible(false);
    setChildText("inviteTxt2", "");
    const int32_t channel = GameBase::platform::PlatformSDK::PLATFORM_NAME;
    SLOG::INFO(std::to_string(channel));
    // The caption depends on the channel: Facebook has its own text, and the other channels share
    // one.
    if (auto* web = dynamic_cast<common::uiComponents::Scale9Button*>(child(WEB_BTN)))
        web->setText(LanguageConfig::Get(channel == request::InviteRequest::CHANNEL_FACEBOOK ? TEXT_SHARE_FACEBOOK
                                                                                             : TEXT_SHARE));
    if (auto* num = inTip(*this, "numTxt")) num->setText("");
    setTextureByName("flag", FLAG, skin().get());
}

void MyInviteCell::onUpdateVew() {
    auto record = Model::InviteModel::GetInstance()->awardData;
    // Both are needed: elements to write to and a record to read. Otherwise the reset texts
    // remain.
    if (!layoutBuilt() || !record) return;
    setChildText("inviteTxt2", record->a_InviteCode.value_or(""));
    const size_t waiting = record->k_awardList.size();
    // Zero is shown as an empty text, not "0": 3 waiting entries give "3" with tip1 visible, none
    // gives "" with tip1 hidden.
    if (auto* num = inTip(*this, "numTxt")) num->setText(waiting ? std::to_string(waiting) : "");
    if (auto* tip = dynamic_cast<engine::display::DisplayObjectContainer*>(child("tip")))
        if (auto* tip1 = tip->getChildByName("tip1")) tip1->setVisible(waiting >= 1);
    auto& model = *Model::InviteModel::GetInstance();
    // Titles come from the configuration rows of type 11 and 12; if a row is missing, its elements
    // keep what they had.
    if (auto row = model.getTypeCfg(ROW_SHARE)) setChildText("contentTxt1", row->Title);
    if (auto row = model.getTypeCfg(ROW_TIER)) {
        setChildText("contentTxt2", row->Title);
        // The icon path is built from the row's number: iconId 45 loads Assets/GoodsIcon/45.png.
        loadSingleAndFill("icon2", "Assets/GoodsIcon/" + std::to_string(row->iconId) + ".png");
    }
    setChildText("contentTxt3", std::to_string(wireValue(record->b_InvitedNum)));
    // Only state 2 gives the button its claim text and ready colour. All other states, claimed
    // included, get the unavailable look.
    if (wireValue(record->e_inviteAwardState) == TIER_ONE_CLAIMABLE)
        setButton(CLAIM_BTN, true, READY_COLOR, LanguageConfig::Get(TEXT_CLAIM), true);
    else
        setButton(CLAIM_BTN, false, UNAVAILABLE_COLOR, LanguageConfig::Get(TEXT_CLAIM_NONE), true);
}

void MyInviteCell::onTouchHandle(const std::string& name) {
    SLOG::INFO(name);
    auto requests = request::InviteRequest::getInstance();
    if (name == WEB_BTN) {
        requests->webInvite();
    } else if (name == SMS_BTN) {
        requests->duanXinInvite();
    } else if (name == CLAIM_BTN) {
        // Tier claims carry the player's own account id, unlike the claims in the reward pop-up,
        // which carry the invited player's id.
        requests->lingQuReq(CLAIM_TIER, Config::AccountInfo::id, 0);
    } else if (name == REWARDS_BTN) {
        // The record is read at the touch, not kept from the last drawing, so the choice follows
        // the current list. With entries waiting, a notice asks for the reward pop-up; with none,
        // a warning tip is shown instead.
        auto record = Model::InviteModel::GetInstance()->awardData;
        if (!record) return;
        if (!record->k_awardList.empty())
            ::common::Events::GameDispatcher::sendNotify(message::InviteMessage::showLingQuWin);
        else
            ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                               runtime::Value(LanguageConfig::Get(TEXT_NONE_WAITING)),
                                                               true, -1, -1);
    } else {
        // Reached only by a name that is none of the four above; it is traced and nothing is sent.
        runtime::trace(TOUCH_FAIL + name);
    }
}

}  // namespace Module::InviteSystem::View
