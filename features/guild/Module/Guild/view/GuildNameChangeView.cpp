#include "features/guild/Module/Guild/view/GuildNameChangeView.h"

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildFields.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "net/Socket/guildCmd/SCMD1110.h"
#include "platform/runtime/lang/Utf8.h"
#include "services/common/Events/GameDispatcher.h"
#include "textinput/controls/TextInput.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Guild::view {

using ::common::uiComponents::Alert;
using Config::LanguageConfig;
using GameBase::WindowMgr::model::PopKey;
using Module::sysTips::tips::SaleTip;

GuildNameChangeView::GuildNameChangeView(int32_t, int32_t, int32_t) : PopContainer(STYLE, 0, 0) {
    _mask = setUpGuildPopup(*this, STYLE, KEY, LAYOUT);
}

GuildNameChangeView::~GuildNameChangeView() = default;

void GuildNameChangeView::onInitView() {
    if (auto* label = t("_N_label_name")) {
        label->setText(LanguageConfig::Get(TEXT_PROMPT));
        label->setVisible(false);
        _txtInput.build(label, this, NAME_MAX_CHARS, true);
        resetField();
    }
    setText("_N_label_cost", std::to_string(price()));
    bindTouchEvent(
        "_N_btn_yes", [this] { ensureHandler(); }, "_N_btn_no", [this] { setIsPop(false); });
}

void GuildNameChangeView::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    if (value) resetField();
}

void GuildNameChangeView::resetField() {
    auto* label = t("_N_label_name");
    _txtInput.reset(label ? label->text() : LanguageConfig::Get(TEXT_PROMPT));
}

void GuildNameChangeView::dispose() {
    _txtInput.dispose();
    PopContainer::dispose();
}

int32_t GuildNameChangeView::price() {
    return GameBase::GameMain::Model::EntryMgr::getInstance()->getSysValue(SYS_PRICE).toInt();
}

void GuildNameChangeView::ensureHandler() {
    const auto& field = _txtInput.input();
    if (!field || !_txtInput.touched()) return;
    mNewName = runtime::withoutWhiteSpace(field->text());
    field->setText(mNewName);
    const auto& guild = model::GuildManager::getInstance()->myGuildInfo();
    if (guild && model::text(guild->d1_guildName) == mNewName) return warnTip(LanguageConfig::Get(TEXT_SAME));
    if (mNewName.empty()) return warnTip(LanguageConfig::Get(TEXT_EMPTY));
    std::weak_ptr<GuildNameChangeView> weak = std::static_pointer_cast<GuildNameChangeView>(shared_from_this());
    SaleTip::CallBack answer = [weak](const std::string& button) {
        if (auto view = weak.lock()) view->tipHide(button);
    };
    ::common::uiComponents::manager::TipsManager::show(
        SaleTip::NAME,
        runtime::Value::object({{"type", runtime::Value(CURRENCY)},
                                {"money", runtime::Value(price())},
                                {"callBack", runtime::Value::box(std::move(answer))}}),
        true, -1, -1);
}

void GuildNameChangeView::tipHide(const std::string& button) {
    if (button != SaleTip::OK_BUTTON) return;
    if (Config::AccountInfo::diamond < price()) {
        std::weak_ptr<GuildNameChangeView> weak = std::static_pointer_cast<GuildNameChangeView>(shared_from_this());
        Alert::show(
            LanguageConfig::Get(TEXT_LOW_BALANCE), Alert::OK | Alert::CANCEL,
            [weak](::common::uiComponents::CloseEvent* event) {
                if (auto view = weak.lock()) view->GoCharge(event);
            },
            true, 370, 200,
            runtime::Value::object({{Alert::OK_LABEL_KEY, LanguageConfig::Get(TEXT_TO_CHARGE)},
                                    {Alert::CANCEL_LABEL_KEY, LanguageConfig::Get(TEXT_NOT_NOW)},
                                    {"pay", runtime::Value(price())}}));
    } else {
        controller::GuildController::getInstance()->toChangeGuildName(mNewName);
    }
    setIsPop(false);
}

void GuildNameChangeView::GoCharge(::common::uiComponents::CloseEvent* event) {
    if (!event || event->detail != Alert::OK || event->param.isNullish()) return;
    ::common::Events::GameDispatcher::sendNotify(PopKey::contentEvent(CONTENT_CHARGE),
                                                 runtime::Value(PopKey::UI_WELFARE_CZ));
}

}  // namespace Module::Guild::view
