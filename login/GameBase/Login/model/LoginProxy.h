#pragma once
// The login data: the game servers of the last list (records keyed by id), the
// load-state texts, the current server id, the enter-game notices and the
// role-creation choices. Each new server list and notice list is announced on
// the bus.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Dictionary;
}

namespace GameBase::Login::model {

class SelectRoleCfg;

class LoginProxy : public MVCBase::MGManager {
    VELMORA_SINGLETON_WITH_TEXT(LoginProxy, Shared, instance, Process, "single instance error ! LoginProxy")
public:
    static constexpr const char* SERVER_LIST_CHANGE = "Event_Server_List_Change";
    static constexpr const char* ENTER_GAME_NOTICE_CHANGE = "Event_EnterGameNotice_Change";
    static constexpr const char* SELECT_ROLE_TABLE = "login_select_role.xml";
    static constexpr const char* STATUS_NEW = "new";
    // Texts of the load states 0, 1, 2, and of any other state.
    static constexpr int32_t FIRST_STATE_TEXT = 1121;
    static constexpr int32_t OTHER_STATE_TEXT = 1124;

    LoginProxy();
    std::string className() const override { return "LoginProxy"; }

    // Replaces every server record with those built from the list's elements
    // (a null list gives none) and announces SERVER_LIST_CHANGE.
    void setServerListConfig(const runtime::Value& list);
    // Records, highest id first.
    std::vector<runtime::Value> getList() const;
    // The record with the highest id, or null.
    runtime::Value newestServerVo() const;
    // The records whose status is "new".
    std::vector<runtime::Value> getNewList() const;
    // The record of that id, or null.
    runtime::Value getServer(int32_t id) const;
    std::string getState(int32_t state) const;

    int32_t currServerId() const { return _currServerId; }
    void setCurrServerId(int32_t id) { _currServerId = id; }

    const std::vector<runtime::Value>& enterGameNotice() const { return _enterGameNotice; }
    // Keeps the notices sorted ("is_top" descending, then "id" ascending) and
    // announces ENTER_GAME_NOTICE_CHANGE.
    void setEnterGameNotice(std::vector<runtime::Value> notices);
    // The notices of the game server's JSON text (an object or array of notice
    // objects, in iteration order). Text that is not such JSON changes nothing
    // and is logged; elements that are not objects are skipped and logged.
    // False when nothing was taken.
    bool acceptNoticeText(const std::string& json);

    std::vector<std::shared_ptr<SelectRoleCfg>> getCreatRoleCfg();
    void pashXml();

    // The server record built from one element of a list.
    static runtime::Value serverRecord(const runtime::Value& raw);

    std::map<int32_t, runtime::Value> serverList;
    std::vector<std::string> stateList;
    int32_t _selectRole = 0;

private:
    int32_t _currServerId = 0;
    std::vector<runtime::Value> _enterGameNotice;
    std::shared_ptr<runtime::Dictionary> _cfgDic;
    bool _hasPashXml = false;
};

}  // namespace GameBase::Login::model
