#pragma once
// The world chat controller: asks for the history (4400), receives it and the
// single new lines (4401), posts lines (4402), tells the server whether the page
// is open (4403), and opens and pools the page (tab 102 of the social area).
#include <cstdint>
#include <memory>
#include <string>

#include "mainscreen/GameBase/Main/model/PooledPage.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::chatCmd {
class SCMD4400;
class SCMD4401;
}  // namespace Socket::chatCmd

namespace Module::ChatWorld::view {
class ChatWorldView;
}

namespace Module::ChatWorld::controller {

class ChatWorldCtrl : public MVCBase::MGController {
    VELMORA_SINGLETON(ChatWorldCtrl, Shared, getInstance, Account)
public:
    static constexpr int32_t CMD_HISTORY = 4400;
    static constexpr int32_t CMD_OPEN = 4403;
    static constexpr int32_t KEY = 102;
    // The developer shortcut that opens a content tab: "ow:<type> <tab>".
    static constexpr const char* OPEN_WINDOW_MARK = "ow:";

    ChatWorldCtrl();
    ~ChatWorldCtrl() override;

    std::string className() const override { return "ChatWorldCtrl"; }
    void dispose() override;
    void disposeViewResource() override;
    // Drops the singleton (the controllers' static teardown).
    void disposeStatic() override { ::common::Singleton<ChatWorldCtrl>::endIfCurrent(this); }
    void endSingleton() {
        disposeViewResource();
        dispose();
    }

    // Posts a line; on the desktop build a text holding "ow:" opens a tab instead.
    void send_chat(const std::string& content);
    void req_chats();
    void open_world_chat(bool isOpen);
    void showView();
    void OpenWindowTest(const std::string& str);

    void handler4400(const std::shared_ptr<Socket::chatCmd::SCMD4400>& cmd);
    void handler4401(const std::shared_ptr<Socket::chatCmd::SCMD4401>& info);

    const std::shared_ptr<view::ChatWorldView>& view() const { return _view.page(); }

private:
    GameBase::Main::model::PooledPage<view::ChatWorldView> _view;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::ChatWorld::controller
