#include "features/guild/Module/Guild/view/GuildHJYB.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/display/Image.h"
#include "display/text/TextField.h"
#include "features/guild/Module/Guild/controller/GuildController.h"
#include "features/guild/Module/Guild/model/GuildManager.h"
#include "net/Socket/guildCmd/SCMD1100.h"
#include "platform/runtime/system/EventLoop.h"
#include "textinput/controls/TextInput.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::Guild::view {

using ::common::uiComponents::manager::TipsManager;
using Config::LanguageConfig;

GuildHJYB::GuildHJYB(int32_t, int32_t, int32_t) : PopContainer(STYLE, 0, 0) {
    _mask = setUpGuildPopup(*this, STYLE, KEY, LAYOUT);
}

GuildHJYB::~GuildHJYB() {
    stopTimer();
    if (mTipTimer) runtime::clearTimeout(mTipTimer);
}

void GuildHJYB::onInitView() {
    if (auto* label = t("_N_label_helpcall_1")) {
        label->setText(LanguageConfig::Get(TEXT_PROMPT));
        label->setVisible(false);
        _txtInput.build(label, this, MAX_CHARS, true);
        _txtInput.reset(LanguageConfig::Get(TEXT_PROMPT));
    }
    _time = t("_N_label_time");
    setText("_N_label_total_1", LanguageConfig::Get(TEXT_TOTAL));
    setText("_L_btn_btnSend_1", LanguageConfig::Get(TEXT_SEND));
    setText("_R_btn_btnClose_1", LanguageConfig::Get(TEXT_CLOSE));
    bindTouchEvent(
        "_L_btn_btnSend_1", [this] { sendHandler(); }, "_R_btn_btnClose_1", [this] { setIsPop(false); });
    if (isPop()) updateTime();
}

void GuildHJYB::setIsPop(bool value) {
    PopContainer::setIsPop(value);
    if (!value) return stopTimer();
    _txtInput.reset(LanguageConfig::Get(TEXT_PROMPT));
    // A field hidden by the last call's tip shows again with the pop-up.
    if (const auto& input = _txtInput.input(); input && !mTipTimer) input->setVisible(true);
    updateTime();
}

void GuildHJYB::updateTime() {
    stopTimer();
    if (!isPop()) return;
    if (_time) {
        const auto& info = model::GuildManager::getInstance()->helpInfo();
        const double callTime = info ? info->h_callTime : 0;
        _time->setColor(callTime * 1000 > GameBase::TimeMgr::TimeMgr::getInstance()->serverTime() ? WAIT_COLOR
                                                                                                  : READY_COLOR);
        _time->setText(info ? info->timeStr() : std::string());
    }
    mTimer = runtime::setTimeout(mSubs.bind([this] {
        mTimer = 0;
        updateTime();
    }),
                                 REFRESH_MS);
}

void GuildHJYB::stopTimer() {
    if (mTimer) runtime::clearTimeout(mTimer);
    mTimer = 0;
}

void GuildHJYB::sendHandler() {
    const auto& input = _txtInput.input();
    // An untouched field sends its prompt: the prompt is the ready-made call.
    const std::string text = input ? input->text() : std::string();
    if (text.empty()) return;
    controller::GuildController::getInstance()->send1123(text);
    setIsPop(false);
    warnTip(LanguageConfig::Get(TEXT_SENT));
    mTip = TipsManager::instance().currTip();
    input->setVisible(false);
    if (mTipTimer) runtime::clearTimeout(mTipTimer);
    mTipTimer = runtime::setTimeout(mSubs.bind([this] { tipDone(); }), TIP_MS);
}

void GuildHJYB::tipDone() {
    mTipTimer = 0;
    // Only the tip this call showed goes: another feature's tip shown since stays.
    const auto& showing = TipsManager::showing();
    const auto shown = mTip.lock();
    if (shown && shown == TipsManager::instance().currTip() && showing.kind == Module::sysTips::tips::WarnTip::NAME &&
        showing.content.toString() == LanguageConfig::Get(TEXT_SENT))
        TipsManager::hide();
    mTip.reset();
    // The field is a native one drawn over everything: it shows only with its pop-up.
    if (const auto& input = _txtInput.input()) input->setVisible(isPop());
}

void GuildHJYB::dispose() {
    stopTimer();
    if (mTipTimer) runtime::clearTimeout(mTipTimer);
    mTipTimer = 0;
    mSubs.clear();
    _txtInput.dispose();
    PopContainer::dispose();
}

}  // namespace Module::Guild::view
