/*
 * Lists the calls for help and keeps the cool-down line current with a one-shot timeout that
 * re-arms itself. onActive starts the chain; onDeactive, dispose and the destructor break it.
 * _showTime says whether the chain may go on, and mTimer holds the pending timeout, 0 for none.
 */
#include "features/social/GameBase/chat/view/ChatHelpView.h"

#include "core/Config/LanguageConfig.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "display/text/TextField.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/control/ChatViewCtrGuildAsks.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/GameBase/chat/view/ChatList.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"

namespace GameBase::chat::view {

using Guild = control::ChatViewCtrGuildAsks;

ChatHelpView::~ChatHelpView() { stopTimer(); }

void ChatHelpView::onInitView() {
    makeList();
    updateList();
    bindTouchEvent("_N_btn_callhelp", [] { ::common::Events::GameDispatcher::sendNotify(SHOW_HJYB); });
    setText("_N_btn_callhelp", Config::LanguageConfig::Get(TEXT_CALL));
    _time = t("_N_label_time");
}

void ChatHelpView::updateList() { fillList(model::ChatVo::TYPE_CALLHELP); }

void ChatHelpView::updateTime() {
    // Drops a pending timeout first, so an extra call never leaves two chains running.
    stopTimer();
    if (!_showTime) return;
    if (_time) {
        auto& guild = ::common::Seams::Seam<Guild>::ask();
        // callTime is scaled from seconds to the clock's milliseconds; when both are equal the
        // line is already green.
        const bool waiting = guild.callTime() * 1000 > TimeMgr::TimeMgr::getInstance()->serverTime();
        _time->setColor(waiting ? WAIT_COLOR : READY_COLOR);
        _time->setText(guild.callTimeText());
    }
    mTimer = runtime::setTimeout(mSubs.bind([this] {
        // This timeout has fired, so its id is forgotten before updateTime reaches stopTimer,
        // which would otherwise clear a spent id.
        mTimer = 0;
        updateTime();
    }),
                                 REFRESH_MS);
}

void ChatHelpView::stopTimer() {
    if (mTimer) runtime::clearTimeout(mTimer);
    mTimer = 0;
}

void ChatHelpView::onActive() {
    auto chat = ChatMgr::getInstance();
    chat->setUnreadNumHelp(0);
    chat->checkUnRead();
    _showTime = true;
    updateTime();
}

void ChatHelpView::onDeactive() {
    _showTime = false;
    stopTimer();
    ChatPage::onDeactive();
}

void ChatHelpView::dispose() {
    _showTime = false;
    stopTimer();
    mSubs.clear();
    // A plain pointer that owns nothing, dropped before the base class disposes of the page.
    _time = nullptr;
    ChatPage::dispose();
}

}  // namespace GameBase::chat::view
