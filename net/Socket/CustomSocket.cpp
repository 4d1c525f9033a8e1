/*
 * Runs one shared game connection and brings it back when it goes quiet or fails. A send goes to
 * the socket under key 1, is remembered unless its id is 100, and arms a one-second timer;
 * incoming data clears both, while silence raises DATA_HUNGRY. A socket error or an expired
 * watchdog starts a monitor on the saved address, whose report leads to a new start or to an error
 * event with the payload 1. On connecting, onSocketConnect sends the remembered messages again,
 * except those that spend. The address comes from start, so that must run before a monitor can be
 * of use.
 */
#include "net/Socket/CustomSocket.h"

#include "net/Socket/CommandMap.h"
#include "net/Socket/NetLog.h"
#include "net/Socket/ParamEvent.h"
#include "net/Socket/sysCmd/SCMD9002.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/net/SocketMonitor.h"
#include "services/MVCBase/ISocket.h"

namespace Socket {

bool CustomSocket::inStrictOrder = false;

namespace {
CustomSocket* gInstance = nullptr;
}

// The result of new is dropped because the constructor stores the object in gInstance itself.
CustomSocket& CustomSocket::getInstance() {
    // Kept for the process and never destroyed, so nothing runs it down at exit.
    if (!gInstance) new CustomSocket();
    return *gInstance;
}

namespace {
// The connection lives for the process: the controllers share it without owning it.
struct ProcessConnection : MVCBase::ConnectionAsks {
    // An empty owner with a separate address gives a pointer that is not null yet counts and
    // deletes nothing. It is formed at each call, so it follows a replaced instance.
    std::shared_ptr<MVCBase::ISocket> connection() override {
        return std::shared_ptr<MVCBase::ISocket>(std::shared_ptr<void>(), &CustomSocket::getInstance());
    }
};
}  // namespace

void CustomSocket::installForControllers() {
    common::Seams::Seam<MVCBase::ConnectionAsks>::provide(std::make_shared<ProcessConnection>());
}

CustomSocket::CustomSocket() {
    if (gInstance) throw runtime::Error("single instance error ! CustomSocket");
    mMonitorFactory = [](const std::string& host, int32_t port) {
        return std::make_shared<runtime::SocketMonitor>(host, port);
    };
    CustomSingleSocket& main = mainSocket();
    main.socketSN = 1;
    // sendMessage looks the main socket up under key 1, and onSocketError spares that key when it
    // erases a failed socket.
    _socketDic[1] = _mainSocket;
    SetCommandMap(&CommandMap::getInstance());
    gInstance = this;
}

// The timer callback and the monitor's listener both point at this object, so they are cut off
// before its members go.
CustomSocket::~CustomSocket() {
    cancelHungerTimeout();
    if (_sm) {
        _sm->stop();
        _sm->removeEventListener(runtime::StatusEvent::STATUS, runtime::Listener(this, &CustomSocket::onMonitorStatus));
    }
    if (gInstance == this) gInstance = nullptr;
}

CustomSingleSocket& CustomSocket::mainSocket() {
    if (!_mainSocket) _mainSocket = std::make_shared<CustomSingleSocket>();
    return *_mainSocket;
}

void CustomSocket::addListeners() {
    using runtime::Listener;
    for (auto& [sn, s] : _socketDic) {
        s->addEventListener(runtime::Event::CONNECT, Listener(this, &CustomSocket::onSocketConnect));
        s->addEventListener(CustomSingleSocket::ERROR, Listener(this, &CustomSocket::onSocketError));
        s->addEventListener(runtime::ProgressEvent::SOCKET_DATA, Listener(this, &CustomSocket::onSocketData));
        s->addEventListener(CustomSingleSocket::CMD_REACH, Listener(this, &CustomSocket::onPageReach));
    }
}

void CustomSocket::removeListeners() {
    using runtime::Listener;
    for (auto& [sn, s] : _socketDic) {
        s->removeEventListener(runtime::Event::CONNECT, Listener(this, &CustomSocket::onSocketConnect));
        s->removeEventListener(CustomSingleSocket::ERROR, Listener(this, &CustomSocket::onSocketError));
        s->removeEventListener(runtime::ProgressEvent::SOCKET_DATA, Listener(this, &CustomSocket::onSocketData));
        s->removeEventListener(CustomSingleSocket::CMD_REACH, Listener(this, &CustomSocket::onPageReach));
    }
}

void CustomSocket::raise(runtime::Event& e) { dispatchEvent(e); }

// Removing the listeners first leaves a single set however often this runs. While connected, the
// address passed in is ignored and the saved one stays. On a reconnection `ip` is _serverIP
// itself, which the assignment leaves unchanged.
void CustomSocket::start(const std::string& ip, int32_t port) {
    removeListeners();
    addListeners();
    if (!mainSocket().connected()) {
        _serverIP = ip;
        _serverPort = port;
        mainSocket().start(ip, port);
    }
}

void CustomSocket::sendMessage(uint32_t id, const MessageBody& message) {
    bool made = false;
    auto it = _socketDic.find(1);
    if (it != _socketDic.end() && it->second->connected()) {
        it->second->sendMessage(id, message);
        made = true;
    } else {
        // Logs, and raises the socket's error 4, which starts the recovery.
        mainSocket().sendMessage(id, message);
        made = mainSocket().connected();
    }
    // Each send that goes out restarts the timer, so the second of silence counts from the latest
    // one. A send that fails arms nothing but is still kept below for the next connection.
    if (made) {
        _isHungry = true;
        cancelHungerTimeout();
        _hungerTimeID = runtime::setTimeout([this] { hungerCheck(); }, hungerTime);
    }
    if (id != 100) _hungerList.push_back(HungerEntry{id, message});
}

runtime::Subscription CustomSocket::addCmdListener(int32_t id, const CmdHandler& handler) {
    runtime::Subscription token;
    for (auto& [sn, s] : _socketDic) {
        runtime::Subscription t = s->addCmdListener(id, handler);
        if (s == _mainSocket) token = t;
    }
    return token;
}

void CustomSocket::removeCmdListener(int32_t id, const CmdHandler& handler) {
    for (auto& [sn, s] : _socketDic) s->removeCmdListener(id, handler);
}

// The listeners go first, so that whatever the socket raises while closing cannot reach
// onSocketError and start a monitor.
void CustomSocket::close() {
    removeListeners();
    // Nothing may bring the connection back after a close: no pending liveness
    // timeout, no monitor, no connection attempt left running.
    cancelHungerTimeout();
    _isHungry = false;
    if (_sm) stopMonitor(_sm);
    if (mainSocket().connected() || mainSocket().connecting()) mainSocket().close();
}

// The check goes straight to the main socket, so it is never kept for resending. The watchdog
// waits 6000 ms and shares _hungerTimeID with the reply timer: arming either one cancels the
// other, and incoming data cancels whichever is pending.
void CustomSocket::setCheckMessage() {
    mainSocket().sendMessage(CustomSingleSocket::CHECK, Int8(0));
    cancelHungerTimeout();
    _hungerTimeID = runtime::setTimeout([this] { watchdog(); }, hungerTime * 6);
}

void CustomSocket::cancelHungerTimeout() {
    if (_hungerTimeID) runtime::clearTimeout(_hungerTimeID);
    _hungerTimeID = 0;
}

void CustomSocket::hungerCheck() {
    // The timer has fired, so its id is forgotten and a later cancel does not clear a spent one.
    _hungerTimeID = 0;
    if (!_isHungry) return;
    runtime::Event e(DATA_HUNGRY);
    raise(e);
}

void CustomSocket::watchdog() {
    _hungerTimeID = 0;
    // socketMonitor returns at once while connected, so the silent connection has to be closed
    // first.
    if (mainSocket().connected()) mainSocket().close();
    socketMonitor();
}

void CustomSocket::socketMonitor() {
    if (mainSocket().connected()) return;
    // At most one monitor is current: an earlier one is stopped and its listener removed before
    // _sm is replaced.
    if (_sm) stopMonitor(_sm);
    _sm = mMonitorFactory(_serverIP, _serverPort);
    _sm->addEventListener(runtime::StatusEvent::STATUS, runtime::Listener(this, &CustomSocket::onMonitorStatus));
    _sm->start();
}

void CustomSocket::stopMonitor(const std::shared_ptr<runtime::SocketMonitor>& monitor) {
    if (!monitor) return;
    // The argument may be a reference to _sm, which the reset below empties, so the work is done
    // on a copy.
    std::shared_ptr<runtime::SocketMonitor> keep = monitor;
    keep->stop();
    keep->removeEventListener(runtime::StatusEvent::STATUS, runtime::Listener(this, &CustomSocket::onMonitorStatus));
    if (_sm == keep) _sm.reset();
    // The monitor may be reporting right now: release it on a later turn.
    runtime::setTimeout([keep] {}, 0);
}

// Turns the monitor's report into a reconnection or a final error. With the count at 0, four
// reports of a reachable server (counts 0 to 3) each start the socket again; the next raises the
// error with payload 1, unless clearReconnectTime has run in between.
void CustomSocket::onMonitorStatus(runtime::Event*) {
    std::shared_ptr<runtime::SocketMonitor> sm = _sm;
    if (!sm) return;
    if (sm->available()) {
        if (mainSocket().connected()) {
            stopMonitor(sm);
            return;
        }
        // start puts the listeners back; on the other branch they stay off until somebody calls
        // start.
        removeListeners();
        if (!inStrictOrder && _reConnectTime <= 3) {
            start(_serverIP, _serverPort);
            ++_reConnectTime;
            stopMonitor(sm);
        } else {
            ParamEvent e(CustomSingleSocket::ERROR, runtime::Value(1));
            raise(e);
            stopMonitor(sm);
        }
    } else {
        close();
        removeListeners();
        ParamEvent e(CustomSingleSocket::ERROR, runtime::Value(1));
        raise(e);
        stopMonitor(sm);
    }
}

void CustomSocket::onSocketConnect(runtime::Event*) {
    runtime::Event e(runtime::Event::CONNECT);
    raise(e);
    std::vector<HungerEntry> pending;
    // The list is taken out whole because sendMessage appends each resent message to _hungerList
    // again, which would otherwise grow under the loop. It also means a message resent now is kept
    // once more until data arrives.
    pending.swap(_hungerList);
    const CommandMap* map = mainSocket().commandMap();
    std::vector<uint32_t> refused;
    for (auto& entry : pending) {
        if (map && map->isSpending(static_cast<int32_t>(entry.cmd))) {
            refused.push_back(entry.cmd);
            continue;
        }
        sendMessage(entry.cmd, entry.object);
    }
    // Refusals wait until the resends are done, so handlers of 9002 do not run in the middle of
    // that loop.
    for (uint32_t id : refused) refuseNotResent(id);
}

// The refusal is built here and delivered through the main socket, so handlers registered for 9002
// receive it like a server message.
void CustomSocket::refuseNotResent(uint32_t id) {
    netLog("request " + std::to_string(id) + " spends money or goods and got no answer: not sent again");
    auto refusal = std::make_shared<sysCmd::SCMD9002>();
    refusal->a_ErrCode = Int16(sysCmd::SCMD9002::ERROR_NOT_RESENT);
    refusal->b_Content = std::string(NOT_RESENT_TEXT);
    mainSocket().deliver(ERROR_CMD, refusal);
}

void CustomSocket::onSocketError(runtime::Event* e) {
    for (auto it = _socketDic.begin(); it != _socketDic.end(); ++it) {
        if (it->first != 1 && it->second.get() == e->target()) {
            it->second->close();
            // Erasing invalidates the iterator, so the loop must end here.
            _socketDic.erase(it);
            break;
        }
    }
    _isHungry = false;
    cancelHungerTimeout();
    // A send while not connected happens only while a monitor runs or a
    // connection is being made; starting over would cost a reconnection
    // attempt and could keep the monitor from ever reporting.
    auto* failure = dynamic_cast<ParamEvent*>(e);
    // An event that is not a ParamEvent counts as code 0 and so goes on to the monitor.
    int32_t code = failure ? failure->param.get("code").toInt() : 0;
    if (code == 4 && (_sm || mainSocket().connecting())) return;
    socketMonitor();
}

// Any incoming bytes count as an answer to everything sent so far; they are not matched to a
// command id.
void CustomSocket::onSocketData(runtime::Event*) {
    _isHungry = false;
    _hungerList.clear();
    cancelHungerTimeout();
}

void CustomSocket::onPageReach(runtime::Event*) {}

}  // namespace Socket
