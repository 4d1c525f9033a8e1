/*
 * Builds the invitation messages and passes them to the controller base's send, and reacts to
 * share results from the platform SDK. Creating the object registers the share listener, whose
 * successful results come back through WXCallBack as a 4205 report and a tip. The share page is
 * held in a pooled wrapper that openWXView shows and OnViewClosed closes. The icon copy and quote
 * stripping stand apart and use none of the object's state.
 */
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"

#include <algorithm>

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "features/welfare/Module/InviteSystem/View/MyInviteCell.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/loginCmd/CCMD108.h"
#include "net/Socket/loginCmd/CCMD109.h"
#include "net/Socket/welfareCmd/CCMD4205.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace Module::InviteSystem::request {

using Config::ConfigManager;
using GameBase::Log::controller::SLOG;
using GameBase::platform::PlatformSDK;

namespace {

void inviteWarn(int32_t text) {
    ::common::uiComponents::manager::TipsManager::show(Module::sysTips::tips::WarnTip::NAME,
                                                       runtime::Value(Config::LanguageConfig::Get(text)), true, -1, -1);
}

// The share result comes from the channel adapter only, never from the bus:
// anything on the bus could claim a share. Registered once per adapter.
void listenForShareResults() {
    // Outlives any single InviteRequest, so creating another one does not register a second
    // listener on the same adapter.
    static const void* listened = nullptr;
    // A runtime error from the SDK is logged and goes no further, so the constructor still
    // completes and the other requests work without share results.
    try {
        auto& sdk = PlatformSDK::getInstance();
        if (!sdk.virtualSDK() || sdk.virtualSDK() == listened) return;
        listened = sdk.virtualSDK();
        // Looks up the current instance for each result instead of capturing this, because the
        // registration can outlive the object that made it. Results that arrive while no instance
        // exists are dropped.
        sdk.addSDKEvent(InviteRequest::WX_SHARE_RESULT, runtime::Listener([](::common::Events::ParamEvent* e) {
                            if (auto& current = ::common::Singleton<InviteRequest>::slot(); current && e)
                                current->WXCallBack(e->param);
                        }));
    } catch (const runtime::Error& e) {
        SLOG::INFO(std::string("share results not followed: ") + e.message());
    }
}

}  // namespace

InviteRequest::InviteRequest() : _wxView(GameBase::WindowMgr::model::PopKey::INVITE_MY) { listenForShareResults(); }

InviteRequest::~InviteRequest() = default;

// The page is released first, while the controller base is still intact.
void InviteRequest::dispose() {
    _wxView.dispose();
    MGController::dispose();
}

void InviteRequest::getInviteDataReq() { send(CMD_INVITE_DATA); }

// The limit counts bytes, not characters: 65535 - 4 = 65531 bytes still go out, 65532 do not.
// Non-ASCII text in UTF-8 reaches it with fewer characters.
void InviteRequest::sendInviteCodeReq(const std::string& code) {
    // Longer typed text is dropped, not cut.
    if (code.size() > MAX_CODE_BYTES) {
        SLOG::WARN("invitation code of " + std::to_string(code.size()) + " bytes not sent");
        return;
    }
    auto message = std::make_shared<Socket::loginCmd::CCMD108>();
    message->a_inviteCode = code;
    send(message);
}

// Type and order travel as Int8, so callers must keep them within that range; the kinds 21 and 22
// used by the friend-code page fit. The user id keeps 32 bits.
void InviteRequest::lingQuReq(int32_t awardType, int32_t userId, int32_t awardOrder) {
    auto message = std::make_shared<Socket::loginCmd::CCMD109>();
    message->a_awardType = Socket::Int8(awardType);
    message->b_userId = Socket::Int32(userId);
    message->c_awardOrder = Socket::Int8(awardOrder);
    send(message);
}

void InviteRequest::send4205(int32_t type) { send(std::make_shared<Socket::welfareCmd::CCMD4205>(type)); }

// Channel 14 ends after the log line and 17 after one more; any other channel shows the tip.
void InviteRequest::webInvite() {
    const int32_t channel = PlatformSDK::PLATFORM_NAME;
    SLOG::INFO(std::to_string(channel));
    if (channel == CHANNEL_QUIET) return;
    if (channel == CHANNEL_FACEBOOK) {
        SLOG::INFO("facebook->share_begin");
        return;
    }
    inviteWarn(TEXT_WEB_INVITE);
}

void InviteRequest::duanXinInvite() { inviteWarn(TEXT_SMS_INVITE); }

void InviteRequest::openWXView(const runtime::Value&) { _wxView.show(); }

void InviteRequest::OnViewClosed() { _wxView.onClosed(); }

const std::shared_ptr<View::MyInviteCell>& InviteRequest::shareView() const { return _wxView.page(); }

void InviteRequest::WXCallBack(const runtime::Value& event) {
    try {
        const auto level = event.get("level");
        SLOG::INFO("WXCallBack... type:" + event.get("type").toString() + " code:" + event.get("code").toString() +
                   " level:" + level.toString());
        // Accepts the text "0" or a number equal to 0. Null is ruled out before toNumber, so a
        // null that converts to 0 cannot pass for a share. A level of -2, for example, is logged
        // and nothing is sent.
        const bool success = level.isString() ? level.toString() == "0" : !level.isNull() && level.toNumber() == 0;
        if (!success) return;
        SLOG::INFO("分享成功");
        send4205(SHARE_CHAT_APP);
        inviteWarn(TEXT_SHARED);
    } catch (const std::exception& e) {
        SLOG::INFO(std::string("WXCallBack failed: ") + e.what());
    }
}

bool InviteRequest::copyPic2PkgAssets() {
    try {
        // The directory settings are joined to the names without a separator, so both must already
        // end in one.
        const std::string src = ConfigManager::APP_INSTAL_DIR + ICON_FILE;
        const std::string dstDir = ConfigManager::RUN_TIME_HOME_DIR + "Assets" + runtime::File::separator + PKG_ASSETS;
        const std::string dst = dstDir + runtime::File::separator + ICON_FILE;
        SLOG::INFO("srcPath:" + src);
        SLOG::INFO("dstDirPath:" + dstDir);
        SLOG::INFO("dstPath:" + dst);
        // With equal paths the icon is already in place.
        if (dst == src) return false;
        // Without a local store the target would be anywhere: nothing is written.
        if (ConfigManager::RUN_TIME_HOME_DIR.empty()) {
            SLOG::INFO("icon not copied: no local store");
            return false;
        }
        const runtime::File store(ConfigManager::localStoreFolder());
        const runtime::File folder(dstDir), target(dst), source(src);
        // The folder must start with the store path plus a separator. For a store at /data/app,
        // /data/app/Assets/PkgAssets passes, while /data/app2/Assets/PkgAssets fails although it
        // shares the leading letters.
        if (folder.nativePath().rfind(store.nativePath() + runtime::File::separator, 0) != 0) {
            SLOG::INFO("icon not copied: " + dstDir + " lies outside the local store");
            return false;
        }
        // The folder is made before the files are checked, so it can exist even when the result is
        // false.
        if (!folder.exists()) folder.createDirectory();
        if (target.exists() || !source.exists()) return false;
        source.copyTo(target, false);
        return true;
    } catch (const std::exception& e) {
        // File errors end here as a plain false; callers never see an exception derived from
        // std::exception.
        SLOG::INFO(std::string("icon not copied: ") + e.what());
        return false;
    }
}

// Removes every double quote wherever it stands, despite the name: "ab"c becomes abc. The argument
// is left unchanged.
std::string InviteRequest::subStr(const std::string& text) {
    std::string out = text;
    out.erase(std::remove(out.begin(), out.end(), '"'), out.end());
    return out;
}

}  // namespace Module::InviteSystem::request
