#pragma once
// The server's system messages: error codes (9002) as warning tips except the
// codes answered here or by other controllers, item and free-text warnings,
// the per-player server flags (9005/9006), the notice list (9011) and the
// broadcasts (4300, 4301).
//
// The copy catalogue, the guild, the summon-event ranking, the login data and
// the copy scene belong to later libraries, asked through the seams SysCopyAsks,
// SysGuildAsks, SysCallRankAsks and SysLoginAsks. Without an answer the codes
// that need one do nothing (with a log line) and a 4301 is always shown.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "net/Socket/sysCmd/CCMD9005.h"
#include "net/Socket/sysCmd/CCMD9006.h"
#include "net/Socket/sysCmd/SCMD4300.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGController.h"
#include "services/common/Singleton/Singleton.h"
#include "ui/Module/sysTips/SysCopyAsks.h"

namespace Socket::sysCmd {
class SCMD9002;
class SCMD9003;
class SCMD9004;
class SCMD9005;
class SCMD9011;
class SCMD4300;
class SCMD4301;
}  // namespace Socket::sysCmd
namespace common::uiComponents {
class CloseEvent;
}

namespace Module::sysTips {

class SysController : public MVCBase::MGController {
    VELMORA_SINGLETON_WITH_TEXT(SysController, Ref, getInstance, Process, "single instance error ! SysController")
public:
    static constexpr int32_t CMD_ERROR = Socket::sysCmd::SCMD9002::CMD;
    static constexpr int32_t CMD_FLAG = Socket::sysCmd::CCMD9005::CMD;
    static constexpr int32_t CMD_SET_FLAG = Socket::sysCmd::CCMD9006::CMD;
    static constexpr int32_t CMD_NOTICE_LIST = 9011;
    static constexpr int32_t CMD_BROADCAST = Socket::sysCmd::SCMD4300::CMD;
    static constexpr int32_t CMD_STAMINA_TERMS = 2502;
    static constexpr int32_t CMD_BUY_COPY = 2014;

    // Codes of 9002 answered here.
    static constexpr int32_t CODE_NO_STAMINA = 105;
    static constexpr int32_t CODE_GO_ALCHEMY = 106;
    static constexpr int32_t CODE_NO_DIAMOND = 107;
    static constexpr int32_t CODE_NO_DIAMOND_2 = 108;
    static constexpr int32_t CODE_NOT_IN_GUILD = 612;
    static constexpr int32_t CODE_BUY_COPY = 2006;
    static constexpr int32_t CODE_FLOAT_TEXT = 4800;
    static constexpr int32_t CODE_CALL_REWARD_TAKEN = 4801;

    // Server flag types and the badges they drive.
    static constexpr int32_t FLAG_SUMMON = 1;
    static constexpr int32_t FLAG_NEW_GOODS = 2;
    static constexpr int32_t BROADCAST_SHUTDOWN = 3;
    static constexpr int32_t CALL_RANK_KIND = 9;
    static constexpr int32_t SYS_VALUE_FLOAT_ITEM = 113;

    static constexpr const char* EVENT_SUMMON_CHANGE = "MERC_zhaohuan_CHANGE";
    static constexpr const char* EVENT_TAB_MSG = "MAIN_TAB_MSG_CHANGE";
    static constexpr const char* EVENT_TIP_STATUS = "NEW_TIP_STATUS_CHANGE";
    static constexpr const char* EVENT_FLOAT_TEXT = "FlutterWordEffect";
    static constexpr const char* EVENT_SHOW_ALCHEMY = "evt_show_content_49";

    // Texts: the item warning's tail, the alchemy offer and its button, the
    // copy-entry offer's pieces.
    static constexpr int32_t TEXT_ITEM_WARNING = 295;
    static constexpr int32_t TEXT_COPY_TIMES = 337;
    static constexpr int32_t TEXT_COPY_DIAMOND = 338;
    static constexpr int32_t TEXT_COPY_BUY = 838;
    static constexpr int32_t TEXT_ALCHEMY = 1202;
    static constexpr int32_t TEXT_ALCHEMY_YES = 1203;
    static constexpr int32_t TEXT_COPY_OFFER = 1256;

    using CopyOffer = sysTips::CopyOffer;

    // resetInstance(): disposes and drops the instance, closing the copy dialog's state.
    void endSingleton();

    SysController();
    ~SysController() override;
    std::string className() const override { return "SysController"; }

    virtual void onRegist();
    virtual void onRemove();
    virtual void addSocketListener();
    virtual void delSocketListener();
    // The no-diamond answer of a stamina purchase, made up here; nothing is sent.
    virtual void showBuy();
    // The gold-short answer (code 106): the box that leads to the alchemy page.
    void showAlchemy();
    virtual void handler9002(const std::shared_ptr<Socket::sysCmd::SCMD9002>& message);
    virtual void buyCopy(common::uiComponents::CloseEvent* event);
    virtual void back106(common::uiComponents::CloseEvent* event);
    virtual void handler9003(const std::shared_ptr<Socket::sysCmd::SCMD9003>& message);
    virtual void handler9004(const std::shared_ptr<Socket::sysCmd::SCMD9004>& message);
    virtual void handler9005(const std::shared_ptr<Socket::sysCmd::SCMD9005>& message);
    virtual void reqTypeValue(int32_t type);
    // The stored value changes only with the server's answer (9005).
    virtual void setTypeValue(int32_t type, int32_t value);
    virtual int32_t getTypeValue(int32_t type) const;
    virtual void handler4300(const std::shared_ptr<Socket::sysCmd::SCMD4300>& message);
    virtual void handler4301(const std::shared_ptr<Socket::sysCmd::SCMD4301>& message);
    virtual void requestNotice();
    virtual void handler9011(const std::shared_ptr<Socket::sysCmd::SCMD9011>& message);
    // Forgets the server flags; the listeners stay.
    void dispose() override;

    // A copy-entry purchase dialog is open.
    static bool copyDialogOpen() { return _show; }

private:
    static void warn(const std::string& text);
    void showCopyOffer();

    static inline std::map<int32_t, int32_t> _dic;
    static inline bool _show = false;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::sysTips
