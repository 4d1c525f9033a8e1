/*
 * Runs one server connection: outgoing values become frames, and incoming bytes go through the
 * frame reader, which calls back onFrame or onOutOfStep, then through inflating and decoding to
 * the handlers of the id. Handler lists are replaced rather than changed in place, so a delivery
 * under way keeps the list it started with. The check counters rely on the server answering in
 * order and start again at each connect. The command map has to be set before frames arrive:
 * without it bodies are neither inflated nor decoded, and handlers get null.
 */
#include "net/Socket/CustomSingleSocket.h"

#include <algorithm>
#include <exception>
#include <random>

#include "net/Socket/CommandMap.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/NetLog.h"
#include "net/Socket/ParamEvent.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Error.h"

namespace Socket {

namespace {
// Ids listed here and below are only kept out of the logs; they are sent and delivered like the
// others.
bool quietOnSend(uint32_t id) { return id == 12008 || id == 12001; }
bool quietOnReceive(uint32_t id) { return id == 12008 || id == 12081 || id == 12001 || id == 12011 || id == 13016; }
}  // namespace

CustomSingleSocket::CustomSingleSocket() {
    std::random_device rd;
    _token = static_cast<int32_t>(std::uniform_int_distribution<int32_t>(0, 999999)(rd));
}


void CustomSingleSocket::configureListeners() {
    // Registering a listener again has no effect.
    mSocket.addEventListener(runtime::Event::CONNECT, runtime::Listener(this, &CustomSingleSocket::connectHandler));
    mSocket.addEventListener(runtime::Event::CLOSE, runtime::Listener(this, &CustomSingleSocket::closeHandler));
    mSocket.addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener(this, &CustomSingleSocket::ioErrorHandler));
    mSocket.addEventListener(runtime::ProgressEvent::SOCKET_DATA,
                             runtime::Listener(this, &CustomSingleSocket::socketDataHandler));
}

void CustomSingleSocket::start(const std::string& host, int32_t p) {
    ip = host;
    port = p;
    // The listeners go on before connect, so no event of the new connection can be missed.
    configureListeners();
    mSocket.connect(host, p);
}

void CustomSingleSocket::raiseError(int32_t code) {
    ParamEvent e(ERROR, runtime::Value::object({{"code", runtime::Value(code)}}));
    dispatchEvent(e);
}

void CustomSingleSocket::sendMessage(uint32_t id, const MessageBody& message) {
    if (!connected()) {
        netLog("还未建立连接");
        raiseError(4);
        return;
    }
    if (!quietOnSend(id)) {
        std::string line = "<--Send: " + std::to_string(id) + "-->|SocketSN:" + std::to_string(socketSN) +
                           "|Token:" + std::to_string(_token);
        netLog(line);
        netTrace(line);
    }
    // A body too large for a frame throws here, before anything is written and before the check
    // counters move.
    MessageCodec::encodeFrame(static_cast<uint16_t>(id), message, mFrame);
    mSocket.writeBytes(mFrame.data(), mFrame.size());
    mSocket.flush();
    // A check covers every request sent before it, so it clears the flag; any other id sets it
    // again.
    if (id == CHECK)
        ++mChecksSent, mSentSinceCheck = false;
    else
        mSentSinceCheck = true;
}

// Polled until it returns false. After one request the first call sends a check (sent 1, answered
// 0) and returns true; later calls return true until the reply makes it 1 of 1, then false. A
// request sent while that check is out leaves the flag set, so one more check follows once the
// first is answered.
bool CustomSingleSocket::answersOwed() {
    if (!connected()) return false;
    if (mChecksAnswered < mChecksSent) return true;
    if (!mSentSinceCheck) return false;
    sendMessage(CHECK, Int8(0));
    return true;
}

// One registration, shared by the handler lists and the token given to the caller. The token can
// outlive the socket, so whoever takes the entry out of the socket by handler, or destroys the
// socket, must null the back pointer first.
struct CustomSingleSocket::HandlerEntry : runtime::Registration {
    HandlerEntry(CustomSingleSocket* s, int32_t i, const CmdHandler& h) : socket(s), id(i), handler(h) {}
    void cancel() override {
        if (markCancelled() && socket) socket->eraseHandler(id, this);
    }
    CustomSingleSocket* socket;  // null once the handler left the socket
    int32_t id;
    CmdHandler handler;
};

// Tokens still held elsewhere can then be cancelled later without touching the destroyed socket.
CustomSingleSocket::~CustomSingleSocket() {
    for (auto& [id, list] : _cmdArray)
        for (auto& e : *list) e->socket = nullptr;
}

runtime::Subscription CustomSingleSocket::addCmdListener(int32_t id, const CmdHandler& handler) {
    auto entry = std::make_shared<HandlerEntry>(this, id, handler);
    // For a new id this creates an empty slot, and the list starts empty; otherwise the current
    // list is copied, so a delivery walking the old one does not meet the new handler.
    auto& slot = _cmdArray[id];
    auto list = slot ? std::make_shared<HandlerList>(*slot) : std::make_shared<HandlerList>();
    list->push_back(entry);
    slot = std::move(list);
    return runtime::Subscription(entry);
}

template <typename Pred>
void CustomSingleSocket::eraseHandlers(int32_t id, Pred pred) {
    auto it = _cmdArray.find(id);
    if (it == _cmdArray.end() || std::none_of(it->second->begin(), it->second->end(), pred)) return;
    auto list = std::make_shared<HandlerList>(*it->second);
    std::erase_if(*list, pred);
    // An id without handlers must leave the map: receiveBody and receiveData take the presence of
    // the id as the sign that somebody listens.
    if (list->empty())
        _cmdArray.erase(it);
    else
        it->second = std::move(list);
}

void CustomSingleSocket::removeCmdListener(int32_t id, const CmdHandler& handler) {
    auto matches = [&](const std::shared_ptr<HandlerEntry>& e) { return e->handler == handler; };
    if (auto it = _cmdArray.find(id); it != _cmdArray.end())
        for (auto& e : *it->second)
            if (matches(e)) e->socket = nullptr;  // its token no longer reaches this socket
    eraseHandlers(id, matches);
}

// Matches by address, so of two registrations of the same handler only the cancelled one goes.
void CustomSingleSocket::eraseHandler(int32_t id, const HandlerEntry* entry) {
    eraseHandlers(id, [entry](const std::shared_ptr<HandlerEntry>& e) { return e.get() == entry; });
}

std::vector<uint8_t> CustomSingleSocket::packageData(const MessageBody& value) {
    std::vector<uint8_t> out;
    MessageCodec::encode(value, out);
    return out;
}

std::shared_ptr<Message> CustomSingleSocket::mappingObject(std::shared_ptr<Message> object,
                                                           const std::vector<uint8_t>& bytes) {
    // A null object is handed back as null, with the bytes left unread.
    if (object) MessageCodec::decode(*object, bytes.data(), bytes.size());
    return object;
}

const std::vector<const FieldInfo*>& CustomSingleSocket::getDescribeArr(const Message& value) {
    return value.classInfo().wireOrder();
}

void CustomSingleSocket::connectHandler(runtime::Event*) {
    // Nothing of an earlier connection will be answered on this one.
    mChecksSent = mChecksAnswered = 0;
    mSentSinceCheck = false;
    netTrace("SOCKET " + std::to_string(socketSN) + "连接成功！[Event type=\"connect\"]");
    runtime::Event e(runtime::Event::CONNECT);
    dispatchEvent(e);
}

void CustomSingleSocket::closeHandler(runtime::Event*) {
    netTrace("socket" + std::to_string(socketSN) + "已关闭:[Event type=\"close\"]");
    raiseError(1);
}

void CustomSingleSocket::ioErrorHandler(runtime::IOErrorEvent* e) {
    netTrace("socket io错误[object CustomSingleSocket]currentTarget:[object CustomSingleSocket] " + e->text());
    raiseError(2);
    mSocket.close();
}

void CustomSingleSocket::socketDataHandler(runtime::Event* e) {
    // The owner's reaction to any data comes before the frames of this read.
    auto* progress = dynamic_cast<runtime::ProgressEvent*>(e);
    runtime::ProgressEvent data(runtime::ProgressEvent::SOCKET_DATA, progress ? progress->bytesLoaded() : 0, 0);
    dispatchEvent(data);
    // A spare buffer is recycled between reads; a nested read gets its own.
    std::vector<uint8_t> chunk;
    // The swap leaves mChunk empty while frames are delivered, so a read started by a handler
    // cannot overwrite the bytes still being cut here.
    chunk.swap(mChunk);
    mSocket.readAll(chunk);
    if (!chunk.empty()) mReader.feed(chunk.data(), chunk.size(), *this);
    chunk.clear();
    // Keeps the larger of the two buffers: if a nested read left one of 4 KB and this one has 64
    // KB, the 64 KB one stays for the next read.
    if (mChunk.capacity() < chunk.capacity()) mChunk.swap(chunk);
}

void CustomSingleSocket::onFrame(uint16_t id, uint16_t lengthField, const uint8_t* body, size_t size) {
    // Counted before delivery, so a handler of the check already sees it answered. The comparison
    // ignores replies nobody asked for, which keeps the answered count from passing the sent
    // count.
    if (id == CHECK && mChecksAnswered < mChecksSent) ++mChecksAnswered;
    if (!quietOnReceive(id)) {
        // The length field does not count its own two bytes: a field of 2, the smallest accepted,
        // is logged as 4.
        std::string line = "<--Receive: " + std::to_string(id) + "-->总长度:" + std::to_string(lengthField + 2) +
                           "|socketSN:" + std::to_string(socketSN);
        netLog(line);
        netTrace(line);
    }
    receiveBody(id, body, size);
}

void CustomSingleSocket::receiveBody(uint16_t id, const uint8_t* body, size_t size) {
    if (_cmdMap && _cmdMap->isNeedUnCompress(id)) {
        // Without handlers the frame is dropped anyway: no need to inflate it.
        if (!_cmdArray.contains(id)) return;
        runtime::ByteArray inflated(body, size);
        try {
            // The cap is 1,048,576 bytes. A failure is caught here, so it costs this one frame and
            // the connection goes on.
            inflated.uncompress(MAX_INFLATED_BODY);
        } catch (const std::exception& e) {
            netLog("[WARNING] frame " + std::to_string(id) + " dropped: its compressed body does not inflate (" +
                   e.what() + ")");
            return;
        }
        receiveData(id, inflated.data().data(), inflated.length());
        return;
    }
    receiveData(id, body, size);
}

void CustomSingleSocket::onOutOfStep(uint16_t lengthField) {
    // No later byte can be placed in a frame: start over on a new connection.
    std::string line = "[WARNING] frame length " + std::to_string(lengthField) + " below " +
                       std::to_string(SEND_HEADLENGTH - HEADLENGTH) + ": stream out of step, reconnecting";
    netLog(line);
    netTrace(line);
    // The socket is closed before the error is raised, so a listener that connects again on code 5
    // does not have its new connection closed by this call.
    mReader.reset();
    mSocket.close();
    raiseError(ERROR_OUT_OF_STEP);
}

// Handlers get null for an id without a class or an empty body, and are not called at all for a
// malformed one. Missing or surplus data is only traced: if decoding uses 10 of 12 bytes, the
// trace reports 2 and the message is still delivered.
void CustomSingleSocket::receiveData(uint16_t id, const uint8_t* body, size_t size) {
    if (!_cmdArray.contains(id)) return;
    const ClassInfo* info = _cmdMap ? _cmdMap->classOf(id) : nullptr;
    std::shared_ptr<Message> message;
    if (!info) {
        netLog("没有配置协议(" + std::to_string(id) + ")对应的类");
    } else if (size > 0) {
        MessageCodec::DecodeResult result;
        message = MessageCodec::decodeNew(*info, body, size, result);
        if (result.malformed) {
            netLog("[WARNING] frame " + std::to_string(id) + " dropped: " + result.problem + " (" + info->name() +
                   ", " + std::to_string(size) + " bytes)");
            return;
        }
        if (result.shortRecords) netTrace("[WARNING] 消息数据欠缺");
        if (result.consumed < size)
            netTrace("[WARNING] 消息数据多余（" + std::to_string(id) + ":" + std::to_string(size - result.consumed) +
                     "字节）");
    }
    deliver(id, message);
}

void CustomSingleSocket::deliver(int32_t id, const std::shared_ptr<Message>& message) {
    auto it = _cmdArray.find(id);
    if (it == _cmdArray.end()) return;
    // Handlers may add or remove handlers (a handler of 106 removes itself): the
    // snapshot keeps this delivery's list whole.
    std::shared_ptr<const HandlerList> handlers = it->second;
    // All handlers of the id get this same object, so a change made by one is seen by those after
    // it.
    std::shared_ptr<runtime::Object> delivered = message;
    for (const auto& h : *handlers) {
        // Cancelling a token takes effect within this delivery. A handler taken out by
        // removeCmdListener is not marked cancelled, so it still runs for this message if its turn
        // has not come.
        if (h->cancelled()) continue;
        runtime::guard([id] { return "a handler of server message " + std::to_string(id); },
                       [&] { h->handler(delivered); });
        raiseReach(id);
    }
}

std::vector<int32_t> CustomSingleSocket::handledIds() const {
    std::vector<int32_t> ids;
    for (const auto& [id, handlers] : _cmdArray)
        if (std::any_of(handlers->begin(), handlers->end(), [](const auto& h) { return !h->cancelled(); }))
            ids.push_back(id);
    // The map has no fixed order, so the ascending order comes from this sort.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void CustomSingleSocket::raiseReach(int32_t id) {
    runtime::Value param(id);
    // The shared event is still being dispatched further up the stack; writing the new id into it
    // would change what its remaining listeners read, so the nested call builds its own.
    if (mReachInUse) {  // a listener of the event delivered a message
        ParamEvent reach(CMD_REACH, std::move(param));
        dispatchEvent(reach);
        return;
    }
    if (!mReachEvent) mReachEvent = std::make_unique<ParamEvent>(CMD_REACH);
    mReachEvent->resetDispatch();
    mReachEvent->param = std::move(param);
    mReachInUse = true;
    dispatchEvent(*mReachEvent);
    mReachInUse = false;
}

}  // namespace Socket
