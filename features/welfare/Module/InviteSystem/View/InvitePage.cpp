/*
 * Common behaviour of the invitation pages, from pool to screen and back. Data updates are
 * followed from OnGetFromPool to OnPutIntoPool, while button touches are bound by addEvent and
 * dropped on deactivation. Derived pages supply the refresh, the update reaction and the touch
 * handling.
 */
#include "features/welfare/Module/InviteSystem/View/InvitePage.h"

#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "features/welfare/Module/InviteSystem/View/InviteTouch.h"
#include "features/welfare/Module/InviteSystem/message/InviteMessage.h"
#include "platform/runtime/lang/Trace.h"
#include "services/common/Events/GameDispatcher.h"
#include "ui/common/uiComponents/Scale9Button.h"

namespace Module::InviteSystem::View {

InvitePage::InvitePage(int32_t key, std::vector<std::string> buttons) : mButtons(std::move(buttons)) {
    setKey(key);
    _canSplit = true;
    hasReturnBtn = true;
    _atlasName = ATLAS;
    setDataRequester([this] { dataBuilder(); });
}

InvitePage::~InvitePage() {
    // Both kinds of listener capture this, so they are dropped before the page goes away.
    mTouches.clear();
    mUpdates.cancel();
}

void InvitePage::dataBuilder() {
    // Without a built layout there is nothing to fill, but the data is still reported complete.
    if (layoutBuilt()) refresh();
    onDataCompleted();
}

void InvitePage::addEvent() {
    // Dropping the old listeners first keeps a repeated call from making one tap run onTouchHandle
    // twice. A name missing from the layout gives a null child, for which onTouchEnded returns an
    // empty subscription.
    mTouches.clear();
    for (const auto& name : mButtons)
        mTouches +=
            onTouchEnded(child(name), [this](engine::display::DisplayObject& button) { onTouchHandle(button.name()); });
}

void InvitePage::delEvent() { mTouches.clear(); }

void InvitePage::OnGetFromPool() {
    mUpdates = ::common::Events::GameDispatcher::addNotify(message::InviteMessage::inviteDataUpdate,
                                                           runtime::Listener([this] { onUpdateVew(); }));
    ContentView::OnGetFromPool();
}

void InvitePage::OnPutIntoPool() {
    // A pooled page must not react to new data, so the update listener ends before the base class
    // takes over.
    mUpdates.cancel();
    ContentView::OnPutIntoPool();
}

void InvitePage::onDeactive() {
    delEvent();
    ContentView::onDeactive();
}

engine::display::DisplayObject* InvitePage::child(const std::string& name) const {
    return skin() ? skin()->getChildByName(name) : nullptr;
}

void InvitePage::setChildText(const std::string& name, const std::string& text) {
    // The cast gives null for a missing child or one of another type, and the call then does
    // nothing.
    if (auto* field = dynamic_cast<engine::text::TextField*>(child(name))) field->setText(text);
}

void InvitePage::setButton(const std::string& name, bool usable, uint32_t color, const std::string& text,
                           bool disable) {
    auto* button = dynamic_cast<common::uiComponents::Scale9Button*>(child(name));
    if (!button) return;
    // Only one of the two states is changed per call; the other keeps whatever an earlier call
    // left.
    if (disable)
        button->setEnabled(usable);
    else
        button->setTouchable(usable);
    button->setFontColor(color);
    button->setText(text);
}

}  // namespace Module::InviteSystem::View
