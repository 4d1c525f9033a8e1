/*
 * Turns a typed name into the role-creation request and guards it against being sent twice. start
 * writes the name and a drawn sex into the shared account record, message builds the packet from
 * that record, and listen subscribes to the events that end the wait. Each of those events runs
 * reset, which drops the subscriptions and opens the way for another start.
 */
#include "login/GameBase/Login/view/RoleCreationSend.h"

#include <cmath>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "core/StageManager/StageProxy.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/LoginRequest.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/CustomSingleSocket.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/loginCmd/CCMD101.h"
#include "net/Socket/loginCmd/CCMD102.h"
#include "net/Socket/loginCmd/SCMD102.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "platform/runtime/lang/Random.h"
#include "ui/common/uiComponents/Alert.h"

namespace GameBase::Login::view {

using common::BaseData::Int16;
using common::BaseData::Int8;
using Config::AccountInfo;

RoleCreationSend::RoleCreationSend() = default;
RoleCreationSend::~RoleCreationSend() = default;

std::string RoleCreationSend::withoutWhiteSpace(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') out += c;
    return out;
}

// Name and sex are read from the account record, so start must store them before it calls this.
std::shared_ptr<Socket::loginCmd::CCMD102> RoleCreationSend::message(const std::optional<std::string>& invite) {
    auto device = StageManager::StageProxy::getCCMD101Info();
    auto m = std::make_shared<Socket::loginCmd::CCMD102>();
    m->a_serverId = Int16(AccountInfo::serverId);
    m->b_userName = AccountInfo::nickName;
    m->c_sex = Int8(AccountInfo::sex);
    if (invite) m->d_invite = *invite;
    m->e_mobileSys = device->a_mobileSys;
    m->f_ver = device->b_ver;
    m->g_deviceName = device->c_deviceName;
    m->h_deviceType = device->d_deviceType;
    m->i_screen = device->e_screen;
    m->j_operator = device->f_operator;
    m->k_netModel = device->g_netModel;
    m->l_platformID = Int16(platform::PlatformSDK::PLATFORM_NAME);
    m->m_role_cfg = Int16(model::LoginProxy::instance()->_selectRole);
    return m;
}

bool RoleCreationSend::start(const std::string& typedName, const std::optional<std::string>& invite) {
    if (mWaiting) return false;
    AccountInfo::nickName = withoutWhiteSpace(typedName);
    // An even draw gives 2 and an odd one 1: 0.425 becomes 42 and so 2, 0.375 becomes 37 and so 1.
    // The record keeps the new name and sex even when the empty name stops the request below.
    AccountInfo::sex = static_cast<int32_t>(std::floor(runtime::Random::next() * 100)) % 2 == 0 ? 2 : 1;
    if (AccountInfo::nickName.empty()) {
        common::uiComponents::Alert::show(Config::LanguageConfig::Get(EMPTY_NAME_TEXT), common::uiComponents::Alert::OK,
                                          nullptr, true, ALERT_WIDTH, ALERT_HEIGHT);
        return false;
    }
    auto m = message(invite);
    // Listeners and flag are set before sending. An error raised during the send then finds a
    // handler, and its reset is not overwritten by a late mWaiting = true.
    listen();
    mWaiting = true;
    request::LoginRequest::instance().send102(m);
    return true;
}

void RoleCreationSend::reset() {
    mSubs.clear();
    mWaiting = false;
}

void RoleCreationSend::listen() {
    // Dropping old subscriptions first keeps one handler per event.
    mSubs.clear();
    auto& socket = Socket::CustomSocket::getInstance();
    // Any answer that settles the request (done, refused, a server error) or the
    // connection's loss lets the player try again.
    mSubs += socket.on<Socket::loginCmd::SCMD102>([this] { reset(); });
    mSubs += socket.on<Socket::sysCmd::SCMD9002>([this] { reset(); });
    mSubs += socket.addEventListener(Socket::CustomSingleSocket::ERROR, runtime::Listener([this] { reset(); }));
}

}  // namespace GameBase::Login::view
