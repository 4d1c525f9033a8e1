#pragma once
// One TCP connection to the game server at the byte level: writes each client
// message as one frame, cuts the incoming stream back into frames, decodes each
// into a fresh object of the class the command map gives for its id and hands
// it to the handlers registered for the id, in registration order.
//
// Events: "connect"; ParamEvent "socket_error" with {code}: 1 the peer closed,
// 2 I/O error, 3 security error, 4 a send while not connected, 5 a frame length
// the stream cannot be cut after (the socket is closed first); ProgressEvent
// "socketData" before the frames of a read are delivered; ParamEvent
// "socket_page_reach" with the id after each handler call.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/Socket/FrameReader.h"
#include "net/Socket/Message.h"
#include "net/Socket/MessageBody.h"
#include "net/Socket/ParamEvent.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/net/Socket.h"

namespace Socket {

class CommandMap;

class CustomSingleSocket : public runtime::EventDispatcher, private FrameReader::Sink {
public:
    static constexpr const char* ERROR = "socket_error";
    static constexpr const char* CMD_REACH = "socket_page_reach";
    static constexpr int32_t HEADLENGTH = 4;
    static constexpr int32_t SEND_HEADLENGTH = 6;
    static constexpr int32_t ERROR_OUT_OF_STEP = 5;  // "socket_error" code
    // The check message; the server answers it, in order after what came before it.
    static constexpr uint32_t CHECK = 106;
    // Cap on the inflated size of a compressed body.
    static constexpr size_t MAX_INFLATED_BODY = 1u << 20;

    // A handler receives the decoded message, or null when there is none (empty
    // body, or no class for the id). A handler may declare the message class it
    // expects (checked downcast) or no parameter at all.
    using CmdHandler = runtime::Delegate<const std::shared_ptr<runtime::Object>&>;

    CustomSingleSocket();
    ~CustomSingleSocket() override;
    CustomSingleSocket(const CustomSingleSocket&) = delete;
    CustomSingleSocket& operator=(const CustomSingleSocket&) = delete;

    std::string ip;
    int32_t port = 0;
    int32_t socketSN = 0;

    void start(const std::string& ip, int32_t port);
    bool connected() const { return mSocket.connected(); }
    bool connecting() const { return mSocket.connecting(); }
    void close() { mSocket.close(); }

    // Writes one frame. While not connected it writes nothing, logs and raises
    // "socket_error" with code 4. Throws runtime::RangeError, writing nothing,
    // when the body would not fit a frame.
    void sendMessage(uint32_t id, const MessageBody& message = MessageBody());
    // True while the server owes answers to what this connection sent: a run on a
    // counted clock waits for them between two frames, so they land between the same
    // frames however slow the server is. A request sent after the last check message
    // is followed by one (sent here); once every check is answered, so is all before it.
    bool answersOwed();
    // A handler added twice runs twice; removeCmdListener takes out every
    // registration of it, the token only its own.
    runtime::Subscription addCmdListener(int32_t id, const CmdHandler& handler);
    void removeCmdListener(int32_t id, const CmdHandler& handler);
    // Forgets kept bytes, queued chunks and the frame under way.
    void resetData() { mReader.reset(); }
    void SetComandMap(const CommandMap* map) { _cmdMap = map; }
    const CommandMap* commandMap() const { return _cmdMap; }
    // Hands a message made on the client to the id's handlers as if it had
    // arrived (null: a frame without a body).
    void deliver(int32_t id, const std::shared_ptr<Message>& message);
    // Takes one frame's body as if it had just been cut from the stream:
    // inflated where the command map says so, decoded into the id's class and
    // handed to its handlers (a body that does not decode is dropped with a log line).
    void receiveBody(uint16_t id, const uint8_t* body, size_t size);
    // The ids that have a handler, ascending.
    std::vector<int32_t> handledIds() const;

    // The coding of a value, as sendMessage writes it in a frame body.
    static std::vector<uint8_t> packageData(const MessageBody& value);
    // Fills `object` from `bytes` and returns it.
    static std::shared_ptr<Message> mappingObject(std::shared_ptr<Message> object, const std::vector<uint8_t>& bytes);
    // The fields of the value's class in wire order, and the class description
    // they come from (both made once per class).
    static const std::vector<const FieldInfo*>& getDescribeArr(const Message& value);
    static const ClassInfo& getDescribe(const Message& value) { return value.classInfo(); }

    int32_t token() const { return _token; }
    runtime::Socket& platformSocket() { return mSocket; }
    std::string className() const override { return "CustomSingleSocket"; }

private:
    void configureListeners();
    void connectHandler(runtime::Event* e);
    void closeHandler(runtime::Event* e);
    void ioErrorHandler(runtime::IOErrorEvent* e);
    void socketDataHandler(runtime::Event* e);
    void onFrame(uint16_t id, uint16_t lengthField, const uint8_t* body, size_t size) override;
    void onOutOfStep(uint16_t lengthField) override;
    void receiveData(uint16_t id, const uint8_t* body, size_t size);
    void raiseError(int32_t code);
    void raiseReach(int32_t id);

    runtime::Socket mSocket;
    FrameReader mReader;
    std::vector<uint8_t> mChunk;
    std::vector<uint8_t> mFrame;
    struct HandlerEntry;
    // Copied on change, so a delivery walks a snapshot without copying it (changes
    // made by handlers apply from the next message).
    using HandlerList = std::vector<std::shared_ptr<HandlerEntry>>;
    void eraseHandler(int32_t id, const HandlerEntry* entry);
    template <typename Pred>
    void eraseHandlers(int32_t id, Pred pred);
    std::unordered_map<int32_t, std::shared_ptr<const HandlerList>> _cmdArray;
    // "socket_page_reach" is raised after every handler call: one event is reused
    // while no delivery of it is under way (its type would be a heap string each time).
    std::unique_ptr<common::Events::ParamEvent> mReachEvent;
    bool mReachInUse = false;
    const CommandMap* _cmdMap = nullptr;
    int32_t _token = 0;
    // Check messages sent and answered on this connection, and whether a request went after the last.
    uint64_t mChecksSent = 0;
    uint64_t mChecksAnswered = 0;
    bool mSentSinceCheck = false;
};

}  // namespace Socket
