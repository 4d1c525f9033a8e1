#pragma once
// The one connection to the game server that the whole client shares. Features
// send client messages (sendMessage) and register handlers by command id; the
// connection watches liveness (a reply timer after each send, a check message
// and a watchdog), keeps the messages that got no answer for a resend, and
// reconnects through a network monitor. A request that spends money or goods
// (CommandMap::isSpending) is never resent: after the reconnection the
// handlers of 9002 get a refusal (SCMD9002::ERROR_NOT_RESENT) instead, so the
// player may try again and nothing is bought twice. Events: "connect", "DATA_HUNGRY" and
// "socket_error" with the payload 1 (reconnection off or used up, or the server
// unreachable).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/CustomSingleSocket.h"
#include "net/Socket/MessageBody.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "services/MVCBase/ISocket.h"

namespace runtime {
class SocketMonitor;
}

namespace Socket {

class CommandMap;

class CustomSocket : public runtime::EventDispatcher, public MVCBase::ISocket {
public:
    static constexpr const char* DATA_HUNGRY = "DATA_HUNGRY";
    static constexpr int32_t hungerTime = 1000;  // ms; the watchdog waits six times as long
    static constexpr int32_t ERROR_CMD = 9002;   // the server's error message
    // The text of the refusal of a request that is not resent.
    static constexpr const char* NOT_RESENT_TEXT = "网络中断，请确认上次操作的结果后再试";
    // While true, a lost connection is not reconnected automatically.
    static bool inStrictOrder;

    using CmdHandler = MVCBase::ISocket::CmdHandler;
    static_assert(std::is_same_v<CmdHandler, CustomSingleSocket::CmdHandler>);
    using MonitorFactory = std::function<std::shared_ptr<runtime::SocketMonitor>(const std::string& host, int32_t port)>;

    struct HungerEntry {
        uint32_t cmd;
        MessageBody object;
    };

    // The connection, created on first use and kept for the process. While
    // another instance exists (one made directly, as tests do), that one.
    static CustomSocket& getInstance();
    // Publishes the connection to the controllers (MVCBase::ISocket::shared()
    // gives the instance of the moment, not owned).
    static void installForControllers();

    // Throws runtime::Error "single instance error ! CustomSocket" while another
    // instance exists.
    CustomSocket();
    ~CustomSocket() override;
    CustomSocket(const CustomSocket&) = delete;
    CustomSocket& operator=(const CustomSocket&) = delete;

    void start(const std::string& ip, int32_t port);
    // Sends on the main socket (message: a message object, a bare value or
    // nothing) and tracks the send for liveness and resending; message 100 (the
    // login) is never kept for resending.
    void sendMessage(uint32_t id, const MessageBody& message = MessageBody()) override;
    // On every socket (the main one); the token is the main socket's registration.
    runtime::Subscription addCmdListener(int32_t id, const CmdHandler& handler) override;
    void removeCmdListener(int32_t id, const CmdHandler& handler) override;
    // Stops listening to the sockets and closes the main socket; no monitor,
    // timer or reconnection follows until the next start.
    void close();
    // Sends the check message (106 with an Int8 of 0) and arms the watchdog.
    void setCheckMessage();
    void clearReconnectTime() { _reConnectTime = 0; }
    void clearHungerList() { _hungerList.clear(); }
    // Starts a network monitor on the server address unless connected.
    void socketMonitor();

    CustomSingleSocket& mainSocket();
    const std::map<int32_t, std::shared_ptr<CustomSingleSocket>>& socketDic() const { return _socketDic; }
    void SetCommandMap(const CommandMap* map) { mainSocket().SetComandMap(map); }

    // The monitor the connection makes (a TCP probe of the platform by default).
    void setMonitorFactory(MonitorFactory factory) { mMonitorFactory = std::move(factory); }

    // State, for diagnostics and tests.
    const std::vector<HungerEntry>& hungerList() const { return _hungerList; }
    bool isHungry() const { return _isHungry; }
    int32_t reConnectTime() const { return _reConnectTime; }
    bool monitorRunning() const { return _sm != nullptr; }
    std::string className() const override { return "CustomSocket"; }
    const std::string& serverIP() const { return _serverIP; }
    int32_t serverPort() const { return _serverPort; }

private:
    void addListeners();
    void removeListeners();
    void cancelHungerTimeout();
    void hungerCheck();
    void watchdog();
    void stopMonitor(const std::shared_ptr<runtime::SocketMonitor>& monitor);

    void onSocketConnect(runtime::Event* e);
    void onSocketError(runtime::Event* e);
    void onSocketData(runtime::Event* e);
    void onPageReach(runtime::Event* e);
    void onMonitorStatus(runtime::Event* e);
    void refuseNotResent(uint32_t id);
    // Raises an event of the connection; a listener's failure is reported and the
    // connection goes on.
    void raise(runtime::Event& e);

    std::shared_ptr<CustomSingleSocket> _mainSocket;
    std::map<int32_t, std::shared_ptr<CustomSingleSocket>> _socketDic;
    std::string _serverIP;
    int32_t _serverPort = 0;
    std::shared_ptr<runtime::SocketMonitor> _sm;
    bool _isHungry = false;
    uint32_t _hungerTimeID = 0;
    std::vector<HungerEntry> _hungerList;
    int32_t _reConnectTime = 0;
    MonitorFactory mMonitorFactory;
};

}  // namespace Socket
