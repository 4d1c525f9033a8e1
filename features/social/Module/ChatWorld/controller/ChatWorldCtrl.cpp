/*
 * Moves world chat between the socket and ChatWorldMgr: incoming messages become ChatWorldVo lines
 * handed to the manager, whose change event then redraws the page. The page calls back in to post
 * text and to request the history, and the manager calls in to report whether the page is open.
 */
#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"

#include <algorithm>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/social/GameBase/chat/ChatText.h"
#include "features/social/Module/ChatWorld/manager/ChatWorldMgr.h"
#include "features/social/Module/ChatWorld/view/ChatWorldView.h"
#include "features/social/Module/ChatWorld/vo/ChatWorldVo.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "net/Socket/chatCmd/CCMD4402.h"
#include "net/Socket/chatCmd/SCMD4400.h"
#include "net/Socket/chatCmd/SCMD4401.h"
#include "services/common/BaseData/BaseInt.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace Module::ChatWorld::controller {

using ::common::Events::GameDispatcher;
using GameBase::WindowMgr::model::PopKey;
using manager::ChatWorldMgr;

ChatWorldCtrl::ChatWorldCtrl() : _view(KEY) {
    mSubs += on(this, &ChatWorldCtrl::handler4400);
    mSubs += on(this, &ChatWorldCtrl::handler4401);
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(KEY), runtime::Listener(this, &ChatWorldCtrl::showView));
}

ChatWorldCtrl::~ChatWorldCtrl() = default;

void ChatWorldCtrl::dispose() {
    // Dropping the subscriptions first keeps messages and show events from reaching a controller
    // that is being torn down.
    mSubs.clear();
    MGController::dispose();
}

void ChatWorldCtrl::disposeViewResource() { _view.dispose(); }

void ChatWorldCtrl::send_chat(const std::string& content) {
    // On Windows a text holding the mark is not posted, even when OpenWindowTest finds it
    // malformed and does nothing.
    if (Config::ConfigManager::OSType == Config::ConfigManager::OS_WINDOWS &&
        content.find(OPEN_WINDOW_MARK) != std::string::npos)
        return OpenWindowTest(content);
    auto message = std::make_shared<Socket::chatCmd::CCMD4402>();
    message->a_type = Socket::Int8(0);
    message->b_content = content;
    send(message);
}

void ChatWorldCtrl::req_chats() { send(CMD_HISTORY); }

void ChatWorldCtrl::open_world_chat(bool isOpen) { _Socket->sendMessage(CMD_OPEN, Socket::Int8(isOpen ? 1 : 0)); }

void ChatWorldCtrl::showView() { _view.show(); }

void ChatWorldCtrl::OpenWindowTest(const std::string& str) {
    // "ow:3 102" splits into "ow" and "3 102", then into "3" and "102", so the event name ends in
    // "3" and carries the number 102; "ow:3" has no second word and sends nothing.
    const auto parts = GameBase::chat::splitAt(str, ':');
    if (parts.size() < 2) return;
    const auto words = GameBase::chat::splitAt(parts[1], ' ');
    if (words.size() < 2) return;
    GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT + words[0],
                               runtime::Value(GameBase::chat::toInt(words[1])));
}

void ChatWorldCtrl::handler4400(const std::shared_ptr<Socket::chatCmd::SCMD4400>& cmd) {
    auto mgr = ChatWorldMgr::getInstance();
    const auto& old = mgr->chatarr();
    ChatWorldMgr::Lines lines;
    lines.reserve(cmd->a_list.size());
    // Lines are reused by position: with 3 old lines and 5 records, the first 3 objects are
    // refilled in place and 2 are created. Whoever still holds one of the old objects therefore
    // sees its content change.
    for (size_t i = 0; i < cmd->a_list.size(); ++i) {
        const auto& record = cmd->a_list[i];
        auto line = i < old.size() && old[i] ? old[i] : std::make_shared<vo::ChatWorldVo>();
        if (record) line->fill(*record);
        lines.push_back(std::move(line));
    }
    // The sort is stable, so lines of the same second keep the server's order.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a->time < b->time; });
    mgr->setChatarr(std::move(lines));
}

void ChatWorldCtrl::handler4401(const std::shared_ptr<Socket::chatCmd::SCMD4401>& info) {
    ChatWorldMgr::getInstance()->addChat(std::make_shared<vo::ChatWorldVo>(*info));
}

}  // namespace Module::ChatWorld::controller
