// The fairy draw page over the sample folder's layout: the playback of a reply
// longer than the strip, one result per 100 ms, with the busy buttons and the
// marker kept back until the end; the cap, gold and diamond refusals; the two
// modes' costs; the preview from a result cell and the strip kept across it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/fairy/Module/Fairy/controller/FairyCtrl.h"
#include "features/fairy/Module/Fairy/manager/FairyMgr.h"
#include "features/fairy/Module/Fairy/view/FairyCfgItem.h"
#include "features/fairy/Module/Fairy/view/getFairy/FairyGetView.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "features/item/Module/Item/Record/ItemCfg.h"
#include "features/welfare/Module/Welfare/module/WelfareManager.h"
#include "net/Socket/fairyCmd/SCMD4500.h"
#include "net/Socket/fairyCmd/SCMD4501.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/fairy/support/FairyEnv.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace fairytest {
namespace {

using Module::Fairy::controller::FairyCtrl;
using Module::Fairy::manager::FairyMgr;
using Module::Fairy::view::getFairy::FairyGetView;

// Runs the draw page as a player would see it, with a session clock that the tests move by hand.
// Opening goes through the window event and the controller; server answers go into FairyMgr, from
// whose list the page takes its results one at a time; button calls end in a sent frame, a tip or
// an alert. Wallet, bag, tip and alerts are shared state outside the page, so the tests set or
// clear them around their checks. The configuration and layout have to be written before the page
// is opened. This cap goes into that configuration, and the refusal cases are counted from it.
constexpr int32_t CAP = 6;

// Adds the cap, wallet, layout and texts that the page needs to the base fixture, and offers
// readers that turn cells, tip and buttons into plain values to compare.
class FairyDrawPageTest : public FairyEnv {
protected:
    World world() const override {
        World w = FairyEnv::world();
        // Each text is its own id with a "t" in front, so a tip such as "WarnTip t763" tells which
        // entry was used.
        for (int32_t id : {244, 763, 1202, 1203, 1524, 1527, 1528, 1529, 1530})
            w.texts.emplace_back(id, "t" + std::to_string(id));
        return w;
    }
    void SetUp() override {
        FairyEnv::SetUp();
        if (!ready()) return;
        // Written before the manager is reset below, so that the next instance cannot load a table
        // without the cap. Here the row's value is 6.
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                     "<sys><item id=\"117\" value=\"" + std::to_string(CAP) + "\"/></sys>");
        GameBase::GameMain::Model::EntryMgr::resetInstance();  // read with the cap from here on
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "welfare_gg.xml",
                     R"(<root><item id="59" title="Double fairies"/></root>)");
        // The real sample layout is read from the source tree, so renaming or moving that file
        // breaks these tests.
        bundle.write(Config::ConfigManager::UI_FILE_PATH + FairyGetView::LAYOUT,
                     uiFile(fileText(testsupport::sourceDir() + "/features/fairy/sample/ui/fairy/fairy_get.xml")));
        // Enough for the rows used here: 150 or 300 gold, 40 diamonds. Tests of a short wallet
        // lower the amounts themselves.
        Config::AccountInfo::money = 1000;
        Config::AccountInfo::diamond = 100;
        connect();
        listen("evt_show_content_56");
        listen("evt_show_content_49");
    }
    void TearDown() override {
        // The wallet is static and outlives the fixture, so it would carry over into the next test
        // in the same process.
        Config::AccountInfo::money = 0;
        Config::AccountInfo::diamond = 0;
        FairyEnv::TearDown();
    }
    // Returns a page whose skin and cells are loaded and which has been activated. The reference
    // relies on the controller keeping the page, since the local handle ends with this call.
    FairyGetView& open() {
        raise("evt_show_ui_107");
        auto page = FairyCtrl::getInstance()->getView();
        // EXPECT is used because a fatal assertion cannot appear in a function that returns a
        // value.
        EXPECT_TRUE(page);
        // Skins may arrive on later turns of the loop, for the page and for its cells separately,
        // so the wait covers the page first and then cells 1 to CELLS.
        EXPECT_TRUE(testsupport::runLoopUntil([&] {
            if (!page->skin()) return false;
            for (int32_t k = 1; k <= FairyGetView::CELLS; ++k)
                if (!page->cell(k) || !page->cell(k)->skin()) return false;
            return true;
        }));
        page->onActive();
        // Reading the frames also empties the record, so later checks see just what the test
        // itself sent.
        frames();  // the position query of the activation
        return *page;
    }
    void answer4500(int32_t pos) {
        auto msg = std::make_shared<Socket::fairyCmd::SCMD4500>();
        msg->a_pos = Socket::Int8(pos);
        ASSERT_TRUE(session.serverSends(4500, msg));
    }
    void answer4501(const std::vector<std::pair<int32_t, int32_t>>& draws) {
        auto msg = std::make_shared<Socket::fairyCmd::SCMD4501>();
        // Without this the template record in a new message would be played as an extra result.
        msg->a_list.clear();
        for (auto [cfg, pos] : draws) {
            auto info = std::make_shared<Socket::fairyCmd::SCMD4501Info>();
            info->a_cfg = Socket::Int16(cfg);
            info->b_pos = Socket::Int8(pos);
            msg->a_list.push_back(info);
        }
        ASSERT_TRUE(session.serverSends(4501, msg));
    }
    // One step of the playback's clock.
    void step() {
        // The clock moves by exactly one step and the loop then runs what has fallen due, so no
        // real waiting is involved.
        session.clock().advance(FairyGetView::STEP_MS);
        runtime::EventLoop::instance().runPending();
    }
    // Reads what the cells display, with 0 for an empty one. This can differ from page.shown(),
    // the page's own list of results. Cells count from 1, so index 0 is cell 1.
    static std::vector<int32_t> strip(const FairyGetView& page) {
        std::vector<int32_t> ids;
        for (int32_t k = 1; k <= FairyGetView::CELLS; ++k)
            ids.push_back(page.cell(k)->vo() ? page.cell(k)->vo()->id : 0);
        return ids;
    }
    // Gives cell numbers counted from 1, not indexes into the strip.
    static std::vector<int32_t> highlighted(const FairyGetView& page) {
        std::vector<int32_t> on;
        for (int32_t k = 1; k <= FairyGetView::CELLS; ++k)
            if (page.cell(k)->_IsBlick) on.push_back(k);
        return on;
    }
    // Kind and content joined by a space, or an empty string when no tip is up. A tip stays until
    // replaced or hidden, so call hideTip before an action that should be judged by its own tip.
    static std::string tip() {
        const auto& shown = ::common::uiComponents::manager::TipsManager::showing();
        return shown.kind.empty() ? "" : shown.kind + " " + shown.content.toString();
    }
    static void hideTip() { ::common::uiComponents::manager::TipsManager::hide(); }
    // Busy means both buttons are untouchable; with just one disabled it returns false. The colour
    // check inside makes every call also verify that the two signs agree.
    static bool busy(const FairyGetView& page) {
        const bool off = !page.oneButton()->touchable() && !page.twelveButton()->touchable();
        const bool grey = page.oneButton()->fontColor() == FairyGetView::BUSY_COLOR &&
                          page.twelveButton()->fontColor() == FairyGetView::BUSY_COLOR;
        EXPECT_EQ(off, grey) << "touchable and colour go together";
        return off;
    }
};

TEST_F(FairyDrawPageTest, ALongReplyPlaysOneResultEachStepIntoTheNewestTwelve) {
    auto& page = open();
    answer4500(2);
    ASSERT_TRUE(page.marker());
    // The marker stands at 30 plus 117 for each position after the first, so position 2 gives 147.
    EXPECT_DOUBLE_EQ(page.marker()->x(), 30 + 117);
    EXPECT_DOUBLE_EQ(page.marker()->y(), 273);

    // Fourteen results landing on positions 1, 2, 3, ... with the two last kinds the ones that stay.
    std::vector<std::pair<int32_t, int32_t>> draws;
    const int32_t kinds[] = {SPRITE, WISP, GLOW, SHADE};
    // Kinds repeat every four results and positions every five, so kind and position drift apart:
    // the sixth result is WISP at position 1, the seventh GLOW at position 2.
    for (int32_t n = 0; n < 14; ++n) draws.emplace_back(kinds[n % 4], n % 5 + 1);
    answer4501(draws);

    // The first lands at once: cell 1, highlighted, with its flash; the buttons are busy.
    EXPECT_EQ(strip(page)[0], SPRITE);
    EXPECT_EQ(highlighted(page), std::vector<int32_t>{1});
    EXPECT_TRUE(busy(page));
    ASSERT_TRUE(page.flash());
    EXPECT_DOUBLE_EQ(page.flash()->x(), 10);
    EXPECT_DOUBLE_EQ(page.flash()->y(), 210);
    EXPECT_FALSE(page.marker()->visible()) << "hidden under the flash";
    EXPECT_EQ(FairyMgr::getInstance()->resultArr().size(), 13u) << "taken off the model's own list";

    // A position answer during the playback waits for its end.
    answer4500(5);
    // Position 5 would put the marker at 498; it still stands at 147, where position 2 left it.
    EXPECT_DOUBLE_EQ(page.marker()->x(), 30 + 117);

    for (int32_t n = 2; n <= 12; ++n) {
        // The step is split into 99 ms and 1 ms to pin the boundary: nothing new may appear after
        // the first part, and exactly one result after the second.
        session.clock().advance(FairyGetView::STEP_MS - 1);
        runtime::EventLoop::instance().runPending();
        EXPECT_EQ(page.shown().size(), static_cast<size_t>(n - 1)) << "not before 100 ms";
        session.clock().advance(1);
        runtime::EventLoop::instance().runPending();
        ASSERT_EQ(page.shown().size(), static_cast<size_t>(n));
        EXPECT_EQ(highlighted(page), std::vector<int32_t>{n});
        // The flash follows the result's position, not its cell. For n = 6 the position is 1, so x
        // falls back to 10 while cell 6 is lit.
        EXPECT_DOUBLE_EQ(page.flash()->x(), 10 + (draws[n - 1].second - 1) * 117);
        EXPECT_TRUE(busy(page));
    }
    // The thirteenth and fourteenth drop the oldest and land in cell 12, which stays lit.
    step();
    EXPECT_EQ(highlighted(page), std::vector<int32_t>{12});
    EXPECT_TRUE(busy(page));
    step();
    std::vector<int32_t> newest;
    // Fourteen results less the two oldest leave the twelve from index 2 on, starting with GLOW.
    for (size_t n = 2; n < draws.size(); ++n) newest.push_back(draws[n].first);
    EXPECT_EQ(strip(page), newest);
    EXPECT_EQ(highlighted(page), std::vector<int32_t>{12});
    EXPECT_FALSE(busy(page)) << "free again with the last result";
    EXPECT_TRUE(FairyMgr::getInstance()->resultArr().empty()) << "the playback emptied the model's list";

    // The marker settles on the stored position after the last result.
    ASSERT_TRUE(page.marker());
    // Position 5 arrived in the middle of the playback and takes effect here: 30 + 4 * 117 = 498.
    EXPECT_DOUBLE_EQ(page.marker()->x(), 30 + 4 * 117);
    // The step after the last finds nothing to play.
    step();
    step();
    EXPECT_EQ(strip(page), newest);
    EXPECT_FALSE(busy(page));
}

TEST_F(FairyDrawPageTest, ASecondReplyDuringAPlaybackKeepsThePace) {
    auto& page = open();
    answer4501({{SPRITE, 1}, {WISP, 2}, {GLOW, 3}});
    step();
    // GLOW from the first reply has not been played yet and is lost, because the new reply
    // replaces the model's list. Two results shown so far plus three from this reply make the five
    // at the end, not six.
    answer4501({{SHADE, 4}, {SPRITE, 5}, {WISP, 1}});
    EXPECT_EQ(page.shown().size(), 3u) << "the second reply's first at once";
    for (size_t n = 4; n <= 5; ++n) {
        step();
        EXPECT_EQ(page.shown().size(), n) << "one result a step, not two";
    }
    EXPECT_FALSE(busy(page)) << "done with the second reply's last";
    // One more step shows that no timer is left over from either reply.
    step();
    EXPECT_EQ(page.shown().size(), 5u);
}

// Each row goes through both buttons under its own bag and wallet. The cap rows have ample money,
// and the money rows have no fairies, so a row has a single reason to be refused.
TEST_F(FairyDrawPageTest, RefusalsSendNothingAndTip) {
    auto& page = open();
    answer4500(1);  // gold 150, diamonds 40
    struct Case {
        const char* what;
        int32_t fairies, mode;
        int64_t gold, diamonds;
        std::string one, twelve;  // the tip of each button ("alert": the alchemy question)
    };
    const Case cases[] = {
        {"at the cap", CAP, 1, 1000, 100, "WarnTip 精灵数量达上限, 请先去融合", "WarnTip 精灵数量达上限, 请先去融合"},
        {"at the cap, diamonds", CAP + 1, 2, 1000, 100, "WarnTip 精灵数量达上限, 请先去融合",
         "WarnTip 精灵数量达上限, 请先去融合"},
        {"too little gold", 0, 1, 149, 100, "WarnTip t763", "alert"},
        {"too few diamonds", 0, 2, 1000, 39, "WarnTip t244", "WarnTip t244"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t n = 0; n < c.fairies; ++n) own(100 + n, SPRITE);
        // The wallet is set before the mode, so any cost check made by the switch already sees
        // this row's amounts.
        Config::AccountInfo::money = c.gold;
        Config::AccountInfo::diamond = c.diamonds;
        page.setMode(c.mode);
        hideTip();
        page.run1();
        EXPECT_EQ(tip(), c.one);
        hideTip();
        // Counted first because nothing here closes an alert: the gold row leaves one open, so the
        // diamond row starts from one and must end with one.
        const size_t alerts = ::common::uiComponents::Alert::openAlerts().size();
        page.runAll();
        if (c.twelve == "alert") {
            ASSERT_EQ(::common::uiComponents::Alert::openAlerts().size(), alerts + 1);
            // The question replaces the tip; both at once would be wrong.
            EXPECT_EQ(tip(), "");
        } else {
            EXPECT_EQ(tip(), c.twelve);
            EXPECT_EQ(::common::uiComponents::Alert::openAlerts().size(), alerts);
        }
        EXPECT_TRUE(frames().empty());
        // The bag is emptied again so that the next row does not inherit fairies and stand at the
        // cap by accident.
        for (int32_t n = 0; n < c.fairies; ++n)
            Module::Item::Main::ItemManager::getInstance()->baseDic().erase(100 + n);
    }
    // The alert's Yes goes to the alchemy page; Cancel does not.
    ::common::uiComponents::CloseEvent yes("close", false, ::common::uiComponents::Alert::YES);
    ::common::uiComponents::CloseEvent cancel("close", false, ::common::uiComponents::Alert::CANCEL);
    // Cancel goes first, and the single event expected below then proves that it raised nothing.
    page.back106(&cancel);
    page.back106(&yes);
    EXPECT_EQ(events(), std::vector<std::string>{"evt_show_content_49"});
}

TEST_F(FairyDrawPageTest, DrawsGoOutAndASingleDrawEmptiesTheStripAtOnce) {
    auto& page = open();
    // One under the cap: the placeholders that pad the bag's fairy list do not count.
    for (int32_t n = 0; n < CAP - 1; ++n) own(100 + n, SPRITE);
    answer4500(1);
    answer4501({{SPRITE, 1}, {WISP, 2}});
    // The first result landed with the reply, so one step plays the second and the next runs past
    // the end. The draws below therefore start from an idle page.
    step();
    step();
    ASSERT_EQ(strip(page)[1], WISP);
    page.setMode(2);
    page.runAll();
    EXPECT_EQ(strip(page)[1], WISP) << "the twelve-draw keeps the pictures until the first result";
    // The page's list is already empty while the cells still hold their pictures, so the strip
    // must be read from the cells here.
    EXPECT_TRUE(page.shown().empty());
    page.setMode(1);
    page.run1();
    EXPECT_EQ(strip(page), std::vector<int32_t>(12, 0)) << "a single draw clears at once";
    // The body is mode, then count: diamonds with 0C for twelve, then gold with one. No reply came
    // between them.
    EXPECT_EQ(frames(), (std::vector<std::string>{"00 04 11 95 02 0C", "00 04 11 95 01 01"}));
}

TEST_F(FairyDrawPageTest, TheCostFollowsModeAndPosition) {
    auto& page = open();
    answer4500(2);
    EXPECT_EQ(page.costText()->text(), "300");
    EXPECT_TRUE(page.isEnough());
    // Position 2 has a gold row but no diamond row, so switching the mode alone takes the cost
    // from 300 to 0.
    page.touchDiamond();
    EXPECT_EQ(page.type(), 2);
    EXPECT_EQ(page.costText()->text(), "0") << "no diamond row at 2";
    answer4500(1);
    EXPECT_EQ(page.costText()->text(), "40");
    // The wallet is changed behind the page's back, so updateCost is called to compare again: 39
    // against the 40 of position 1.
    Config::AccountInfo::diamond = 39;
    page.updateCost(1);
    EXPECT_FALSE(page.isEnough());
    // A position without a row keeps the last answer, here "too few".
    page.updateCost(7);
    EXPECT_EQ(page.costText()->text(), "0");
    EXPECT_FALSE(page.isEnough());
    page.touchGold();
    // The price is that of position 1, the last one the server gave; the 7 passed to updateCost
    // above was not remembered.
    EXPECT_EQ(page.costText()->text(), "150");
    EXPECT_TRUE(page.isEnough());
}

TEST_F(FairyDrawPageTest, ACellOpensThePreviewAndTheStripSurvivesTheVisit) {
    auto& page = open();
    // The result lands in cell 1 although its position is 3: cells fill in order of arrival, and
    // the position matters to the flash and marker.
    answer4501({{WISP, 3}});
    page.touchItem(2);
    EXPECT_TRUE(events().empty()) << "an empty cell";
    page.touchItem(1);
    EXPECT_EQ(events(), std::vector<std::string>{"evt_show_content_56 116"});
    const auto& item = FairyMgr::getInstance()->_previewItem;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->cfg_id, WISP);
    // The preview item is given level 1, since a draw result carries just a kind and a position.
    EXPECT_EQ(item->strong, 1);
    // Opening the preview keeps the strip for one close and reopen. The second pair below has no
    // cell touch before it, so the strip is emptied.
    page.onDeactive();
    page.onActive();
    EXPECT_EQ(strip(page)[0], WISP) << "kept across the preview";
    page.onDeactive();
    page.onActive();
    EXPECT_EQ(strip(page)[0], 0) << "a plain close and reopen empties it";
}

TEST_F(FairyDrawPageTest, TheDoubleBadgeShowsWhileActivity59Runs) {
    auto& page = open();
    ASSERT_TRUE(page.doubleBadge());
    EXPECT_FALSE(page.doubleBadge()->visible());
    constexpr uint32_t NOW_S = 1800000000;
    // The server time is in milliseconds while the notice below uses seconds. Multiplying by
    // 1000.0 makes it a double; 1,800,000,000,000 would not fit in 32 bits.
    GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(NOW_S * 1000.0);
    auto registry = Module::Welfare::module::WelfareManager::getInstance();
    // The activity runs from 60 seconds ago until an hour from now, so the set server time lies
    // inside it. The notification with 59 follows, and the badge is read after that.
    registry->addHDNotice(FairyGetView::ACTIVITY_DOUBLE_FAIRY, NOW_S + 3600, NOW_S - 60, true, false);
    ::common::Events::GameDispatcher::sendNotify("welfare_gg_change", runtime::Value(59));
    EXPECT_TRUE(page.doubleBadge()->visible());
    // With the notice gone, the same notification has to hide the badge again, so the page must
    // look the activity up anew and not merely react to the id.
    registry->removeHDNotice(FairyGetView::ACTIVITY_DOUBLE_FAIRY);
    ::common::Events::GameDispatcher::sendNotify("welfare_gg_change", runtime::Value(59));
    EXPECT_FALSE(page.doubleBadge()->visible());
}

}  // namespace
}  // namespace fairytest
