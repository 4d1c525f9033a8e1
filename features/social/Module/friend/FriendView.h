#pragma once
// The friends page (tab 400 of the social area, layout
// "friend/lianxiren_item1.ui"): one list that shows the player's friends, those
// whose gift waits first, or the last search result, the search field and the
// player card that opens on the server's answer to a row tap. Blacklisted
// players are never listed. The page listens to the model only while out of the
// pool.
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace engine::text {
class TextField;
}
namespace textinput::controls {
class TextInput;
}
namespace Socket::friendCmd {
class SCMDFriendVo;
class SCMDSearchInfo;
}  // namespace Socket::friendCmd

namespace Module::friend_::view {
class FriendInfoView;
class FriendList;
}  // namespace Module::friend_::view

namespace Module::friend_ {

class FriendView : public GameBase::Main::view::ContentView {
public:
    static constexpr int32_t KEY = 400;
    static constexpr const char* LAYOUT = "friend/lianxiren_item1.ui";
    static constexpr const char* SEARCH_BUTTON = "_N_btn_czbtn";
    static constexpr const char* BACK_BUTTON = "_N_btn_fanhui";
    static constexpr const char* TIPS_LABEL = "_N_label_tips";
    static constexpr int32_t SEARCH_MAX_CHARS = 8;
    static constexpr int32_t SEARCH_FONT_SIZE = 30;
    static constexpr uint32_t SEARCH_COLOR = 0xA8A8A8;
    static constexpr int32_t TEXT_INTRO = 1382;
    static constexpr int32_t TEXT_PROMPT = 702;
    static constexpr int32_t TEXT_REFUSED = 703;
    static constexpr int32_t TEXT_CLEARED_ON_FOCUS = 704;
    static constexpr int32_t TEXT_NO_FRIENDS = 705;
    static constexpr int32_t TIP_WIDTH = 200, TIP_HEIGHT = 30, TIP_SIZE = 20;
    static constexpr uint32_t TIP_COLOR = 0xFFCD00;
    // The refusal's alert: modal, OK only.
    static constexpr int32_t ALERT_WIDTH = 370, ALERT_HEIGHT = 200;

    FriendView();
    ~FriendView() override;
    std::string className() const override { return "FriendView"; }

    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void dispose() override;

    void dataBuild();
    void addEvent();
    void removeEvent();
    void updateList();
    void onUpdateSearchList();
    void showTip();
    void hideTip();
    // Searches for the field's text, or refuses it with alert 703.
    void onSearch();
    void onBack();
    void onInputHandle();
    // The field's text, empty while it shows its prompt.
    std::string searchText() const;

    static runtime::Value getObj(const Socket::friendCmd::SCMDFriendVo& vo);
    static runtime::Value getObj2(const Socket::friendCmd::SCMDSearchInfo& hit);

    const std::shared_ptr<view::FriendList>& grid() const { return _grid; }
    const std::shared_ptr<view::FriendInfoView>& info() const { return _info; }
    const std::shared_ptr<textinput::controls::TextInput>& input() const { return _input; }
    const std::shared_ptr<engine::text::TextField>& txtTip() const { return _txtTip; }

protected:
    void onInitView() override;

private:
    void onWatchInfo(const runtime::Value& payload);
    void onAddFriendHandle(const runtime::Value& payload);
    void onResetTiLiHandle(int32_t type, const runtime::Value& payload);

    std::shared_ptr<view::FriendInfoView> _info;
    std::shared_ptr<textinput::controls::TextInput> _input;
    std::shared_ptr<view::FriendList> _grid;
    std::shared_ptr<engine::text::TextField> _txtTip;
    // The field shows its prompt until it is first focused.
    bool mShowsPrompt = true;
    runtime::Subscriptions mBus;
    runtime::Subscriptions mTouches;
};

}  // namespace Module::friend_
