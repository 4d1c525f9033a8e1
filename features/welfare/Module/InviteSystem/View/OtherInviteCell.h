#pragma once
// The friend-code page (key 67, the welfare hall's tab 67): the invited player
// types the code of the friend who invited them (108) and claims the recharge
// award (109 kind 21) and the code award (kind 22).
#include <cstdint>
#include <memory>
#include <string>

#include "features/welfare/Module/InviteSystem/View/InvitePage.h"
#include "platform/runtime/lang/Subscription.h"

namespace textinput::controls {
class TextInput;
}

namespace Module::InviteSystem::View {

class OtherInviteCell : public InvitePage {
public:
    static constexpr const char* LAYOUT = "invite/otherIinviteView.ui";
    static constexpr const char* FLAG = "invite_icon_czlq";
    static constexpr int32_t TEXT_PROMPT = 498, TEXT_EMPTY = 499, TEXT_RECHARGE_FIRST = 500, TEXT_FOCUS_PROMPT = 501;
    static constexpr int32_t TEXT_RECHARGE = 502, TEXT_RECHARGE_READY = 503, TEXT_RECHARGE_NONE = 504;
    static constexpr int32_t TEXT_CODE_READY = 505, TEXT_CODE_TAKEN = 506, TEXT_CODE_NONE = 507;
    static constexpr int32_t FONT_SIZE = 24;
    static constexpr uint32_t FONT_COLOR = 0xFFFFFF;
    static constexpr int32_t CLAIM_RECHARGE = 21, CLAIM_CODE = 22;
    static constexpr int32_t ROW_RECHARGE = 21, ROW_CODE = 22;

    OtherInviteCell();
    ~OtherInviteCell() override;
    std::string className() const override { return "OtherInviteCell"; }

    void resetView();
    void onUpdateVew() override;
    void onTouchHandle(const std::string& name) override;
    void onInputHandle();
    void addEvent() override;
    void delEvent() override;
    void OnGetFromPool() override;
    void OnPutIntoPool() override;
    void onDeactive() override;

    textinput::controls::TextInput* input() const { return _input.get(); }
    // The typed code: empty while the field shows one of its prompts.
    std::string typedCode() const;

protected:
    void onInitView() override;
    void refresh() override;

private:
    // The native field floats above everything: it shows only while the page is
    // shown and no tip or message box is up.
    void placeInput();

    std::shared_ptr<textinput::controls::TextInput> _input;
    runtime::Subscription mFocus, mFrame;
};

}  // namespace Module::InviteSystem::View
