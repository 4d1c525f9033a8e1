/*
 * Ties the show events of the three chat pages to pooled page holders and guards guild-only
 * actions. The constructor subscribes one handler per page key, and each handler just asks its
 * holder to show the page. Teardown has two halves, the pages in disposeViewResource() and the
 * subscriptions in dispose(); endSingleton() runs them in that order.
 */
#include "features/social/GameBase/chat/control/ChatViewCtr.h"

#include "core/Config/LanguageConfig.h"
#include "features/social/GameBase/chat/control/ChatViewCtrGuildAsks.h"
#include "features/social/GameBase/chat/view/ChatApplyView.h"
#include "features/social/GameBase/chat/view/ChatHelpView.h"
#include "features/social/GameBase/chat/view/ChatPanel.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"

namespace GameBase::chat::control {

using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using ::common::uiComponents::CloseEvent;
using WindowMgr::model::PopKey;

// Defined here so that the header needs only forward declarations of the views.
struct ChatViewCtr::Pages {
    Main::model::PooledPage<view::ChatPanel> panel{view::ChatPanel::KEY};
    Main::model::PooledPage<view::ChatHelpView> help{view::ChatHelpView::KEY};
    Main::model::PooledPage<view::ChatApplyView> apply{view::ChatApplyView::KEY};
};

ChatViewCtr::ChatViewCtr() : mPages(std::make_unique<Pages>()) {
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(view::ChatPanel::KEY),
                                       runtime::Listener(this, &ChatViewCtr::showChatHandler));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(view::ChatApplyView::KEY),
                                       runtime::Listener(this, &ChatViewCtr::showChatApply));
    mSubs += GameDispatcher::addNotify(PopKey::showEvent(view::ChatHelpView::KEY),
                                       runtime::Listener(this, &ChatViewCtr::showChatHelp));
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete Pages
// type.
ChatViewCtr::~ChatViewCtr() = default;

void ChatViewCtr::dispose() {
    // Holds the close handlers bound by checkGuildExist(), as mSubs holds the page events; both
    // are released before the base class disposes.
    mAlerts.clear();
    mSubs.clear();
    MGController::dispose();
}

void ChatViewCtr::disposeViewResource() {
    mPages->panel.dispose();
    mPages->help.dispose();
    mPages->apply.dispose();
}

const std::shared_ptr<view::ChatPanel>& ChatViewCtr::chatPanel() const { return mPages->panel.page(); }
const std::shared_ptr<view::ChatHelpView>& ChatViewCtr::chatHelp() const { return mPages->help.page(); }
const std::shared_ptr<view::ChatApplyView>& ChatViewCtr::chatApply() const { return mPages->apply.page(); }

void ChatViewCtr::showChatHandler() { mPages->panel.show(); }
void ChatViewCtr::showChatHelp() { mPages->help.show(); }
void ChatViewCtr::showChatApply() { mPages->apply.show(); }

// Returns without waiting for the alert: the answer is false even if the player then chooses to
// join, so a caller drops its action and the joining page opens later from the close handler. With
// showTip false the check is silent.
bool ChatViewCtr::checkGuildExist(bool showTip) {
    // The guild side answers through the seam; its default answer is false, which counts as having
    // no guild.
    if (::common::Seams::Seam<ChatViewCtrGuildAsks>::ask().hasGuild()) return true;
    if (showTip)
        Alert::show(Config::LanguageConfig::Get(TEXT_NO_GUILD), Alert::OK | Alert::CANCEL,
                    Alert::CloseHandler(mAlerts.bind([](CloseEvent* e) {
                        // Cancel, or a close without an event, leaves the player where they were.
                        if (e && e->detail == Alert::OK)
                            ::common::Seams::Seam<ChatViewCtrGuildAsks>::ask().openJoinGuild();
                    })),
                    true, ALERT_WIDTH, ALERT_HEIGHT);
    return false;
}

}  // namespace GameBase::chat::control
