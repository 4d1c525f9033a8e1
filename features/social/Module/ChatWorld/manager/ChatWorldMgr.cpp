/*
 * Holds the line history and announces replaced or added lines with an event that carries no data,
 * so listeners read chatarr() afresh. The open flag travels the other way, from the page through
 * here to the controller and the server.
 */
#include "features/social/Module/ChatWorld/manager/ChatWorldMgr.h"

#include "features/social/Module/ChatWorld/controller/ChatWorldCtrl.h"
#include "features/social/Module/ChatWorld/vo/ChatWorldInstance.h"
#include "features/social/Module/ChatWorld/vo/ChatWorldVo.h"
#include "services/common/Events/GameDispatcher.h"

namespace Module::ChatWorld::manager {

using ::common::Events::GameDispatcher;

ChatWorldMgr::ChatWorldMgr() = default;
ChatWorldMgr::~ChatWorldMgr() = default;

// Clears without raising the change event, so a page still showing the lines is not redrawn.
void ChatWorldMgr::dispose() { _chatArr.clear(); }

void ChatWorldMgr::setChatarr(Lines lines) {
    _chatArr = std::move(lines);
    GameDispatcher::sendNotify(vo::ChatWorldInstance::CHAT_WORLD_CHANGE);
}

void ChatWorldMgr::addChat(Line chat) {
    if (!chat) return;
    _chatArr.push_back(std::move(chat));
    // The 51st line triggers the cut: 51 - 20 leaves 31, so a full history erases its front once
    // in 20 additions.
    if (_chatArr.size() > MAX_LINES)
        _chatArr.erase(_chatArr.begin(), _chatArr.begin() + static_cast<std::ptrdiff_t>(TRIMMED_LINES));
    GameDispatcher::sendNotify(vo::ChatWorldInstance::CHAT_WORLD_CHANGE);
}

void ChatWorldMgr::setIsOpen(bool value) {
    _isOpen = value;
    controller::ChatWorldCtrl::getInstance()->open_world_chat(value);
}

}  // namespace Module::ChatWorld::manager
