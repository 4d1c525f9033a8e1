// Friends, mail and the developer commands against the loopback peer: every
// request byte for byte, the models' lists after each server message, the
// social-area and mail badges, the local message injector's bounds, and the
// developer panel's labels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/LanguageConfig.h"
#include "features/social/GameBase/chat/ChatMgr.h"
#include "features/social/Module/friend/control/FriendControler.h"
#include "features/social/Module/friend/model/FriendProxy.h"
#include "features/social/Module/friend/request/FriendRequest.h"
#include "features/social/Module/gm/GmController.h"
#include "features/social/Module/mail/TestUnit.h"
#include "features/social/Module/mail/control/MailSocketCtrl.h"
#include "features/social/Module/mail/control/MailViewCtrl.h"
#include "features/social/Module/mail/model/MailManager.h"
#include "features/social/Module/mail/model/vo/MailTitleInfo.h"
#include "net/Socket/MessageCodec.h"
#include "net/Socket/friendCmd/SCMD1800.h"
#include "net/Socket/friendCmd/SCMD1802.h"
#include "net/Socket/friendCmd/SCMD1803.h"
#include "net/Socket/friendCmd/SCMD1804.h"
#include "net/Socket/friendCmd/SCMD1806.h"
#include "net/Socket/friendCmd/SCMD1807.h"
#include "net/Socket/friendCmd/SCMD1808.h"
#include "net/Socket/friendCmd/SCMD1809.h"
#include "net/Socket/friendCmd/SCMDFriendInfo.h"
#include "net/Socket/friendCmd/SCMDFriendVo.h"
#include "net/Socket/friendCmd/SCMDSearchInfo.h"
#include "net/Socket/mailCmd/SCMD1400.h"
#include "net/Socket/mailCmd/SCMD1400Mail.h"
#include "net/Socket/mailCmd/SCMD1402.h"
#include "net/Socket/mailCmd/SCMD1406.h"
#include "net/Socket/mailCmd/SCMD1406NewMail.h"
#include "net/Socket/mailCmd/SCMD1407.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/ServerSession.h"

namespace {

using ::common::Events::GameDispatcher;
using Module::friend_::control::FriendControler;
using Module::friend_::model::FriendProxy;
using Module::friend_::request::FriendRequest;
using Module::mail::TestUnit;
using Module::mail::control::MailSocketCtrl;
using Module::mail::model::MailManager;
using Module::mail::model::vo::MailTitleInfo;
using namespace Socket::friendCmd;
using namespace Socket::mailCmd;
using Strings = std::vector<std::string>;

// "name" or "name {key:value,...}" for a bus event.
std::string describe(const std::string& type, const runtime::Value& param) {
    // A parameter that is neither a map nor a number is dropped, so such an event is recorded by
    // its bare type. An "addFriend" event carrying 1 becomes "addFriend 1".
    if (!param.isMap()) return param.isNumeric() ? type + " " + param.toString() : type;
    std::string out = type + " {";
    // The separator depends on the last character written: right after the opening brace none is
    // added, before every later pair a comma is. Pairs come out in the map's own iteration order,
    // and the expected strings in the tests rely on it.
    for (const auto& [key, value] : *param.getMap()) out += (out.back() == '{' ? "" : ",") + key + ":" + value.toString();
    return out + "}";
}

// Shared stage for the friend, mail and developer command tests. SetUp connects a session and
// records selected bus events as text; a test then pushes server messages or calls a model, and
// drains the sent frames and recorded events to compare them with exact lists.
class Social : public testsupport::FeatureStage {
protected:
    World world() const override {
        // The prefix letter is the offset from 614, so 614 gives "PA", 619 "PF", 625 "PL", 630
        // "PQ" and 633 "PT". The labels in DeveloperLabelsSendTheirCommand are built on these
        // texts, so a change here must be made there too.
        World w;
        // The developer labels' prefixes and keys.
        for (int32_t n : {614, 615, 616, 617, 618, 619, 625, 628, 629, 630, 633})
            w.texts.emplace_back(n, "P" + std::string(1, char('A' + n - 614)));
        // Keys "k1" to "k5" stand at 620 to 624. The number in the key equals the value the "PF"
        // labels are expected to send, as in "PF k2" sending 2.
        for (int32_t n = 620; n <= 624; ++n) w.texts.emplace_back(n, "k" + std::to_string(n - 619));
        w.texts.insert(w.texts.end(), {{626, "m1"}, {627, "m2"}, {631, "c1"}, {632, "c2"}});
        return w;
    }
    void SetUp() override {
        // The base stage has to be up before the session connects and the controllers register.
        // The ASSERT on the connection is fatal, and gtest does not run a test's body after a
        // fatal failure in SetUp.
        FeatureStage::SetUp();
        if (!ready()) return;
        ASSERT_TRUE(session.connect());
        FriendControler::instance()->onRegist();
        // The result is dropped; the call is made for what creating the instance does.
        Module::mail::control::MailViewCtrl::getInstance();
        // Just the event names listed here are recorded, so an expectation of no events says
        // nothing about other names. The lambda copies the pointer `type`, which stays valid
        // because it points to a string literal.
        for (const char* type : {"addFriend", "updateFriendList", "moveToBlack", "delFriend", "updateSearchList",
                                 "updateJiaoHu", "gaveTiLi", "NEW_TIP_STATUS_CHANGE", "MAIN_TAB_MSG_CHANGE",
                                 "MAINPAGE_NEW_TIP_STATUS_CHANGE", "evt_show_ui_33"})
            mBus += GameDispatcher::addNotify(type, runtime::Listener([this, type](::common::Events::ParamEvent* e) {
                                                  events.push_back(describe(type, e->param));
                                              }));
        // Discards what was sent while connecting and registering, so that a test's first frames()
        // starts from nothing.
        session.takeSentText();
    }
    void TearDown() override {
        // Subscriptions go first: the listeners write into this object, and
        // PlayerCardIsPassedOnUntouched adds one that refers to a local variable already gone by
        // now. An event raised later in the teardown must not reach them.
        mBus.clear();
        // The count is static and outlives the test, and UnreadCountSetsTheHomeBadge leaves -2 in
        // it.
        Config::AccountInfo::unReadMail = 0;
        FeatureStage::TearDown();
    }
    Strings frames() { return session.takeSentText(); }
    // Hands over the recorded events and leaves the vector empty, so a call returns what was
    // raised since the previous one. Tests also call it with the result unused, to skip events
    // they don't check.
    Strings takeEvents() { return std::exchange(events, {}); }
    // ASSERT_TRUE returns from push alone. The calling test carries on after a failed send, with
    // the failure recorded. The caller must pair the id with the matching body type.
    void push(uint16_t id, const Socket::MessageBody& body) { ASSERT_TRUE(session.serverSends(id, body)); }

    // Builds one row of the friend list. State 1 is a friend and 2 a blacklisted player; lingQu 1
    // means a gift is waiting to be received. The sent-gift flag starts at 0 so that 1807 has
    // something to change.
    static std::shared_ptr<SCMDFriendVo> relation(int32_t id, int32_t state, int32_t lingQu) {
        auto vo = std::make_shared<SCMDFriendVo>();
        vo->a_roleId = Socket::Int32(id);
        vo->b_sourceId = Socket::Int16(3);
        vo->c_roleName = "R" + std::to_string(id);
        vo->d_roleLevel = Socket::Int16(20);
        vo->e_sex = Socket::Int8(0);
        vo->f_jiaohuTimes = Socket::Int32(0);
        vo->g_queue = Socket::Int32(5);
        vo->h_state = Socket::Int8(state);
        vo->i_zengSongState = Socket::Int8(0);
        vo->j_lingQuState = Socket::Int8(lingQu);
        return vo;
    }
    static std::shared_ptr<SCMD1800> friendList(std::vector<std::shared_ptr<SCMDFriendVo>> list) {
        auto msg = std::make_shared<SCMD1800>();
        msg->a_list = std::move(list);
        return msg;
    }
    // A search hit starts with gift sent 0 and receive state 1, the opposite of what 1807 and 1808
    // set, so both changes can be seen.
    static std::shared_ptr<SCMDSearchInfo> hit(int32_t id) {
        auto info = std::make_shared<SCMDSearchInfo>();
        info->a_roleId = id;
        info->b_headId = Socket::Int16(1);
        info->c_roleName = "S" + std::to_string(id);
        info->d_level = Socket::Int16(9);
        info->e_queue = Socket::Int32(0);
        info->f_sex = Socket::Int8(0);
        info->g_zengSong = Socket::Int8(0);
        info->h_lingQu = Socket::Int8(1);
        return info;
    }
    // Some messages name their id field a_friendId, others a_roleId. The requires expression picks
    // the branch at compile time and the other is not instantiated, so a message type needs one of
    // the two fields; with neither it does not compile.
    template <class M>
    static std::shared_ptr<M> idMessage(int32_t id) {
        auto msg = std::make_shared<M>();
        if constexpr (requires { msg->a_friendId; })
            msg->a_friendId = Socket::Int32(id);
        else
            msg->a_roleId = Socket::Int32(id);
        return msg;
    }
    // Renders a row as role/state/flags, where the two flags are gift sent and gift receivable
    // with no separator. "2/2/01" is role 2, blacklisted, nothing sent, one gift waiting.
    static Strings ids(const std::vector<std::shared_ptr<SCMDFriendVo>>& list) {
        Strings out;
        for (const auto& vo : list)
            out.push_back(std::to_string(vo->a_roleId->value) + "/" + std::to_string(vo->h_state->value) + "/" +
                          std::to_string(vo->i_zengSongState->value) + std::to_string(vo->j_lingQuState->value));
        return out;
    }
    // Title and content are derived from the id, so mail 3 is "T3" with "C3" and a display record
    // can be traced back to its mail. Status 0 is unread, 1 is read.
    static std::shared_ptr<SCMD1400Mail> mail(int32_t id, int32_t type, int32_t status, int32_t time = 0) {
        auto m = std::make_shared<SCMD1400Mail>();
        m->a_id = id;
        m->b_fromName = "GM";
        m->c_accountId = 1;
        m->c_type = Socket::Int8(type);
        m->cz_mininType = Socket::Int8(0);
        m->d_title = "T" + std::to_string(id);
        m->e_content = "C" + std::to_string(id);
        m->f_stauts = Socket::Int8(status);
        m->g_time = time;
        return m;
    }
    // The page is fixed at 1. The type given here is that of the whole list and is set apart from
    // the type in each mail, so the caller keeps the two in step.
    static std::shared_ptr<SCMD1400> mailbox(int32_t type, std::vector<std::shared_ptr<SCMD1400Mail>> mails) {
        auto msg = std::make_shared<SCMD1400>();
        msg->a_cPage = Socket::Int16(1);
        msg->b_type = Socket::Int8(type);
        msg->c_mails = std::move(mails);
        return msg;
    }
    static Strings mailIds(const MailSocketCtrl::Mails& mails) {
        Strings out;
        for (const auto& m : mails) out.push_back(std::to_string(m->a_id) + "/" + std::to_string(m->f_stauts->value));
        return out;
    }

    testsupport::ServerSession session;
    Strings events;
    // Declared last and therefore destroyed first, before the events vector its listeners append
    // to.
    runtime::Subscriptions mBus;
};

// Integers go out as four bytes, high byte first: 258 is 1*256+2, hence 0 0 1 2, and -1 is four
// times 255. The name is preceded by a two-byte length, so "Ivo" becomes 0 3 and then its three
// characters.
TEST_F(Social, FriendRequestsGoOutByteForByte) {
    auto request = FriendRequest::instance();
    request->requestFriendList();
    request->requestFriendInfo(258);
    request->moveToBlack(-1);
    request->delFriend(7);
    request->searchFriend("Ivo");
    request->zengSong(7);
    request->lingQu(65536);
    // The parentheses around Strings{...} are needed: the preprocessor does not treat braces as
    // grouping, and the commas inside would split the macro's arguments.
    EXPECT_EQ(frames(), (Strings{"1800:0", "1801:0 0 1 2", "1802:255 255 255 255", "1803:0 0 0 7",
                                 "1804:0 3 73 118 111", "1807:0 0 0 7", "1808:0 1 0 0"}));
}

TEST_F(Social, FriendListReplacesTheModelAndSetsTheSocialBadges) {
    auto proxy = FriendProxy::instance();
    push(1800, friendList({relation(1, 1, 1), relation(2, 2, 1), relation(3, 1, 0)}));
    EXPECT_EQ(ids(proxy->list()), (Strings{"1/1/01", "2/2/01", "3/1/00"}));
    // The blacklisted player's gift does not count.
    EXPECT_EQ(takeEvents(), (Strings{"NEW_TIP_STATUS_CHANGE {show:true,type:4}",
                                     "MAIN_TAB_MSG_CHANGE {key:400,msgNum:1,type:4}", "updateFriendList"}));
    // Receiving the one gift: the chat model hides the area, the friends model again, and clears its tab.
    push(1808, idMessage<SCMD1808>(1));
    EXPECT_EQ(ids(proxy->list()), (Strings{"1/1/00", "2/2/01", "3/1/00"}));
    EXPECT_EQ(takeEvents(), (Strings{"NEW_TIP_STATUS_CHANGE {show:false,type:4}",
                                     "NEW_TIP_STATUS_CHANGE {show:false,type:4}",
                                     "MAIN_TAB_MSG_CHANGE {key:400,msgNum:0,type:4}", "updateFriendList"}));
    // A shorter list leaves exactly what it holds.
    push(1800, friendList({relation(3, 1, 0)}));
    EXPECT_EQ(ids(proxy->list()), (Strings{"3/1/00"}));
    takeEvents();
    // With a chat line unread, an empty list leaves the area's badge to the chat.
    GameBase::chat::ChatMgr::getInstance()->setUnreadNumNormal(2);
    // Drops whatever setting the unread count raised, so the check below sees the events of the
    // empty list alone.
    takeEvents();
    push(1800, friendList({}));
    EXPECT_TRUE(proxy->list().empty());
    EXPECT_EQ(takeEvents(), (Strings{"updateFriendList"}));
    // The reset raises nothing.
    push(1800, friendList({relation(4, 1, 1)}));
    takeEvents();
    // The list holds a friend with a waiting gift at this point, so the reset has both a row and a
    // badge it could have reported.
    proxy->dispose();
    EXPECT_TRUE(proxy->list().empty());
    EXPECT_TRUE(takeEvents().empty());
}

// The steps share one model and build on each other: the list expected after a step is the
// starting point of the next, so a step can't be moved or removed without reworking those after
// it. Role 2 is both a friend and a search hit, role 9 a search hit alone.
TEST_F(Social, RelationAndGiftMessagesChangeTheFirstMatchOnly) {
    auto proxy = FriendProxy::instance();
    push(1800, friendList({relation(1, 1, 0), relation(2, 1, 0)}));
    auto search = std::make_shared<SCMD1804>();
    search->a_list = {hit(2), hit(9)};
    push(1804, search);
    takeEvents();
    struct Step {
        uint16_t id;
        std::shared_ptr<Socket::Message> message;
        Strings list;
        Strings events;
    };
    // 1805 appends without looking for duplicates, which gives role 1 two rows. After 1809 three
    // friend rows have a gift waiting, both copies of role 1 included, hence msgNum 3. 1803 then
    // takes out both rows of role 1, and its repeat finds nothing yet still raises delFriend.
    const std::vector<Step> steps = {
        {1805, relation(1, 1, 1), {"1/1/00", "2/1/00", "1/1/01"}, {"addFriend 1"}},
        {1809, [] {
             auto m = std::make_shared<SCMD1809>();
             // Emptied first so that the message carries exactly the three entries added below.
             m->a_list.clear();
             // Role 77 is in no list; its entry adds no row and doesn't count towards the badge.
             // Role 1 has two rows by now, and its first one goes from 00 to 01.
             for (auto [id, s] : {std::pair{1, 1}, {77, 1}, {2, 1}}) {
                 auto st = std::make_shared<SCMDFriendPowerStatusInfo>();
                 st->a_roleId = Socket::Int32(id);
                 st->b_getStatus = Socket::Int8(s);
                 m->a_list.push_back(st);
             }
             return m;
         }(),
         {"1/1/01", "2/1/01", "1/1/01"},
         {"NEW_TIP_STATUS_CHANGE {show:true,type:4}", "MAIN_TAB_MSG_CHANGE {key:400,msgNum:3,type:4}",
          "updateFriendList"}},
        {1807, idMessage<SCMD1807>(2), {"1/1/01", "2/1/11", "1/1/01"}, {"gaveTiLi {id:2}"}},
        {1807, idMessage<SCMD1807>(9), {"1/1/01", "2/1/11", "1/1/01"}, {"gaveTiLi {id:9}"}},
        {1802, idMessage<SCMD1802>(2), {"1/1/01", "2/2/11", "1/1/01"}, {"moveToBlack 2"}},
        {1806, [] {
             auto m = std::make_shared<SCMD1806>();
             // Role 50 is not in the list, so the rows stay as they are, but the event is still
             // raised. It carries the role id, not the count of 4.
             m->a_roleId = Socket::Int32(50);
             m->b_count = Socket::Int32(4);
             return m;
         }(),
         {"1/1/01", "2/2/11", "1/1/01"},
         {"updateJiaoHu 50"}},
        {1803, idMessage<SCMD1803>(1), {"2/2/11"}, {"delFriend 1"}},
        {1803, idMessage<SCMD1803>(1), {"2/2/11"}, {"delFriend 1"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.id);
        push(step.id, step.message);
        EXPECT_EQ(ids(proxy->list()), step.list);
        EXPECT_EQ(takeEvents(), step.events);
    }
    // Both hits started at 0 and were set by the two 1807 steps. For role 2 one message changed
    // the friend row and the search hit; for role 9 there was just the hit to change.
    EXPECT_EQ(proxy->getSearchInfo(2)->g_zengSong->value, 1);
    EXPECT_EQ(proxy->getSearchInfo(9)->g_zengSong->value, 1);
    // 1808 also clears the search hit's receive state.
    push(1808, idMessage<SCMD1808>(9));
    EXPECT_EQ(proxy->getSearchInfo(9)->h_lingQu->value, 0);
    // The single row left is "2/2/11", whose state 2 is the type asked for.
    EXPECT_EQ(proxy->getTypeList(2).size(), 1u);
    // An empty search result empties the hits.
    search->a_list.clear();
    push(1804, search);
    EXPECT_TRUE(proxy->getSearchList().empty());
}

TEST_F(Social, PlayerCardIsPassedOnUntouched) {
    std::shared_ptr<SCMDFriendInfo> seen;
    // The parameter here is a message object, which describe() would reduce to the bare event
    // name, so this test listens itself and keeps the object.
    mBus += GameDispatcher::addNotify("watchFriendInfo", runtime::Listener([&](::common::Events::ParamEvent* e) {
                                          seen = e->param.as<SCMDFriendInfo>();
                                      }));
    auto card = std::make_shared<SCMDFriendInfo>();
    card->a_roleId = Socket::Int32(7);
    card->l_name = "Ivo";
    push(1801, card);
    // Fatal, because the lines below dereference the pointer.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->l_name.value_or(""), "Ivo");
    EXPECT_EQ(seen->a_roleId->value, 7);
}

TEST_F(Social, HandlersListenOnceUntilRemovedAndEachModelIsOne) {
    auto ctrl = FriendControler::instance();
    // SetUp has already registered once. As 1805 appends without checking for duplicates, a second
    // active handler would show up as a second row for role 1.
    ctrl->onRegist();
    push(1805, relation(1, 1, 0));
    EXPECT_EQ(ids(FriendProxy::instance()->list()), (Strings{"1/1/00"}));
    ctrl->onRemove();
    session.peer().send(1805, relation(2, 1, 0));
    push(1803, idMessage<SCMD1803>(1));  // a frame after it, so the one before has been read
    // Neither message got through: role 2 was not added and role 1 was not deleted.
    EXPECT_EQ(ids(FriendProxy::instance()->list()), (Strings{"1/1/00"}));

    // Returns the text of the exception, or an empty string if nothing is thrown. The empty string
    // contains none of the expected texts, so a constructor that succeeds fails the check.
    const auto messageOf = [](auto make) {
        try {
            make();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // The instance must exist before a second construction is tried, otherwise there is nothing to
    // collide with. The same holds for MailManager below.
    FriendRequest::instance();
    EXPECT_NE(messageOf([] { FriendProxy(); }).find("single instance error ! FriendProxy"), std::string::npos);
    EXPECT_NE(messageOf([] { FriendRequest(); }).find("single instance error ! FriendRequest"), std::string::npos);
    EXPECT_NE(messageOf([] { FriendControler(); }).find("single instance error ! FriendControler"), std::string::npos);
    MailManager::getInstance();
    EXPECT_NE(messageOf([] { MailManager(); }).find("Duplicate MailManager"), std::string::npos);
}

TEST_F(Social, MailRequestsAndListsByType) {
    auto ctrl = MailSocketCtrl::getInstance();
    EXPECT_TRUE(ctrl->mailList().empty());
    EXPECT_TRUE(ctrl->newList().empty());
    // Before the first list arrives, -1 stands for no page and no type.
    EXPECT_EQ(ctrl->page(), -1);
    EXPECT_EQ(ctrl->generalType(), -1);
    EXPECT_EQ(ctrl->getMailPageByType(1), -1);
    EXPECT_TRUE(ctrl->getMailListByType(1).empty());

    ctrl->init();
    ctrl->requestMailist(0);
    ctrl->readMail(258);
    ctrl->deleteMail(7);
    // The leading 1407 with an empty body comes from init(). A list request is one byte for the
    // type followed by a two-byte page, so 0 0 1 is type 0, page 1.
    EXPECT_EQ(frames(), (Strings{"1407:", "1400:0 0 1", "1401:0 0 1 2", "1402:0 0 0 7"}));

    push(1400, mailbox(1, {mail(1, 1, 0)}));
    push(1400, mailbox(1, {mail(2, 1, 0), mail(2, 1, 0), mail(3, 1, 0)}));
    push(1400, mailbox(2, {mail(4, 2, 1)}));
    // The last list received sets the current type and list, while lists of other types stay
    // available by type. Within type 1 the second message replaced the first, so mail 1 is gone,
    // and the duplicate of mail 2 is kept.
    EXPECT_EQ(ctrl->generalType(), 2);
    EXPECT_EQ(mailIds(ctrl->mailList()), (Strings{"4/1"}));
    EXPECT_EQ(mailIds(ctrl->getMailListByType(1)), (Strings{"2/0", "2/0", "3/0"}));
    // Takes the type from the last list received, hence the 2 in the frame.
    ctrl->requestCurrentList();
    EXPECT_EQ(frames(), (Strings{"1400:2 0 1"}));

    // Makes type 1 the current list again, with mails 2, 2 and 3, so that the reading and deleting
    // below act on duplicates.
    push(1400, mailbox(1, ctrl->getMailListByType(1)));
    // Reading marks every copy; a confirmed deletion removes the first, also from the type's history.
    auto newMail = std::make_shared<SCMD1406>();
    newMail->mailList.clear();
    for (int32_t id : {2, 2, 3}) {
        auto header = std::make_shared<SCMD1406NewMail>();
        header->a_id = Socket::Int32(id);
        header->b_fromName = "GM";
        header->c_type = Socket::Int8(1);
        header->cz_type = Socket::Int8(0);
        header->d_title = "T";
        newMail->mailList.push_back(header);
    }
    push(1406, newMail);
    ctrl->readMail(2);
    EXPECT_EQ(mailIds(ctrl->mailList()), (Strings{"2/1", "2/1", "3/0"}));
    EXPECT_EQ(ctrl->newList().size(), 2u);
    auto deleted = std::make_shared<SCMD1402>();
    deleted->a_deleteId = 2;
    push(1402, deleted);
    EXPECT_EQ(mailIds(ctrl->getMailListByType(1)), (Strings{"2/1", "3/0"}));
    // No mail has id 99, so the confirmation leaves the list alone.
    deleted->a_deleteId = 99;
    push(1402, deleted);
    EXPECT_EQ(mailIds(ctrl->mailList()), (Strings{"2/1", "3/0"}));
    // The display records follow every change.
    const auto& shown = MailManager::getInstance()->titleInfoList();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->mailId, 2);
    EXPECT_EQ(shown[0]->readStatus, 1);
    EXPECT_EQ(shown[1]->mailTitle, "T3");
    EXPECT_EQ(shown[1]->mailContent, "C3");
}

// The badge shows for counts above zero. The count is stored as received, even -2, and the event
// is raised for every message, also when the answer stays the same, as from 3 to 1.
TEST_F(Social, UnreadCountSetsTheHomeBadge) {
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {3, "true"}, {1, "true"}, {0, "false"}, {-2, "false"}};
    for (const auto& [count, show] : cases) {
        auto msg = std::make_shared<SCMD1407>();
        msg->a_unReadNum = Socket::Int16(count);
        push(1407, msg);
        EXPECT_EQ(Config::AccountInfo::unReadMail, count);
        EXPECT_EQ(takeEvents(), (Strings{"MAINPAGE_NEW_TIP_STATUS_CHANGE {show:" + show + ",type:mail}"}));
    }
}

TEST_F(Social, MailDatesFollowTheLocalTimeZone) {
    const char* before = std::getenv("TZ");
    // Copied into a string because the pointer from getenv may become invalid once setenv changes
    // the variable.
    const std::string saved = before ? before : "";
    struct Case {
        const char* zone;
        int64_t seconds;
        const char* text;
    };
    // In a TZ value the sign is reversed: XXX-8 is eight hours ahead of UTC, XXX+5 five behind.
    // 1394038800 is 17:00 UTC on 5 March 2014, so at +8 it is already 01:00 on the 6th. Month and
    // day are not padded with zeros.
    for (const Case& c : {Case{"UTC0", 0, "1970-1-1"}, Case{"XXX-8", 0, "1970-1-1"}, Case{"XXX+5", 0, "1969-12-31"},
                          Case{"UTC0", 1394000000, "2014-3-5"}, Case{"XXX-8", 1394038800, "2014-3-6"}}) {
        setenv("TZ", c.zone, 1);
        // Makes the C library read the changed TZ.
        tzset();
        EXPECT_EQ(MailTitleInfo::dateText(c.seconds), c.text) << c.zone << " " << c.seconds;
    }
    // The zone applies to the whole process, so later tests would inherit it. A variable that was
    // not set is removed again, since an empty TZ is not the same as none.
    if (before) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
}

TEST_F(Social, InjectorReachesTheListHandlerAndRefusesBadBodies) {
    auto ctrl = MailSocketCtrl::getInstance();
    auto unit = TestUnit::getInstance();
    std::vector<uint8_t> body;
    // The encoded bytes are the body alone; the message id goes to sendMessage as a separate
    // argument.
    Socket::MessageCodec::encodeMessage(*mailbox(2, {mail(5, 2, 0, 60)}), body);
    ASSERT_TRUE(unit->sendMessage(body, 1400));
    EXPECT_EQ(mailIds(ctrl->mailList()), (Strings{"5/0"}));
    EXPECT_EQ(ctrl->generalType(), 2);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t id;
        bool accepted;
        int32_t typeAfter;
    };
    // The accepted body has to come last, because it changes the type from 2 to 0 and the refused
    // ones are recognised by the type still being 2. The body cut inside a string announces one
    // mail with id 9 and a name of 40 bytes, then supplies a single byte.
    const std::vector<Case> cases = {
        // page 1, type 1, then 32767 mails promised in two bytes
        {"huge count", {0, 1, 1, 0x7F, 0xFF}, 1400, false, 2},
        {"ends inside a string", {0, 1, 1, 0, 1, 0, 0, 0, 9, 0, 40, 65}, 1400, false, 2},
        {"no class", {0}, 1401, false, 2},
        // the type and the list stay as the constructor made them
        {"ends between fields", {0, 3}, 1400, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(unit->sendMessage(c.bytes, c.id), c.accepted);
        EXPECT_EQ(ctrl->generalType(), c.typeAfter);
    }
    // The page comes from the accepted body {0, 3}, which ends right after that field.
    EXPECT_EQ(ctrl->page(), 3);

    // Field list in wire order with declared types.
    const auto fields = TestUnit::getDescribeArr(SCMD1400());
    EXPECT_EQ(fields, (std::vector<TestUnit::FieldDescribe>{
                          {"a_cPage", "common.BaseData::Int16"}, {"b_type", "common.BaseData::Int8"}, {"c_mails", "Array"}}));
}

// A 2801 body is a two-byte type and a four-byte value: "PD 1234" is type 14 and 4*256+210.
// Leading zeros are read as decimal, so 0042 is 42, and "12ab" gives 0, not 12. An unknown prefix
// or key sends nothing.
TEST_F(Social, DeveloperLabelsSendTheirCommand) {
    // Prefix texts are "PA" (614) .. "PT" (633).
    using Kind = Module::gm::GmController::Command::Kind;
    struct Case {
        std::string label;
        Strings sent;
        Strings events;
    };
    const std::vector<Case> cases = {
        {"PA-0100", {"2801:0 9 0 0 0 100"}, {}},
        {"PA+0100", {"2801:0 1 0 0 0 100"}, {}},
        {"PA+12ab", {"2801:0 1 0 0 0 0"}, {}},
        {"PB+7", {"2801:0 2 0 0 0 7"}, {}},
        {"PC 0042", {"2801:0 11 0 0 0 42"}, {}},
        {"PD 1234", {"2801:0 14 0 0 4 210"}, {}},
        {"PE 9", {"2801:0 4 0 0 0 9"}, {}},
        {"PF k2", {"2801:0 5 0 0 0 2"}, {}},
        {"PF k5", {"2801:0 5 0 0 0 5"}, {}},
        {"PF zz", {}, {}},
        {"PL m2", {"2801:0 6 0 0 0 2"}, {}},
        {"PO", {"2801:0 7 0 0 0 1"}, {}},
        {"PP", {"2801:0 8 0 0 0 1"}, {}},
        {"PQc2", {"2801:0 13 0 0 0 1"}, {}},
        {"PQx", {}, {}},
        {"PT", {}, {"evt_show_ui_33"}},
        {"ZZ+0100", {}, {}},
        {"P", {}, {}},
    };
    auto gm = Module::gm::GmController::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        gm->runLabel(c.label);
        // Both checks also drain their lists, so the next label starts with nothing left over.
        EXPECT_EQ(frames(), c.sent);
        EXPECT_EQ(takeEvents(), c.events);
    }
    // commandOf parses a label without running it; an unknown prefix yields Kind::None.
    EXPECT_EQ(Module::gm::GmController::commandOf("ZZ").kind, Kind::None);
}

#ifdef VELMORA_SAMPLE_BUNDLE
// Every button of the developer panel, labelled by the sample table, sends the command its label names.
TEST(GmSampleLabels, EachLabelParsesToItsCommand) {
    using Command = Module::gm::GmController::Command;
    // Has to live until the end of the test, since both the label lookups and the prefixes
    // commandOf compares with come from this table. No session is needed, because nothing is sent.
    testsupport::ScopedTexts texts(testsupport::ScopedTexts::ofBundle(VELMORA_SAMPLE_BUNDLE));
    struct Case {
        int32_t label, type, value;
    };
    // The label ids run from 635 to 675 without a gap. Type and value are what the parsed command
    // must hold, so rewording a label in the sample table can break its row.
    const Case cases[] = {
        {635, 1, 1000}, {636, 9, 1000},  {637, 1, 9999}, {638, 2, 100},  {639, 10, 100}, {640, 2, 1000},
        {641, 3, 50},   {642, 11, 50},   {643, 3, 120},  {644, 14, 500}, {645, 14, 5000}, {646, 4, 1},
        {647, 4, 5},    {648, 4, 9},     {649, 5, 1},    {650, 5, 2},    {651, 5, 3},    {652, 5, 4},
        {653, 5, 5},    {654, 6, 1},     {655, 6, 2},    {656, 7, 1},    {657, 8, 1},    {658, 12, 1},
        {659, 13, 1},   {660, 1, 100},   {661, 2, 10},   {662, 3, 10},   {663, 14, 50},  {664, 9, 100},
        {665, 10, 10},  {666, 11, 10},   {667, 4, 3},    {668, 4, 7},    {669, 1, 5000}, {670, 2, 5000},
        {671, 8, 1},    {672, 3, 999},   {673, 1, 100},  {674, 2, 100},  {675, 14, 9999},
    };
    for (const Case& c : cases) {
        const std::string label = Config::LanguageConfig::Get(c.label);
        EXPECT_EQ(Module::gm::GmController::commandOf(label), (Command{Command::Kind::Send, c.type, c.value}))
            << c.label << " " << label;
    }
    // The compose caption doubles as the prefix that opens the welfare window.
    EXPECT_EQ(Module::gm::GmController::commandOf(Config::LanguageConfig::Get(633)).kind, Command::Kind::OpenWelfare);
}
#endif

}  // namespace
