#pragma once
// The invitation requests: the invitation data (107), an entered friend's code
// (108), claims (109) and share reports (4205); and what stands around the
// platform's share channels: the web and SMS invitations, the chat-app share
// result, the share page (key 66) and the bundle icon copied into the local store.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::InviteSystem::View {
class MyInviteCell;
}

namespace Module::InviteSystem::request {

class InviteRequest : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(InviteRequest, Shared, instance, Account, "single instance error ! InviteRequest")
public:
    static constexpr int32_t CMD_INVITE_DATA = 107;
    static constexpr int32_t TEXT_WEB_INVITE = 508, TEXT_SMS_INVITE = 509, TEXT_SHARED = 1270;
    // Channels whose web invitation does nothing (14) or belongs to the channel's own share (17).
    static constexpr int32_t CHANNEL_QUIET = 14, CHANNEL_FACEBOOK = 17;
    // Share reports: a chat-app share (2), a social-network share (3).
    static constexpr int32_t SHARE_CHAT_APP = 2, SHARE_SOCIAL = 3;
    // The channel adapter's result of a chat-app share: a record of type, code and level.
    static constexpr const char* WX_SHARE_RESULT = "WXShareResult";
    static constexpr const char* ICON_FILE = "icon114.png";
    static constexpr const char* PKG_ASSETS = "PkgAssets";
    // The most text one frame carries: its length field counts the id (2) and the text's own length (2) too.
    static constexpr size_t MAX_CODE_BYTES = 0xFFFF - 4;

    static std::shared_ptr<InviteRequest> getInstance() { return instance(); }

    InviteRequest();
    ~InviteRequest() override;

    std::string className() const override { return "InviteRequest"; }
    void disposeStatic() override { ::common::Singleton<InviteRequest>::endIfCurrent(this); }
    void dispose() override;

    void getInviteDataReq();
    // Sent as typed (the server decides what a code is), unless longer than a frame's text carries.
    void sendInviteCodeReq(const std::string& code);
    void lingQuReq(int32_t awardType, int32_t userId, int32_t awardOrder);
    void send4205(int32_t type);
    void webInvite();
    void duanXinInvite();
    void chongZhiReq() {}

    void openWXView(const runtime::Value& data = runtime::Value());
    void OnViewClosed();
    const std::shared_ptr<View::MyInviteCell>& shareView() const;
    // A chat-app share result: {type, code, level}; level 0 (number or text) is a success.
    void WXCallBack(const runtime::Value& event);
    // Copies the bundle's icon into the local store once; never overwrites. False when nothing was copied.
    bool copyPic2PkgAssets();
    static std::string subStr(const std::string& text);

private:
    GameBase::Main::model::PooledPage<View::MyInviteCell> _wxView;
};

}  // namespace Module::InviteSystem::request
