#pragma once
// The server choice over the login screen: the last-login server and the grid
// of every server, highest id first. A chosen server writes its id into the
// account record and its address and port into the configuration; one that is
// "maintaining", "down" or "new" shows its notice instead and changes nothing.
// Every choice closes the panel and is announced with "selectServerId".
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"
#include "ui/GameBase/WindowMgr/view/ModuleBaseView.h"

namespace runtime {
class Event;
}

namespace GameBase::Login::view {

class ServerGridList;

class SelectServerPanel : public WindowMgr::view::ModuleBaseView {
public:
    static constexpr const char* LAYOUT = "login/login_xfitem.ui";
    static constexpr const char* SELECT_SERVER_ID = "selectServerId";
    static constexpr const char* LAST_CAPTION = "_N_label_zjdlfwqtext";
    static constexpr const char* ALL_CAPTION = "_N_label_qbfwqlbtext";
    static constexpr const char* GRID_PLACE = "_N_empty_servelist";
    static constexpr const char* LAST_ITEM = "_N_yj_zjdl";
    static constexpr const char* NAME_LABEL = "_N_label_fwqnametext1";
    static constexpr const char* STATE_LABEL = "_N_label_fwqzttext1";
    static constexpr int32_t LAST_CAPTION_TEXT = 1401;
    static constexpr int32_t ALL_CAPTION_TEXT = 1402;
    static constexpr const char* STATUS_MAINTAINING = "maintaining";
    static constexpr const char* STATUS_DOWN = "down";
    static constexpr const char* STATUS_NEW = "new";
    static constexpr int32_t MAINTAINING_TEXT = 1116;
    static constexpr int32_t DOWN_TEXT = 1117;
    static constexpr int32_t NEW_TEXT = 1118;

    // The notice title of a blocked server's status, 0 for one that may be entered.
    static int32_t blockedText(const runtime::Value& record);
    static bool isBlocked(const runtime::Value& record) { return blockedText(record) != 0; }

    SelectServerPanel();
    ~SelectServerPanel() override;

    void addToStage(engine::display::DisplayObjectContainer* container);
    void removeFromStage();

    void createView();
    void addEvent();
    void delEvent();
    void updateServer();
    void setSelect(const runtime::Value& record);

    const std::shared_ptr<ServerGridList>& grid() const { return _grid; }
    engine::display::Sprite* serverItem() const { return _serverItem; }
    const runtime::Value& lastLoginServerObj() const { return _lastLoginServerObj; }

    std::string className() const override { return "SelectServerPanel"; }

protected:
    void onInitView() override;

private:
    void onSelectServer(runtime::Event* event);
    void onUpdteHandle(runtime::Event* event);
    void onTouchHandle(engine::events::Event* event);

    std::shared_ptr<ServerGridList> _grid;
    engine::display::Sprite* _serverItem = nullptr;
    runtime::Value _lastLoginServerObj = runtime::Value::null();
    // Set while the last-login touch announces a server it has applied already,
    // so its notice shows once.
    bool mApplied = false;
    runtime::Subscriptions mEvents;
};

}  // namespace GameBase::Login::view
