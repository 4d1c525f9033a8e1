// What the welfare module answers the earlier libraries: the home page's box
// button, first-charge offers and activity icons, the content tabs' activity
// tests, the VIP packs' price factor, the daily award's recount, and the
// re-login that leaves the welfare requests to the first-data routine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/welfare/Module/Welfare/controller/WelfareController.h"
#include "features/welfare/Module/Welfare/controller/WelfareRequest.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "features/welfare/Module/welfareBox/WelfareBoxManager.h"
#include "login/GameBase/Login/controller/LoginWelfareAsks.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtrAsks.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDicActivityAsks.h"
#include "mainscreen/GameBase/vip/view/VipWelfareAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Module/mainpage/controller/MainpageWelfareAsks.h"
#include "net/Socket/CustomSocket.h"
#include "net/Socket/welfareCmd/SCMD4100Info.h"
#include "net/Socket/welfareCmd/SCMD4210.h"
#include "net/Socket/welfareCmd/SCMD4210Info.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "tests/features/welfare/support/WelfareEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"

// Puts the login, home page, VIP and daily award questions to the welfare module and checks its
// answers. The fixture installs the module, so questions go through a seam or MainpageMrg and not
// straight into a welfare page. Tests change the manager singletons first and ask afterwards.
// Server time is set in milliseconds, while the start and end times of activities are in seconds.
VELMORA_FEATURE_MODULE_DECLARATION(welfare)

using namespace welfaretest;
using common::Seams::Seam;
using Module::mainpage::controller::MainpageMrg;
using Module::mainpage::controller::MainpageQuery;
using Module::Welfare::module::WelfareManager;

namespace {

class WelfareHooks : public WelfareEnv {
protected:
    // The module is installed last, over the finished environment and system values, so its
    // answers are in place before a test asks anything.
    void SetUp() override {
        WelfareEnv::SetUp();
        systemValues();
        velmora::features::install_welfare();
    }
    WelfareManager& model() { return *WelfareManager::getInstance(); }
};

}  // namespace

TEST_F(WelfareHooks, HomePageCountsAndIcons) {
    serverTimeAt(1'500'000);
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::WelfareBoxAwards), 0);
    auto box = std::make_shared<Socket::welfareCmd::SCMD4100Info>();
    box->a_id = 4;
    Module::welfareBox::WelfareBoxManager::getInstance()->setAward({box});
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::WelfareBoxAwards), 1);

    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::FirstCharge), 0);
    model()._is_first_charge = true;
    EXPECT_EQ(MainpageMrg::ask(MainpageQuery::FirstCharge), 1);

    struct Case {
        uint32_t end;
        double running;
    };
    // At 1,500,000 ms the server stands at second 1500: an end of 1000 has passed, 2000 has not,
    // and 0 means no end. The passes reuse one activity id, so the second answer is 1 only if the
    // new announcement replaces the ended one.
    for (const Case& c : {Case{1000, 0}, Case{0, 1}, Case{2000, 1}}) {  // ended, open-ended, not ended
        model().addHDNotice(DOUBLE_CHARGE, c.end, 0, true, true);
        EXPECT_EQ(MainpageMrg::ask(MainpageQuery::DoubleChargeRunning), c.running) << c.end;
    }

    // The end is passed before the start: this activity runs from 1000 to 2000 and so covers
    // second 1500. The double-charge one is still announced from the loop, so a single icon also
    // shows that it gets none.
    model().addHDNotice(WITH_ICON, 2000, 1000, true, true);
    auto icons = Seam<Module::mainpage::controller::MainpageWelfareAsks>::ask().mainpageHDs();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(std::make_tuple(icons[0].sub_icon, icons[0].title, icons[0].describe),
              std::make_tuple(std::string("3"), std::string("Double"), std::string("Twice the diamonds")));
}

TEST_F(WelfareHooks, ActivityTabsAndThePriceFactor) {
    serverTimeAt(1'500'000);
    auto& tabs = Seam<GameBase::Main::view::map::ContentPopDicActivityAsks>::ask();
    model().addHDNotice(LUCKY_DRAW, 2000, 1600, true, true);  // announced, not started
    model().addHDNotice(STAMINA, 0, 0, true, true);           // open-ended
    struct Case {
        int32_t id;
        bool begun, open;
    };
    // Second 1500 is before the draw's start at 1600, so the draw is open but not begun. An
    // activity without start and end is neither, the same answer as for JL_AWARDS, which is not
    // announced here.
    for (const Case& c : {Case{LUCKY_DRAW, false, true}, Case{STAMINA, false, false}, Case{JL_AWARDS, false, false}}) {
        EXPECT_EQ(tabs.activityIsBegin(c.id), c.begun) << c.id;
        EXPECT_EQ(tabs.isActivityOpenById(c.id), c.open) << c.id;
    }
    serverTimeAt(1'700'000);
    EXPECT_TRUE(tabs.activityIsBegin(LUCKY_DRAW));

    auto& vip = Seam<GameBase::vip::view::VipWelfareAsks>::ask();
    EXPECT_DOUBLE_EQ(vip.discount(), 1.0);
    Socket::welfareCmd::SCMD4210 values;
    auto info = std::make_shared<Socket::welfareCmd::SCMD4210Info>();
    info->a_type = Socket::Int8(1);
    info->b_value = Socket::Int16(80);
    values.a_list = {info};
    // The factor stays 1.0 until a value list arrives. Type 1 holds a percentage, so 80 becomes
    // 0.8.
    model().updateHdValue(values);
    EXPECT_DOUBLE_EQ(vip.discount(), 0.8);
}

TEST_F(WelfareHooks, DailyAwardHasTheRedDotsCounted) {
    // Events left from the setup are drained first, so the last one read below comes from
    // refreshHDTips().
    takeEvents();
    Seam<GameBase::LoginAward::control::DailyAwardCtrAsks>::ask().refreshHDTips();
    auto events = takeEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "NEW_TIP_STATUS_CHANGE {show:0,type:6}");
}

TEST_F(WelfareHooks, AReLoginBeforeTheLoginsEndLeavesTheRequestsToTheFirstData) {
    testsupport::ServerSession session;
    ASSERT_TRUE(session.connect());
    auto& login = Seam<GameBase::Login::controller::LoginWelfareAsks>::ask();
    login.boxInfo();
    login.welfareInit();
    login.inviteData();
    const uint16_t marker = 106;
    // Messages on one connection arrive in the order they were sent. Anything the three asks had
    // sent would therefore stand before the marker in the received list.
    session.socket().sendMessage(marker);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return !session.peer().received().empty(); }));
    EXPECT_EQ(session.peer().receivedIds(), (std::vector<uint16_t>{marker}));
    Module::Welfare::controller::WelfareRequest::resetInstance();
}
