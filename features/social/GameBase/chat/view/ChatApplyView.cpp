/*
 * Lists the applications and answers them in bulk. Accept-all and reject-all both go through
 * select, which gathers the applicants' ids from the list at the moment of the press, and then
 * hand them to the guild seam in one request.
 */
#include "features/social/GameBase/chat/view/ChatApplyView.h"

#include "core/Config/LanguageConfig.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/control/ChatViewCtrGuildAsks.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/GameBase/chat/view/ChatList.h"

namespace GameBase::chat::view {

using Config::LanguageConfig;
using Guild = control::ChatViewCtrGuildAsks;

void ChatApplyView::onInitView() {
    makeList();
    updateList();
    setText("_N_btn_accept", LanguageConfig::Get(TEXT_ACCEPT_ALL));
    setText("_N_btn_refuse", LanguageConfig::Get(TEXT_REJECT_ALL));
    bindTouchEvent(
        "_N_btn_accept", [this] { acceptAll(); }, "_N_btn_refuse", [this] { rejectAll(); });
}

void ChatApplyView::updateList() {
    // fillList is false while there is no list, which also guards the dereference here.
    if (fillList(model::ChatVo::TYPE_APPLY)) _itemList->setVisible(true);
}

bool ChatApplyView::select() {
    if (!_itemList) return false;
    // _selectList is replaced at each press and keeps those ids after the request has gone out.
    _selectList = _itemList->applicants();
    return !_selectList.empty();
}

void ChatApplyView::acceptAll() {
    if (select()) ::common::Seams::Seam<Guild>::ask().send1122(_selectList);
}

void ChatApplyView::rejectAll() {
    if (select()) ::common::Seams::Seam<Guild>::ask().send1125(_selectList);
}

void ChatApplyView::onActive() {
    auto chat = ChatMgr::getInstance();
    // Cleared first, so that checkUnRead runs with the new count.
    chat->setUnreadNumApply(0);
    chat->checkUnRead();
}

}  // namespace GameBase::chat::view
