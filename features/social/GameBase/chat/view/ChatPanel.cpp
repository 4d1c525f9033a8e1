/*
 * Shows the plain guild lines and sends the player's own. Opening the page and pressing send both
 * ask for the lines with send1130; the list change notice then leads through updateList to
 * updateView, which fills the list, scrolls it down and shows it again.
 */
#include "features/social/GameBase/chat/view/ChatPanel.h"

#include "core/Config/LanguageConfig.h"
#include "display/display/Sprite.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/GameBase/chat/control/ChatViewCtrGuildAsks.h"
#include "features/social/GameBase/chat/model/ChatVo.h"
#include "features/social/GameBase/chat/view/ChatList.h"

namespace GameBase::chat::view {

using Config::LanguageConfig;
using Guild = control::ChatViewCtrGuildAsks;

void ChatPanel::onInitView() {
    mInput.build(t("_N_label_type"), skin().get(), LanguageConfig::Get(TEXT_HINT));
    bindTouchEvent("_N_cusbtn_enter", [this] { sendTxt(); });
    setText("_N_cusbtn_enter", LanguageConfig::Get(TEXT_SEND));
    makeList();
    updateView();
}

void ChatPanel::sendTxt() {
    // Posts only when the field yields a text; the request for the lines below goes out either
    // way.
    mInput.send([](const std::string& text) { ::common::Seams::Seam<Guild>::ask().send1136(text); });
    ::common::Seams::Seam<Guild>::ask().send1130();
}

void ChatPanel::updateView() {
    if (!_itemList) return;
    // Set before the fill so that it holds when the new provider arrives; MoveToBottom comes
    // after, to go by the new lines.
    _itemList->IsResetScrollPos = false;
    fillList(model::ChatVo::TYPE_NORMAL);
    _itemList->MoveToBottom();
    _itemList->setVisible(true);
}

void ChatPanel::onActive() {
    if (!skin()) return;
    // Hidden until the lines asked for here arrive.
    if (_itemList) _itemList->setVisible(false);
    auto chat = ChatMgr::getInstance();
    chat->setUnreadNumNormal(0);
    chat->checkUnRead();
    ::common::Seams::Seam<Guild>::ask().send1130();
}

void ChatPanel::dispose() {
    // Takes the field out of the skin before the base class disposes of the page.
    mInput.dispose();
    ChatPage::dispose();
}

}  // namespace GameBase::chat::view
