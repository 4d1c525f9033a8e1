// The invitation requests and the controller against the loopback peer: the
// four requests byte for byte, the one request object, the data answer with
// its event and red dots, the invitations by channel, the share results that
// count, the gift-pack cache, and the bundle icon copied into the local store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemControllerGiftBagAsks.h"
#include "features/welfare/Module/InviteSystem/Controller/InviteController.h"
#include "features/welfare/Module/InviteSystem/Model/InviteModel.h"
#include "features/welfare/Module/InviteSystem/message/InviteMessage.h"
#include "features/welfare/Module/InviteSystem/request/InviteRequest.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "net/Socket/itemCmd/SCMD1298.h"
#include "net/Socket/loginCmd/SCMD107.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Error.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/GlobalEventConst.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/welfare/support/InviteEnv.h"
#include "tests/support/LogLines.h"

// Each test calls the request object or plays a server record through the fixture, then compares
// what came out: frames at the peer, tips, events, log lines, the cached model or a file on disk.
// Reading the frames, tips or events also takes them away, so a test drains earlier ones before it
// acts and each round of a loop sees its own output alone. The platform channel and the two folder
// settings are static and shared with the code under test, so the fixture puts them back after
// each test. The gift-pack test must install the feature module before the item controller gets a
// server record.
VELMORA_FEATURE_MODULE_DECLARATION(welfare)

using namespace welfaretest;
using Module::InviteSystem::Controller::InviteController;
using Module::InviteSystem::Model::InviteModel;
using Module::InviteSystem::request::InviteRequest;
using Bytes = std::vector<uint8_t>;

namespace {

class InviteRequests : public InviteEnv {
protected:
    // These static settings outlive a test object, and tests here change the channel and the home
    // folder, so a value left behind would steer the next test.
    void TearDown() override {
        GameBase::platform::PlatformSDK::PLATFORM_NAME = 7;
        Config::ConfigManager::APP_INSTAL_DIR = "app:/";
        Config::ConfigManager::RUN_TIME_HOME_DIR.clear();
        InviteEnv::TearDown();
    }
    InviteRequest& requests() { return *InviteRequest::getInstance(); }
};

// Matches a part of a line, not a whole one, so the search for channel 7 would also accept a line
// that holds 17. Clear the lines before each round so that an earlier channel cannot answer for a
// later one.
bool contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

// Every frame starts with two bytes of length and two of id, high byte first, and the length
// counts the id and the body. The code request shows it: 2 for the id, 2 for the text's length and
// 6 characters make 0x000A.
TEST_F(InviteRequests, RequestsByteForByte) {
    requests().getInviteDataReq();
    requests().sendInviteCodeReq(" ab\"1 ");  // as typed: the server decides
    requests().sendInviteCodeReq(std::string(InviteRequest::MAX_CODE_BYTES + 1, 'x'));  // more than a frame carries
    // Sits exactly on the limit, one byte below the code before it, so the pair pins the boundary
    // from both sides.
    requests().sendInviteCodeReq(std::string(InviteRequest::MAX_CODE_BYTES, 'x'));
    // Kind and order travel as one byte each and the user as four, so a claim's length is 2 + 1 +
    // 4 + 1 = 8. User 123 becomes 0x7B in the last of its four bytes.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> claims = {
        {11, 123, 0}, {12, OWN_ID, 23}, {21, OWN_ID, 0}, {22, OWN_ID, 0}};
    for (const auto& [kind, user, order] : claims) requests().lingQuReq(kind, user, order);
    requests().send4205(2);
    InviteController::GetInstance()->onFBShareHandle();
    // The longest code a frame carries: length 0xFFFF, id 108, the text's length and bytes.
    Bytes longest = {0xFF, 0xFF, 0x00, 0x6C, 0xFF, 0xFB};
    // Only the six leading bytes are written out. The limit follows from the 16-bit frame length:
    // 0xFFFF less 2 for the id and 2 for the text's length leaves 0xFFFB, or 65531 bytes.
    longest.resize(longest.size() + InviteRequest::MAX_CODE_BYTES, 'x');
    // The whole list is compared, so the order counts, and a frame for the code that is one byte
    // too long would show up as an extra entry.
    EXPECT_EQ(sent(), (std::vector<Bytes>{
                          {0x00, 0x02, 0x00, 0x6B},                                            // 107, empty
                          {0x00, 0x0A, 0x00, 0x6C, 0x00, 0x06, ' ', 'a', 'b', '"', '1', ' '},  // 108
                          longest,
                          {0x00, 0x08, 0x00, 0x6D, 11, 0x00, 0x00, 0x00, 0x7B, 0},             // 109
                          {0x00, 0x08, 0x00, 0x6D, 12, 0x00, 0x00, 0x00, 0x07, 23},
                          {0x00, 0x08, 0x00, 0x6D, 21, 0x00, 0x00, 0x00, 0x07, 0},
                          {0x00, 0x08, 0x00, 0x6D, 22, 0x00, 0x00, 0x00, 0x07, 0},
                          {0x00, 0x03, 0x10, 0x6D, 0x02},  // 4205, chat app
                          {0x00, 0x03, 0x10, 0x6D, 0x03},  // 4205, social network
                      }));
}

// Both accessors hand out the same object, and the constructor throws once that object exists. The
// last check matters as much as the throw: the failed construction must not replace or drop the
// registered instance.
TEST_F(InviteRequests, OneRequestObject) {
    auto first = InviteRequest::getInstance();
    EXPECT_EQ(first, InviteRequest::instance());
    try {
        InviteRequest second;
        FAIL() << "a second request object was made";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.message(), std::string("single instance error ! InviteRequest"));
    }
    EXPECT_EQ(InviteRequest::getInstance(), first);
}

TEST_F(InviteRequests, DataAnswerIsStoredAnnouncedAndCounted) {
    int updates = 0;
    runtime::Subscription sub = common::Events::GameDispatcher::addNotify(
        Module::InviteSystem::message::InviteMessage::inviteDataUpdate, runtime::Listener([&] { ++updates; }));
    InviteData data;
    // State 2 marks a tier as claimable. Only the first tier has it, so it adds one to the count
    // of key 66, while the 1 and the zeros add nothing.
    data.tiers = {2, 1, 0, 0};
    data.awards = {{123, "Ann", 50}, {124, "Bo", 20}};
    // This and the next field are the two awards of the player who was invited, and together they
    // make the 2 expected on key 67.
    data.recharge = 2;
    data.code = 2;
    // Drops the events raised so far, so that the counts read further down can only come from this
    // answer.
    takeEvents();
    serverSends(107, record(data));
    auto stored = InviteModel::GetInstance()->awardData;
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->a_InviteCode.value_or(""), "VEL-42");
    EXPECT_EQ(InviteModel::GetInstance()->getAwardList().size(), 2u);
    EXPECT_EQ(updates, 1);
    std::string tabs;
    for (const auto& e : takeEvents())
        if (e.find("key:66") != std::string::npos || e.find("key:67") != std::string::npos) tabs += e + ";";
    // Two rewards and a claimable first tier on 66; both awards of the invited player on 67.
    EXPECT_NE(tabs.find("key:66,msgNum:3"), std::string::npos) << tabs;
    EXPECT_NE(tabs.find("key:67,msgNum:2"), std::string::npos) << tabs;
    // Storing the answer asks the server for nothing more.
    EXPECT_TRUE(sent().empty());
}

TEST_F(InviteRequests, InvitationsByChannel) {
    std::vector<std::string> lines;
    testsupport::logLinesTo(lines);
    // Channel, tip on show, whether the channel's own share was logged.
    const std::vector<std::tuple<int32_t, std::string, bool>> cases = {
        {14, "", false}, {17, "", true}, {7, "WarnTip " + text(508), false}};
    for (const auto& [channel, tip, facebook] : cases) {
        lines.clear();
        // The channel is read at the time of the call, so one request object serves all three
        // cases: 14 gives neither tip nor share, 17 starts its own share, and 7 falls to the
        // warning.
        GameBase::platform::PlatformSDK::PLATFORM_NAME = channel;
        requests().webInvite();
        EXPECT_EQ(takeTip(), tip) << channel;
        EXPECT_TRUE(contains(lines, std::to_string(channel))) << channel;
        EXPECT_EQ(contains(lines, "facebook->share_begin"), facebook) << channel;
    }
    requests().duanXinInvite();
    EXPECT_EQ(takeTip(), "WarnTip " + text(509));
    requests().chongZhiReq();
    EXPECT_TRUE(sent().empty());
}

TEST_F(InviteRequests, OnlyTheChannelsShareResultReportsAShare) {
    // Level 0 as a number or as text is a success; anything else, or no level, is not.
    const std::vector<std::tuple<runtime::Value, bool>> cases = {{runtime::Value(0), true},
                                                                 {runtime::Value("0"), true},
                                                                 {runtime::Value(1), false},
                                                                 {runtime::Value("x"), false},
                                                                 {runtime::Value::null(), false}};
    for (const auto& [level, success] : cases) {
        // The code field stays 0 in every case, also in those that must fail, so only the level
        // can decide the outcome.
        requests().WXCallBack(runtime::Value::object({{"type", "wx"}, {"code", 0}, {"level", level}}));
        const std::vector<Bytes> report = {{0x00, 0x03, 0x10, 0x6D, 0x02}};
        EXPECT_EQ(sent(), success ? report : std::vector<Bytes>{}) << level.toString();
        EXPECT_EQ(takeTip(), success ? "WarnTip " + text(1270) : "") << level.toString();
    }
    // Anyone on the bus raising the names of the share results claims nothing.
    for (const char* name : {InviteRequest::WX_SHARE_RESULT, common::Events::GlobalEventConst::FACEBOOK_SHARE_SUCC})
        common::Events::GameDispatcher::sendNotify(name, runtime::Value::object({{"level", 0}}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(InviteRequests, GiftPacksOfType4FillTheCache) {
    // The feature's module answers the item controller's gift-bag question.
    velmora::features::install_welfare();
    Module::Item::Main::ItemController::getInstance();
    // Two answers for the same pack id differ only in the item count, 2 and then 5. The second
    // must overwrite the entry, which is why the list below still has one pack.
    serverSends(1298, pack(7002, {{1, GEM, 2}}));
    serverSends(1298, pack(7002, {{1, GEM, 5}}));
    auto cached = InviteController::GetInstance()->libao(7002);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->a_list.front()->c_num, 5);  // the later answer replaced the first
    EXPECT_EQ(InviteController::GetInstance()->libaoList().size(), 1u);
    // Other types are not the invitations'.
    EXPECT_FALSE(
        common::Seams::Seam<Module::Item::Main::ItemControllerGiftBagAsks>::ask().giftBagContents(2, pack(7003, {})));
    EXPECT_EQ(InviteController::GetInstance()->libao(7003), nullptr);
}

TEST_F(InviteRequests, IconIsCopiedOnceInsideTheLocalStore) {
    // Taken before the home folder is cleared, because the folder is put back from this copy and
    // the target path is built on it.
    const std::string store = Config::ConfigManager::localStoreFolder();
    bundle.write(InviteRequest::ICON_FILE, "first");
    Config::ConfigManager::RUN_TIME_HOME_DIR.clear();
    EXPECT_FALSE(requests().copyPic2PkgAssets());  // no local store: nothing written anywhere
    Config::ConfigManager::RUN_TIME_HOME_DIR = store;
    EXPECT_TRUE(requests().copyPic2PkgAssets());
    const std::string target = store + "Assets/PkgAssets/" + InviteRequest::ICON_FILE;
    EXPECT_EQ(fileText(target), "first");
    // Changing the source makes the two copies distinguishable: a second copy would leave "second"
    // in the target.
    bundle.write(InviteRequest::ICON_FILE, "second");
    EXPECT_FALSE(requests().copyPic2PkgAssets());
    EXPECT_EQ(fileText(target), "first");  // never overwritten
    // A home folder that climbs out of the store with a parent step is refused, and the refusal
    // comes before any folder is created there.
    Config::ConfigManager::RUN_TIME_HOME_DIR = store + "../";
    EXPECT_FALSE(requests().copyPic2PkgAssets());
    EXPECT_FALSE(runtime::File(store + "../Assets/PkgAssets").exists());

    // Quotation marks are dropped wherever they stand, here in the middle and at the end, and the
    // rest of the text is kept.
    EXPECT_EQ(InviteRequest::subStr(R"(say "hi")"), "say hi");
    EXPECT_EQ(InviteRequest::subStr("plain"), "plain");
}
