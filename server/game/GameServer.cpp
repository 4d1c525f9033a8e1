/*
 * Accepts game clients on the loopback address, dispatches their numbered requests to handlers or
 * prepared answer data, and saves changed accounts before any reply leaves. A frame passes through
 * `onFrame`, which checks it, runs its handler and notes the touched accounts. Replies pile up in
 * each session's `held` list, tagged with the request's number, until `endTurn` commits the turn
 * and writes them out. When a commit fails, that number finds the replies to withdraw, and the
 * accounts go back to their stored state. `openStore` has to come before `start`, and everything
 * runs on one event loop, so the shared maps have no locks.
 */
#include "server/game/GameServerUnit.h"

namespace server::game {

namespace {
constexpr const char* kLoopback = "127.0.0.1";
}  // namespace

// Both maps are searched because `onFrame` looks in `mValueHandlers` first: an id in both would
// never reach its entry in `mHandlers`.
void GameServer::claim(int32_t id) {
    // Units register apart: a second handler of an id would leave the first one silent.
    if (mHandlers.count(id) || mValueHandlers.count(id))
        throw std::logic_error("request " + std::to_string(id) + " has two handlers");
}

// The wrapper drops the decoded request and the body, so a handler registered this way sees only
// the session, and the body's size is not checked for it.
void GameServer::handle(int32_t id, void (GameServer::*handler)(Session&)) {
    claim(id);
    mHandlers[id] = [this, handler](Session& session, const Socket::Message*, const uint8_t*, size_t) {
        (this->*handler)(session);
    };
}

// Only stores the width and the handler; `onFrame` checks the size and assembles the value. The
// value is built in 32 bits, so `bytes` must not exceed 4, and only a width of 2 is sign-extended
// from 16 bits.
void GameServer::handleValue(int32_t id, size_t bytes, void (GameServer::*handler)(Session&, int32_t)) {
    claim(id);
    mValueHandlers[id] = {bytes, handler};
}

void GameServer::handleText(int32_t id, void (GameServer::*handler)(Session&, const std::string&)) {
    claim(id);
    mHandlers[id] = [this, id, handler](Session& session, const Socket::Message*, const uint8_t* body, size_t size) {
        // The length is big-endian and must cover the rest of the body exactly. Body 00 03 61 62
        // 63 has size 5 and length 3, which equals 5 - 2, so the text is "abc"; one byte more or
        // less closes the connection. A body under two bytes counts as length 0 and is refused by
        // the size test before `size - 2` could wrap around.
        const size_t length = size >= 2 ? (size_t(body[0]) << 8 | body[1]) : 0;
        if (size < 2 || length != size - 2) {
            return close(session, "request " + std::to_string(id) + " is no string");
        }
        (this->*handler)(session, std::string(reinterpret_cast<const char*>(body + 2), length));
    };
}

void GameServer::handleIdList(int32_t id, size_t maxIds,
                              void (GameServer::*handler)(Session&, const std::vector<int32_t>&)) {
    // Membership here changes two steps of `onFrame`: the body is not decoded into a class, and
    // the login check is left to the handler below.
    mOwnReaders.insert(id);
    claim(id);
    mHandlers[id] = [this, id, maxIds, handler](Session& session, const Socket::Message*, const uint8_t* body,
                                                size_t size) {
        // The body is read before the login check, which keeps the order used for other requests:
        // an unreadable body closes the connection even without a login, while a readable one gets
        // the refusal.
        const IdList list = readIdList(body, size, maxIds);
        if (!list.problem.empty()) return close(session, "request " + std::to_string(id) + " carries " + list.problem);
        if (refusedLoggedOut(session, id)) return;
        (this->*handler)(session, list.ids);
    };
}

// `mNextUserId` reads from `mData`, not from the moved-from parameter. This works because `mData`
// is declared first in the class and so is initialised first; swapping the declarations would
// break it.
GameServer::GameServer(GameData data) : mData(std::move(data)), mNextUserId(mData.firstNewUserId) {
    handle(PROBE, &GameServer::onProbe);
    // Handlers are registered through `claim`, so two units that take the same id make the
    // constructor throw.
    installAnswerUnits();
    for (const auto& [account, entry] : mData.accounts)
        if (entry.role) mRoleNames.insert(textOf(entry.role->a_userName));
    for (const auto& [account, entry] : mData.accounts) {
        AccountData copy = entry;
        // The role sits behind a shared pointer, so copying the entry alone would leave the list
        // and the live account with one role object. `followLevel` changes the live role, and
        // `undoAccount` needs this one as it was loaded.
        if (entry.role) copy.role = std::make_shared<Socket::loginCmd::SCMD101>(*entry.role);
        mListedAccounts.emplace(account, std::move(copy));
    }
    // Ids of items made here stay clear of the data's bags.
    for (const auto* answers : {&mData.answers, &mData.newRoleAnswers})
        if (auto bag = answers->find(BAG); bag != answers->end())
            for (const auto& frame : bag->second)
                if (const auto* items = dynamic_cast<const Socket::itemCmd::SCMD1200*>(frame.message.get()))
                    for (const auto& item : items->item_list)
                        if (item) mWorldIds.takenUpTo(item->a_world_id);
    // The default clock; `setWallClock` replaces it.
    mWallClock = wallSeconds;
}

GameServer::~GameServer() { stop(); }

void GameServer::start(int port) {
    if (mListener) throw std::logic_error("the game server runs already");
    // The listener stays local until it is bound and listening. If either step throws, `mListener`
    // is still null and `start` can be called again, for instance with another port.
    auto listener = std::make_unique<runtime::ServerSocket>();
    try {
        listener->bind(port, kLoopback);
        listener->listen();
    } catch (const std::exception& e) {
        throw std::runtime_error("the game server cannot listen on " + std::string(kLoopback) + ":" + std::to_string(port) + ": " +
                                 e.what());
    }
    // Asked from the socket because port 0 lets the system choose; `port()` then reports the real
    // number.
    mPort = listener->localPort();
    listener->addEventListener(runtime::Event::CONNECT, runtime::Listener(this, &GameServer::onAccept));
    mListener = std::move(listener);
    // After the sockets' poller: the requests a turn read are committed and answered in that turn.
    mTurnPoller = runtime::EventLoop::instance().addPoller([this] { endTurn(); });
    // The first call also sets the timer that keeps the check going.
    checkDoor();
}

void GameServer::checkDoor() {
    // `close` only marks a session and leaves it in `mSessions`, so closing inside this loop does
    // not disturb the iteration. The erasing is left to `sweep`.
    for (const auto& [number, why] : mDoor.late(runtime::clock().nowMs()))
        for (auto& s : mSessions)
            if (s->number == number) close(*s, why);
    // Each run schedules the next one, so the timer id changes every time; `stop` clears the
    // latest.
    mDoorTimer = runtime::setTimeout([this] { checkDoor(); }, ConnectionDoor::CHECK_MS);
}

// The order matters: the last turn is committed and its answers written while the sockets are
// still open, and only then do the listener and the sessions go. The ids are set to 0 and the
// listener to null, so the destructor's call after an explicit `stop` skips those steps.
void GameServer::stop() {
    if (mDoorTimer) runtime::clearTimeout(mDoorTimer);
    mDoorTimer = 0;
    if (mTurnPoller) {
        endTurn();
        runtime::EventLoop::instance().removePoller(mTurnPoller);
        mTurnPoller = 0;
    }
    if (mListener) mListener->close();
    mListener.reset();
    // Needed for sessions that are still open; one closed earlier had its socket closed by `close`
    // or by `writeHeld` in the turn just ended.
    for (auto& s : mSessions)
        if (!s->closed) s->socket->close();
    mSessions.clear();
    mDoor.closedAll();
}

size_t GameServer::openSessions() const {
    size_t n = 0;
    // Closed sessions can stay in `mSessions` until the next `sweep`, so the vector's size would
    // count too many.
    for (const auto& s : mSessions) n += s->closed ? 0 : 1;
    return n;
}

std::string GameServer::roleName(const std::string& account) const {
    auto it = mData.accounts.find(account);
    // An unknown account and an account without a role both give an empty string.
    return it != mData.accounts.end() && it->second.role ? textOf(it->second.role->a_userName) : std::string();
}

void GameServer::log(const std::string& line) const {
    if (mLog) mLog(line);
}

// Closed sessions go when another event comes, never from inside their own.
void GameServer::sweep(const Session* keep) {
    // A closed session with held answers has to stay, because `writeHeld` still sends them and
    // then closes its socket. `keep` spares a session whose own code may be running.
    std::erase_if(mSessions, [keep](const auto& s) { return s->closed && s->held.empty() && s.get() != keep; });
}

// Sessions whose client closed its end, though the close was not read yet.
void GameServer::closeGoneSessions() {
    for (auto& s : mSessions) {
        if (s->closed) continue;
        uint8_t byte = 0;
        // Peeking without waiting returns 0 only when the client has ended its side and nothing is
        // left to read. An idle connection gives -1 and one with waiting bytes gives 1, and both
        // stay open. The peeked byte remains for the normal reader.
        if (::recv(s->socket->pollFd(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0) close(*s, "the client left");
    }
    sweep(nullptr);
}

// Room is sought in steps, from cheapest to harshest: drop closed sessions, detect clients that
// have left, then let the door name one connection to give up. The newcomer is refused only if the
// bound is still reached after that.
void GameServer::onAccept(runtime::ServerSocketConnectEvent* e) {
    sweep(nullptr);
    auto socket = e->socket();
    if (openSessions() >= MAX_SESSIONS) closeGoneSessions();
    // The count is taken again because `closeGoneSessions` may have freed a place; then nobody is
    // closed for the newcomer.
    if (auto waiting = openSessions() >= MAX_SESSIONS ? mDoor.toMakeRoom() : std::nullopt)
        for (auto& s : mSessions)
            if (s->number == *waiting) close(*s, "closed for a new connection: not logged in to a role");
    if (openSessions() >= MAX_SESSIONS) {
        log("refused a connection: " + std::to_string(MAX_SESSIONS) + " are open and logged in");
        socket->close();
        return;
    }
    // Numbers start at 1 and are not reused within a run, so a queued `TurnRequest` cannot match a
    // later connection. Number 0 belongs to the temporary session in `restoreAccount`.
    auto session = std::make_unique<Session>(*this, socket, ++mSessionCount);
    Session* s = session.get();
    // The listeners keep the raw pointer. It stays valid when `mSessions` grows, since the vector
    // moves the owning pointers and not the sessions.
    socket->addEventListener(runtime::ProgressEvent::SOCKET_DATA, runtime::Listener(s, &Session::onData));
    socket->addEventListener(runtime::Event::CLOSE, runtime::Listener(s, &Session::onPeerClosed));
    socket->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener(s, &Session::onPeerClosed));
    mSessions.push_back(std::move(session));
    mDoor.opened(s->number, runtime::clock().nowMs());
    log(s->name() + " opened");
}

// Can be called repeatedly and in the middle of a request: the first call sets the flag and logs
// its reason, later ones return at once. The session object itself lives on until `sweep`.
void GameServer::close(Session& session, const std::string& why) {
    if (session.closed) return;
    session.closed = true;
    mDoor.closed(session.number);
    session.reader.reset();
    // The answers already given go first, after their commit.
    if (session.held.empty()) session.socket->close();
    log(session.name() + " closed: " + why);
}

// Nothing is written here. The frame is tagged with the current request, so `commitTurn` can take
// it back if that request's changes are not saved. Frames for a closed or disconnected session are
// dropped.
void GameServer::send(Session& session, const std::vector<uint8_t>& frame) {
    if (session.closed || !session.socket->connected()) return;
    session.held.push_back({mRequest, frame});
    session.heldBytes += frame.size();
    // The bag follows every change the client is told of.
    if (frame.size() >= 4 && !session.account.empty()) {
        // Bytes 2 and 3 of a frame hold the message id, high byte first: 04 B0 gives 4 * 256 + 176
        // = 1200. The size test above keeps shorter frames from being read past their end.
        const int32_t id = int32_t(frame[2]) << 8 | frame[3];
        if (id == Socket::itemCmd::SCMD1200::CMD || id == Socket::itemCmd::SCMD1202::CMD) bagOf(session).follow(frame);
        if (id == Socket::smshop::SCMD1233::CMD) shopOf(session).follow(frame);
        if (id == Socket::yinglingCmd::SCMD1500::CMD || id == Socket::yinglingCmd::SCMD1501::CMD) followPower(session);
    }
}

void GameServer::writeHeld(Session& session) {
    if (session.held.empty()) return;
    // The list is emptied before writing so that a `close` from the loop below finds nothing held
    // and closes the socket at once. The byte count starts again for the next turn.
    auto held = std::move(session.held);
    session.held.clear();
    session.heldBytes = 0;
    for (const auto& answer : held) {
        if (!session.socket->connected()) break;
        // Answers queue in this process only once the system's buffers are full: a
        // client that asks without reading would make that queue grow without end.
        pollfd ready{session.socket->pollFd(), POLLOUT, 0};
        // With a timeout of 0 the poll returns at once, and 0 means the socket cannot take more
        // now. The client is then cut off and its remaining answers are dropped.
        if (::poll(&ready, 1, 0) == 0) {
            close(session, "the client does not read its answers");
            break;
        }
        session.socket->writeBytes(answer.frame.data(), answer.frame.size());
        session.socket->flush();
    }
    // Completes a `close` that was put off because answers were still held: they have been written
    // now, so the socket can go.
    if (session.closed) session.socket->close();
}

void GameServer::endTurn() {
    // Has to run before the writing, or a client could be told of a change that the database then
    // refuses. Without a store `mTurn` stays empty and the answers go straight out.
    if (!mTurn.empty()) commitTurn();
    for (auto& s : mSessions) writeHeld(*s);
}

void GameServer::sendError(Session& session, int32_t code, const std::string& text) {
    auto error = std::make_shared<Socket::sysCmd::SCMD9002>();
    error->a_ErrCode = Int16(code);
    error->b_Content = text;
    send(session, frameOf(error));
}

// The checks run in a fixed order: decode, held bytes, value width, login. A request that fails
// one returns before any handler runs and is not queued for the commit.
void GameServer::onFrame(Session& session, uint16_t id, const uint8_t* body, size_t size) {
    std::shared_ptr<Socket::Message> request;
    const Socket::ClassInfo* info = mOwnReaders.count(id) ? nullptr : Socket::RequestClasses::getInstance().classOf(id);
    if (info) {
        request = info->make();
        auto result = Socket::MessageCodec::decode(*request, body, size);
        if (result.malformed)
            return close(session, "request " + std::to_string(id) + " does not decode: " + result.problem);
    }
    // Answers wait in memory until the turn ends: a client that sends a flood of asks
    // at once would make them grow without end.
    if (session.heldBytes > MAX_HELD_BYTES)
        return close(session,
                     "its asks of one turn await more than " + std::to_string(MAX_HELD_BYTES) + " bytes of answers");
    // Numbers start at 1 and tag every frame sent while this request is handled, including frames
    // to other sessions.
    mRequest = ++mRequests;
    // A frame that does not read closes its connection before anything asks for a login.
    auto value = mValueHandlers.find(id);
    if (value != mValueHandlers.end() && size != value->second.first)
        return close(session, "request " + std::to_string(id) + " carries " + std::to_string(size) + " bytes, not " +
                                  std::to_string(value->second.first));
    // Id lists are read by their handler, which asks after reading.
    if (!mOwnReaders.count(id) && refusedLoggedOut(session, id)) return;
    try {
        // The account is tested before the handler runs, so a connection's first login request,
        // which arrives with an empty account, does not trigger these frames.
        if (auto p = mData.pushedBefore.find(id); p != mData.pushedBefore.end() && !session.account.empty()) {
            log(session.name() + ": frames pushed with request " + std::to_string(id));
            for (const auto& frame : p->second) send(session, frame.at(mWallClock()));
        }
        renewDay(session);
        if (value != mValueHandlers.end()) {
            const auto [bytes, handler] = value->second;
            uint32_t raw = 0;
            // Joins the bytes with the high one first. FF FE gives 65534, which the two-byte case
            // turns into -2; a plain 32-bit cast would have kept 65534. Four bytes FF FF FF FE
            // give -2 directly.
            for (size_t i = 0; i < bytes; ++i) raw = (raw << 8) | body[i];
            // Sign-extend from the value's width.
            const int32_t value = bytes == 2 ? static_cast<int16_t>(raw) : static_cast<int32_t>(raw);
            (this->*handler)(session, value);
        } else if (auto h = mHandlers.find(id); h != mHandlers.end()) {
            // `request` is null when the id has no message class or when its handler reads the
            // body itself.
            h->second(session, request.get(), body, size);
        } else if (const auto* frames = answerOf(session, id)) {
            log(session.name() + ": request " + std::to_string(id) + " answered from the " +
                (newRoleAnswer(session, id) ? "new role's data" : "data folder"));
            for (const auto& frame : *frames) send(session, frame.at(mWallClock()));
            // Prepared answers can announce a new level or summoned heroes without any handler
            // running, so these two calls bring the role's level and the codex into line with what
            // the client was just told.
            followLevel(session, *frames);
            followSummon(session, *frames);
        } else {
            sendNoAnswer(session, id);
        }
        followAchievements(session);
    } catch (const std::exception& e) {
        close(session, "request " + std::to_string(id) + " failed: " + e.what());
    }
    // Runs whether the handler returned or threw, since either way it may have changed accounts.
    // It reads `mRequest`, so it has to come before the reset below.
    noteChanges(session);
    mRequest = 0;
}

void GameServer::followLevel(Session& session, const ReplyFrames& frames) {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.role) return;
    auto& role = *account->second.role;
    for (const auto& frame : frames) {
        const auto* update = dynamic_cast<const Socket::loginCmd::SCMD103*>(frame.message.get());
        if (frame.id != Socket::loginCmd::SCMD103::CMD || !update || !update->a_level) continue;
        // The old level is read again for each frame, so several updates in one answer pay
        // consecutive ranges. From level 9, updates to 10 and then 12 pay for 9 to 10 and 10 to
        // 12, with no level paid twice.
        const int32_t from = role.c_level ? role.c_level->value : 0;
        const int32_t to = update->a_level->value;
        role.c_level = Int16(to);
        payLevelRewards(session, from, to);
        countInvitation(session);
        for (const auto& accepted : tasksOf(session).levelReached(to)) send(session, accepted);
        // Rewards are paid above on every update; only the notice depends on a rewarded level
        // having been reached.
        if (!mData.levelRewards.reached(from, to)) continue;
        sendError(session, LevelRewards::NOTICE, "");
        log(session.name() + ": level " + std::to_string(to) + " reached, its reward announced");
    }
}

void GameServer::followSummon(Session& session, const ReplyFrames& frames) {
    std::vector<int32_t> heroes;
    for (const auto& frame : frames) {
        if (frame.id != Socket::yinglingCmd::SCMD1514::CMD) continue;
        const auto* summon = dynamic_cast<const Socket::yinglingCmd::SCMD1514*>(frame.message.get());
        if (!summon) continue;
        // Entries with a null field or of another type are skipped. A hero summoned twice is
        // listed twice, and the logged count includes both.
        for (const auto& got : summon->a_mercList)
            if (got && got->a_type && got->a_type->value == SUMMONED_HERO && got->b_cfgId)
                heroes.push_back(got->b_cfgId->value);
    }
    for (const auto& frame : Codex::obtained(heroes)) send(session, frame);
    if (!heroes.empty()) log(session.name() + ": " + std::to_string(heroes.size()) + " summoned heroes announced");
}

const ReplyFrames* GameServer::answerOf(const Session& session, int32_t id) const {
    // A role created here gets its own answer where one exists and the shared one for any other
    // id. The pointer refers into `mData`, so the caller does not own it.
    if (const auto* own = newRoleAnswer(session, id)) return own;
    auto a = mData.answers.find(id);
    return a == mData.answers.end() ? nullptr : &a->second;
}

// Before an accepted login only the login and the liveness probe are taken; a banned account's login is
// answered but accepts nothing after it.
bool GameServer::refusedLoggedOut(Session& session, int32_t id) {
    // True means the request has been dealt with and the caller must stop. An empty account covers
    // both a connection that has not logged in and one whose login was banned; `banned` only
    // selects the wording.
    if (!session.account.empty() || id == Socket::loginCmd::CCMD100::CMD || id == PROBE) return false;
    log(session.name() + ": request " + std::to_string(id) +
        " refused: " + (session.banned ? "the account is banned" : "no login yet"));
    sendError(session, ERROR_NOT_LOGGED_IN, session.banned ? "账号已被封禁，如有疑问请与客服联系。" : "请先登录。");
    return true;
}

void GameServer::sendNoAnswer(Session& session, int32_t id) {
    if (mUnawaited.count(id)) {
        log(session.name() + ": request " + std::to_string(id) + " has no answer here (none is awaited)");
        return;
    }
    log(session.name() + ": request " + std::to_string(id) + " has no answer here");
    // `insert` reports true only the first time, so a client that repeats the request sees one
    // error per connection while each attempt is still logged.
    if (session.unanswered.insert(id).second)
        sendError(session, ERROR_NO_ANSWER, "本地服务器暂时无法处理请求" + std::to_string(id) + "。");
}

int64_t GameServer::onlineSecondsOf(const Session& session) const {
    // A negative `enteredAt` means the role has not entered yet. If the wall clock was set back,
    // say from 1000 at entry to 990 now, the result is 0 and not -10.
    return session.enteredAt < 0 ? 0 : std::max<int64_t>(0, int64_t(mWallClock()) - session.enteredAt);
}

int32_t GameServer::headIcon(const std::string& account) const {
    auto it = mData.accounts.find(account);
    return it != mData.accounts.end() && it->second.role && it->second.role->f_headIcon
               ? it->second.role->f_headIcon->value
               : 0;
}

const ReplyFrames* GameServer::newRoleAnswer(const Session& session, int32_t id) const {
    auto account = mData.accounts.find(session.account);
    if (account == mData.accounts.end() || !account->second.createdHere) return nullptr;
    auto own = mData.newRoleAnswers.find(id);
    return own == mData.newRoleAnswers.end() ? nullptr : &own->second;
}

void GameServer::onProbe(Session& session) { send(session, frameOf(PROBE, nullptr)); }




std::string GameServer::accountOfRole(int32_t roleId) const {
    // Searches every account in turn. An account that holds the id but has no role yet is not
    // matched.
    for (const auto& [account, entry] : mData.accounts)
        if (entry.role && entry.userId == roleId) return account;
    return {};
}

void GameServer::sendToAccount(const std::string& account, const std::vector<uint8_t>& frame) {
    // Goes through `send`, so these frames carry the current request's number too and are
    // withdrawn with it if its commit fails.
    for (auto& other : mSessions)
        if (!other->closed && other->account == account) send(*other, frame);
}

void GameServer::answerWith(Session& session, const std::vector<std::vector<uint8_t>>& frames,
                            const std::string& note) {
    for (const auto& frame : frames) send(session, frame);
    if (!note.empty()) log(session.name() + ": " + note);
}

void GameServer::payPurse(Session& session, const Pay& pay) {
    auto purse = purseOf(session);
    // Returns without pushing the purse when no amount is above zero, so a payment of nothing
    // causes no message.
    if (!purse || (pay.gold <= 0 && pay.crystals <= 0 && pay.diamonds <= 0 && pay.stamina <= 0)) return;
    auto add = [](uint32_t& held, int64_t more) {
        // Computed in 64 bits and cut at the 32-bit maximum: 4294967290 plus 10 gives 4294967295
        // and does not wrap to 4. A negative amount counts as 0, so this can never take currency
        // away.
        held = uint32_t(std::clamp<int64_t>(int64_t(held) + std::max<int64_t>(more, 0), 0, UINT32_MAX));
    };
    add(purse->b_gold, pay.gold);
    add(purse->c_crystal, pay.crystals);
    add(purse->d_diamond, pay.diamonds);
    // Stamina is sent as a signed 16-bit number, so it stops at 32767: 32760 plus 20 gives 32767.
    purse->a_power = Int16(static_cast<int16_t>(
        std::clamp<int64_t>(valueOf(purse->a_power) + std::max<int64_t>(pay.stamina, 0), 0, 32767)));
    send(session, frameOf(purse));
}

void GameServer::payLevelRewards(Session& session, int32_t from, int32_t to) {
    // A rise that passes no rewarded level ends here, with neither a log line nor a purse message.
    const auto pay = mData.levelRewards.payFor(from, to);
    if (!pay.any()) return;
    log(session.name() + ": levels " + std::to_string(from) + " to " + std::to_string(to) + " rewarded with " +
        std::to_string(pay.diamonds) + " diamonds, " + std::to_string(pay.gold) + " gold and " +
        std::to_string(pay.crystals) + " crystals");
    payPurse(session, {pay.gold, pay.crystals, pay.diamonds, 0});
}

// ---- the account store -------------------------------------------------------

std::map<std::string, int64_t> GameServer::counters() const {
    // `commitTurn` compares this whole map with `mStoredCounters`, so a change in any one of these
    // is enough to cause a write.
    return {{"nextUserId", mNextUserId}, {"payOrders", int64_t(mPayOrders)}, {"nextWorldId", mWorldIds.upcoming()}};
}

AccountStore::Parts GameServer::partsOf(const std::string& account) {
    Parts parts;
    auto entry = mData.accounts.find(account);
    if (entry == mData.accounts.end()) return parts;
    const AccountData& data = entry->second;
    // `restoreAccount` reads these values back by position, not by name. A field added, removed or
    // moved here needs the same change there, or stored accounts stop reading back.
    parts["account"] = bytesOf([&](StateWriter& out) {
        out.text(data.token);
        out.number(data.userId);
        out.number(data.banned ? 1 : 0);
        out.number(data.createdHere ? 1 : 0);
        out.number(data.startingHero);
        out.message(data.role);
    });
    for (const auto& part : mStoredParts) part.save(account, parts);
    if (auto it = mCounterDays.find(account); it != mCounterDays.end())
        parts["day"] = bytesOf([&](StateWriter& out) {
            out.number(it->second.day);
            out.number(it->second.renewed ? 1 : 0);
        });
    // What the store holds and memory has not taken up again stays as it is.
    if (auto stored = mStored.find(account); stored != mStored.end())
        for (const auto& [name, bytes] : stored->second) parts.emplace(name, bytes);
    return parts;
}

// The entry in `mData.accounts` is left in place; `undoAccount` replaces or erases it afterwards.
void GameServer::dropAccountState(const std::string& account) {
    mCounterDays.erase(account);
    for (const auto& part : mStoredParts) part.drop(account);
}

void GameServer::restoreAccount(const std::string& account, const AccountStore::Parts& parts) {
    // A session without a connection, for the functions that make a part as a request would.
    Session session(*this, nullptr, 0);
    // `send` tests this flag before it looks at the socket, which is null here, so part loaders
    // may call functions that send.
    session.closed = true;  // nothing is sent
    session.account = account;
    auto read = [&](const char* name, const auto& load) {
        auto it = parts.find(name);
        // An absent part is no error: the account keeps whatever it has, such as the entry from
        // the data folder.
        if (it == parts.end()) return;
        try {
            StateReader in(it->second);
            load(in);
            in.end();
        } catch (const std::exception& e) {
            throw std::runtime_error("the account database " + mStore->path() + " holds a part \"" + name +
                                     "\" of account " + account + " that does not read back: " + e.what());
        }
    };
    read("account", [&](StateReader& in) {
        AccountData data;
        data.token = in.text();
        data.userId = int32_t(in.number(1, std::numeric_limits<int32_t>::max(), "account id"));
        data.banned = in.flag("ban");
        data.createdHere = in.flag("made-here mark");
        data.startingHero = in.int32();
        data.role = in.messageOrNull<Socket::loginCmd::SCMD101>();
        // A listed account keeps the token and standing the data folder gives it.
        if (auto listed = mListedAccounts.find(account); listed != mListedAccounts.end()) {
            data.token = listed->second.token;
            data.banned = listed->second.banned;
        }
        mData.accounts[account] = std::move(data);
    });
    // Without an entry, neither stored nor listed, there is nothing to attach the other parts to.
    if (!mData.accounts.count(account)) return;
    read("day", [&](StateReader& in) {
        const int64_t day = in.number();
        mCounterDays[account] = {day, in.number() != 0};
    });
    // Plain records first: the parts made for a session may read them.
    for (bool first : {true, false})
        for (const auto& part : mStoredParts)
            if (part.first == first) read(part.name.c_str(), [&](StateReader& in) { part.load(session, in); });
}

void GameServer::openStore(const std::string& path) {
    if (mListener) throw std::logic_error("the account database is opened before the game server starts");
    mStore = std::make_unique<AccountStore>(path);
    try {
        auto stored = mStore->accounts();
        auto counters = mStore->counters();
        // Checked before any account is restored, so bad counters stop the opening early.
        const StoredCounters checked = checkedCounters(path, counters);
        for (const auto& [account, parts] : stored) restoreAccount(account, parts);
        // Has to come before the ids are gathered, because `at` below throws for a stored account
        // that has no entry.
        checkNoOrphans(path, stored);
        std::vector<std::pair<std::string, int32_t>> ids;
        for (const auto& [account, parts] : stored) ids.emplace_back(account, mData.accounts.at(account).userId);
        checkDistinctIds(path, ids);
        // The counter only moves up. With 5000 from the data, 5003 stored and an account holding
        // 5007, it goes to 5003 and then to 5008. At the largest 32-bit id it stays put, as adding
        // 1 would overflow.
        if (checked.nextUserId) mNextUserId = std::max(mNextUserId, *checked.nextUserId);
        // Never an id a stored account holds (the last one never given either way).
        for (const auto& [account, id] : ids)
            if (id >= mNextUserId) mNextUserId = id == std::numeric_limits<int32_t>::max() ? id : id + 1;
        // The stored counter names the next free id, so the last one taken is one lower: 501 means
        // that ids up to 500 are used.
        if (checked.nextWorldId) mWorldIds.takenUpTo(int64_t(*checked.nextWorldId) - 1);
        if (checked.payOrders) mPayOrders = uint64_t(*checked.payOrders);
        mStored = std::move(stored);
        mStoredCounters = std::move(counters);
    } catch (...) {
        // Dropping the store leaves the server without one, so `noteChanges` queues nothing if the
        // caller goes on after the exception.
        mStore.reset();
        throw;
    }
    // Accounts made here are the stored ones the data folder does not list, oldest first.
    std::vector<std::pair<int32_t, std::string>> made;
    for (const auto& [account, parts] : mStored)
        if (!mListedAccounts.count(account) && mData.accounts.count(account))
            made.emplace_back(mData.accounts.at(account).userId, account);
    // Pairs sort by their first member, so the role id decides the order and the account name
    // would only break a tie.
    std::sort(made.begin(), made.end());
    for (const auto& [id, account] : made) mNewAccounts.push_back(account);
    // Rebuilt from scratch because a restored account may carry another role name than the data
    // folder gave it.
    mRoleNames.clear();
    for (const auto& [account, entry] : mData.accounts)
        if (entry.role) mRoleNames.insert(textOf(entry.role->a_userName));
    log("account database " + path + ": " + std::to_string(mStored.size()) + " accounts taken up");
}

void GameServer::noteChanges(Session& session) {
    TurnRequest request{mRequest, session.number, {}};
    if (!session.account.empty()) request.accounts.push_back(session.account);
    // `mAlsoChanged` may contain the session's own account, which is already in the list.
    for (const auto& other : mAlsoChanged)
        if (other != session.account) request.accounts.push_back(other);
    // Cleared even without a store, so one request's accounts never end up on the next one's list.
    mAlsoChanged.clear();
    if (mStore && !request.accounts.empty()) mTurn.push_back(std::move(request));
}

void GameServer::undoAccount(const std::string& account, const std::string& why) {
    log("the change of account " + account + " is undone: " + why);
    // Memory is emptied first, so parts created by the failed change do not survive next to the
    // restored ones.
    dropAccountState(account);
    // Asks for the "account" part itself, since `commitTurn` can leave an empty entry in `mStored`
    // for an account that was never written.
    if (auto stored = mStored.find(account); stored != mStored.end() && stored->second.count("account")) {
        try {
            restoreAccount(account, stored->second);
        } catch (const std::exception& e) {
            log("account " + account + " could not be taken up again: " + e.what());
        }
    } else if (auto listed = mListedAccounts.find(account); listed != mListedAccounts.end()) {
        AccountData copy = listed->second;
        // Copied again for the same reason as in the constructor: the listed role has to stay
        // unchanged for a later undo.
        if (copy.role) copy.role = std::make_shared<Socket::loginCmd::SCMD101>(*copy.role);
        mData.accounts[account] = std::move(copy);
    } else {
        // Made in this turn and never stored: it goes, and its sessions are logged out.
        mData.accounts.erase(account);
        std::erase(mNewAccounts, account);
        for (auto& s : mSessions)
            if (s->account == account) s->account.clear();
    }
}

void GameServer::commitTurn() {
    // The list is taken over first, so this commit works on a fixed set of requests.
    const auto turn = std::move(mTurn);
    mTurn.clear();
    std::set<std::string> accounts;
    for (const auto& request : turn)
        for (const auto& account : request.accounts)
            if (mData.accounts.count(account)) accounts.insert(account);
    std::vector<AccountStore::Change> changes;
    // An empty part name with null bytes stands for the whole account, to be taken out of the
    // database.
    for (const auto& gone : mForgotten) changes.push_back({gone, "", nullptr});
    std::map<std::string, Parts> written;
    std::map<std::string, std::string> refused;  // account -> why its change is not kept
    std::set<std::string> tooLarge;
    for (const auto& account : accounts) {
        Parts parts = partsOf(account);
        size_t total = 0;
        // Names count as well as contents: a part called "day" with 16 bytes adds 19. A total
        // equal to the limit is still accepted.
        for (const auto& [name, bytes] : parts) total += name.size() + bytes.size();
        if (total > mStateLimit) {
            refused[account] = std::to_string(total) + " bytes of state, more than the " + std::to_string(mStateLimit) +
                               " an account may keep";
            tooLarge.insert(account);
            continue;
        }
        written[account] = std::move(parts);
    }
    for (const auto& [account, parts] : written) {
        const Parts& stored = mStored[account];
        // Only parts that are new or differ from the stored bytes are written. Each change points
        // into `written`, so that map must stay untouched until the write is over.
        for (const auto& [name, bytes] : parts)
            if (auto it = stored.find(name); it == stored.end() || it->second != bytes)
                changes.push_back({account, name, &bytes});
    }
    auto now = counters();
    if (!changes.empty() || now != mStoredCounters) {
        try {
            mStore->write(changes, now);
            // Memory's picture of the database is updated only after the write succeeded. After a
            // failure the removals stay queued, and the differences in counters are found again by
            // the next commit.
            mForgotten.clear();
            for (auto& [account, parts] : written) mStored[account] = std::move(parts);
            mStoredCounters = std::move(now);
        } catch (const std::exception& e) {
            log(std::string("a commit failed: ") + e.what());
            std::set<std::string> changed;
            // Only accounts with a part in the failed write are refused. Those that were merely
            // touched have nothing to lose and keep their answers.
            for (const auto& change : changes)
                if (written.count(change.account)) changed.insert(change.account);
            for (const auto& account : changed) refused[account] = e.what();
        }
    }
    if (refused.empty()) return;
    // The requests of those accounts lose their answers and get the server fault's refusal.
    for (const auto& request : turn) {
        // One refused account is enough: a request that changed two accounts loses its answers if
        // either of them was not kept.
        const bool lost = std::any_of(request.accounts.begin(), request.accounts.end(),
                                      [&](const std::string& a) { return refused.count(a) != 0; });
        if (!lost) continue;
        // Every session is searched, since a request may have sent frames to other players through
        // `sendToAccount`.
        for (auto& s : mSessions)
            std::erase_if(s->held, [&](const Session::Held& h) { return h.request == request.request; });
        for (auto& s : mSessions) {
            if (s->number != request.session) continue;
            // Sent after the withdrawal above, and under a number that no request of this turn
            // has, so a later pass of the loop does not remove it.
            sendError(*s, ERROR_SERVER_FAULT, "服务器繁忙，本次操作未能保存，请稍后再试。");
            const bool big = std::any_of(request.accounts.begin(), request.accounts.end(),
                                         [&](const std::string& a) { return tooLarge.count(a) != 0; });
            // The error just sent is still held, so `close` leaves the socket open until
            // `writeHeld` has delivered it.
            if (big) close(*s, "its account's state was not kept");
        }
    }
    for (const auto& [account, why] : refused) undoAccount(account, why);
    // An undone rename or role creation would otherwise leave its name marked as taken and the
    // restored name free.
    mRoleNames.clear();
    for (const auto& [name, entry] : mData.accounts)
        if (entry.role) mRoleNames.insert(textOf(entry.role->a_userName));
}

}  // namespace server::game
