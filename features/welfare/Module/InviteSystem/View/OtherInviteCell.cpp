/*
 * Paints the friend-code page from the record held by InviteModel and turns taps on its three
 * buttons into requests sent through InviteRequest. Building the page creates the text field over
 * the layout's placeholder first and attaches listeners second; later refreshes attach them again
 * and repaint. The code a player types stays in the field until the send button reads it through
 * typedCode. Separately, placeInput keeps deciding whether the field may be seen, on each frame
 * while the page is out of its pool.
 */
#include "features/welfare/Module/InviteSystem/View/OtherInviteCell.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/events/Event.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/InviteSystem/Model/InviteConfigVo.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "features/welfare/Module/Welfare/module/WireValue.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/map/ContentType.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"
#include "textinput/core/PropertyProxy.h"
#include "textinput/events/InputEventType.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::InviteSystem::View {

using Config::LanguageConfig;
using Module::Welfare::module::wireValue;

namespace {
constexpr const char* SEND_BTN = "sendBtn";
constexpr const char* RECHARGE_BTN = "chongZhiBtn";
constexpr const char* CODE_BTN = "lingQuBtn";
// Award states as the 107 record carries them. A 0, used when there is no record, matches none of
// them and so ends in the fallback button look.
constexpr int32_t AWARD_NOT_EARNED = 1, AWARD_CLAIMABLE = 2, AWARD_CLAIMED = 3;
constexpr int32_t EMPTY_ALERT_WIDTH = 370, EMPTY_ALERT_HEIGHT = 200;
}  // namespace

OtherInviteCell::OtherInviteCell()
    : InvitePage(GameBase::WindowMgr::model::PopKey::INVITE_OTHER, {SEND_BTN, RECHARGE_BTN, CODE_BTN}) {
    setUiRPath(LAYOUT);
}

// Both listeners capture this, so they are cancelled before the object goes; a later focus or
// frame event would otherwise call into a destroyed page.
OtherInviteCell::~OtherInviteCell() {
    mFocus.cancel();
    mFrame.cancel();
}

void OtherInviteCell::onInitView() {
    // The order matters: addEvent attaches the focus listener only if the field exists, and
    // resetView is what creates it.
    resetView();
    addEvent();
}

// Can be run again: the field is made once, and later calls only blank the placeholder, set the
// flag picture and repaint.
void OtherInviteCell::resetView() {
    auto* place = dynamic_cast<engine::text::TextField*>(child("sendTxt"));
    if (place) place->setText("");
    setTextureByName("flag", FLAG, skin().get());
    if (!_input) {
        _input = std::make_shared<textinput::controls::TextInput>();
        auto& editor = _input->textEditorProperties();
        editor.setProperty("fontSize", FONT_SIZE);
        editor.setProperty("color", FONT_COLOR);
        editor.setProperty("textAlign", std::string("center"));
        // The prompt is put in as ordinary text, which is why typedCode has to filter it out.
        _input->setText(LanguageConfig::Get(TEXT_PROMPT));
        // The placeholder label only lends its size and position; without it the field keeps its
        // own defaults.
        if (place) {
            _input->setWidth(place->width());
            _input->setHeight(place->height());
            _input->setX(place->x());
            _input->setY(place->y());
        }
        if (skin()) skin()->addChild(_input);
    }
    placeInput();
    onUpdateVew();
}

void OtherInviteCell::refresh() {
    // delEvent cancels the focus listener, so a page shown again needs it attached anew.
    addEvent();
    onUpdateVew();
    placeInput();
}

void OtherInviteCell::onUpdateVew() {
    // Can be called before the layout exists, when there are no children to fill.
    if (!layoutBuilt()) return;
    auto& model = *Model::InviteModel::GetInstance();
    // A missing config row leaves the title and icon of that award as they were.
    if (auto row = model.getTypeCfg(ROW_RECHARGE)) {
        setChildText("contentTxt2", row->Title);
        loadSingleAndFill("icon1", "Assets/ModelPic/Player/Head/" + std::to_string(row->iconId) + ".png");
    }
    if (auto row = model.getTypeCfg(ROW_CODE)) {
        loadSingleAndFill("icon2", "Assets/GoodsIcon/" + std::to_string(row->iconId) + ".png");
        setChildText("contentTxt3", row->Title);
    }
    auto record = model.awardData;
    const int32_t recharge = record ? wireValue(record->i_chongZhiAwardState) : 0;
    const int32_t code = record ? wireValue(record->j_inviteCodeAwardState) : 0;
    // State 1 keeps this button enabled because a tap then leads on to recharging. State 2 offers
    // the claim; 3, or no record, disables it.
    if (record && recharge == AWARD_NOT_EARNED)
        setButton(RECHARGE_BTN, true, PLAIN_COLOR, LanguageConfig::Get(TEXT_RECHARGE));
    else if (record && recharge == AWARD_CLAIMABLE)
        setButton(RECHARGE_BTN, true, READY_COLOR, LanguageConfig::Get(TEXT_RECHARGE_READY));
    else
        setButton(RECHARGE_BTN, false, UNAVAILABLE_COLOR, LanguageConfig::Get(TEXT_RECHARGE_NONE));
    // Unlike the recharge button, this one is enabled in state 2 alone: state 1 gives the player
    // nothing to do here, so it shares the fallback text with a missing record.
    if (record && code == AWARD_CLAIMABLE)
        setButton(CODE_BTN, true, READY_COLOR, LanguageConfig::Get(TEXT_CODE_READY));
    else if (record && code == AWARD_CLAIMED)
        setButton(CODE_BTN, false, UNAVAILABLE_COLOR, LanguageConfig::Get(TEXT_CODE_TAKEN));
    else
        setButton(CODE_BTN, false, UNAVAILABLE_COLOR, LanguageConfig::Get(TEXT_CODE_NONE));
}

// The comparison is exact and nothing is trimmed, so text that differs from a prompt by one
// character is returned as a code.
std::string OtherInviteCell::typedCode() const {
    if (!_input) return {};
    const std::string& text = _input->text();
    // A prompt left in the field is no code.
    if (text == LanguageConfig::Get(TEXT_PROMPT) || text == LanguageConfig::Get(TEXT_FOCUS_PROMPT)) return {};
    return text;
}

void OtherInviteCell::onInputHandle() {
    if (_input && _input->text() == LanguageConfig::Get(TEXT_FOCUS_PROMPT)) _input->setText("");
}

void OtherInviteCell::onTouchHandle(const std::string& name) {
    auto record = Model::InviteModel::GetInstance()->awardData;
    if (name == SEND_BTN) {
        const std::string code = typedCode();
        if (code.empty()) {
            common::uiComponents::Alert::show(LanguageConfig::Get(TEXT_EMPTY), common::uiComponents::Alert::OK, nullptr,
                                              true, EMPTY_ALERT_WIDTH, EMPTY_ALERT_HEIGHT);
            // Applies the field's visibility at once instead of waiting for the next frame, since
            // the native field would draw over the alert.
            placeInput();
            return;
        }
        request::InviteRequest::getInstance()->sendInviteCodeReq(code);
    } else if (name == RECHARGE_BTN) {
        if (!record) return;
        const int32_t recharge = wireValue(record->i_chongZhiAwardState);
        if (recharge == AWARD_CLAIMABLE) {
            request::InviteRequest::getInstance()->lingQuReq(CLAIM_RECHARGE, Config::AccountInfo::id, 0);
        } else if (recharge == AWARD_NOT_EARNED) {
            // With the recharge award at state 1, the code award decides: at 1 the player gets a
            // tip, while at 2, for example, the content area is asked to open UI_WELFARE_CZ.
            if (wireValue(record->j_inviteCodeAwardState) == AWARD_NOT_EARNED) {
                ::common::uiComponents::manager::TipsManager::show(
                    Module::sysTips::tips::WarnTip::NAME, runtime::Value(LanguageConfig::Get(TEXT_RECHARGE_FIRST)),
                    true, -1, -1);
                placeInput();
            } else {
                ::common::Events::GameDispatcher::sendNotify(
                    GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT +
                        std::to_string(GameBase::Main::view::map::ContentType::TYPE_5),
                    runtime::Value(GameBase::WindowMgr::model::PopKey::UI_WELFARE_CZ));
            }
        }
    } else if (name == CODE_BTN) {
        request::InviteRequest::getInstance()->lingQuReq(CLAIM_CODE, Config::AccountInfo::id, 0);
    } else {
        runtime::trace(TOUCH_FAIL + name);
    }
}

void OtherInviteCell::addEvent() {
    InvitePage::addEvent();
    if (_input)
        mFocus = _input->addEventListener(textinput::events::InputEventType::FOCUS_IN,
                                          engine::events::EventListener([this] { onInputHandle(); }));
}

void OtherInviteCell::delEvent() {
    InvitePage::delEvent();
    mFocus.cancel();
}

void OtherInviteCell::OnGetFromPool() {
    InvitePage::OnGetFromPool();
    // Tips and alerts open and close without telling this page, so the field's visibility is
    // checked on each frame. The listener lasts until OnPutIntoPool.
    mFrame =
        addEventListener(engine::events::Event::ENTER_FRAME, engine::events::EventListener([this] { placeInput(); }));
}

void OtherInviteCell::OnPutIntoPool() {
    // Once the frame listener is gone nothing polls any more, so the visibility is settled by hand
    // before the base class takes over.
    mFrame.cancel();
    placeInput();
    InvitePage::OnPutIntoPool();
}

void OtherInviteCell::onDeactive() {
    InvitePage::onDeactive();
    // Runs after the base class, so isPop is read in the state the base leaves behind.
    placeInput();
}

void OtherInviteCell::placeInput() {
    if (!_input) return;
    // Both conditions must hold. With the page shown and one alert open, free is false and the
    // field is hidden; closing the alert brings it back on the next frame.
    const bool free = ::common::uiComponents::manager::TipsManager::showing().kind.empty() &&
                      common::uiComponents::Alert::openAlerts().empty();
    const bool visible = isPop() && free;
    // Called on each frame, so the field is touched only when the value changes.
    if (_input->visible() != visible) _input->setVisible(visible);
}

}  // namespace Module::InviteSystem::View
