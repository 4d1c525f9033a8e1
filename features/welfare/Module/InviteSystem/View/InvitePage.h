#pragma once
// What the share page and the friend-code page share: a content page of the
// atlas "main" that refreshes on "inviteDataUpdate" while taken from the pool,
// whose data requester refreshes it when shown, and whose buttons (direct
// children of the layout root) answer a touch that ends, by their name.
#include <cstdint>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"

namespace engine::display {
class DisplayObject;
}

namespace Module::InviteSystem::View {

class InvitePage : public GameBase::Main::view::ContentView {
public:
    static constexpr const char* ATLAS = "main";
    static constexpr uint32_t READY_COLOR = 0x00FF00, PLAIN_COLOR = 0xFFFFFF, UNAVAILABLE_COLOR = 0x999999;
    static constexpr const char* TOUCH_FAIL = "invite touch fail ! ";

    void dataBuilder();
    virtual void onUpdateVew() = 0;
    virtual void addEvent();
    virtual void delEvent();
    virtual void onTouchHandle(const std::string& name) = 0;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;

    // A direct child of the layout root, or null.
    engine::display::DisplayObject* child(const std::string& name) const;

protected:
    // The page's own constructor sets the layout: a layout the loader holds is
    // built at once, and built from here it would miss the page's own onInitView.
    InvitePage(int32_t key, std::vector<std::string> buttons);
    ~InvitePage() override;

    // What a showing with the layout built runs before calling the data complete.
    virtual void refresh() = 0;
    void setChildText(const std::string& name, const std::string& text);
    // A button's colour and text, usable or not (made untouchable, or disabled when `disable`).
    void setButton(const std::string& name, bool usable, uint32_t color, const std::string& text, bool disable = false);

private:
    std::vector<std::string> mButtons;
    runtime::Subscriptions mTouches;
    runtime::Subscription mUpdates;
};

}  // namespace Module::InviteSystem::View
