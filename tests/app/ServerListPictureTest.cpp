// The server list over the sample bundle on the headless GPU: the panel and its
// cells build from the bundle's layouts, the last-login area names the account's
// server, every server of the list has its cell inside the panel, and a cell's
// tap chooses it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/Config/AccountInfo.h"
#include "display/display/DisplayObjectContainer.h"
#include "display/text/TextField.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/view/LoginCellRender.h"
#include "login/GameBase/Login/view/SelectServerPanel.h"
#include "login/GameBase/Login/view/ServerGridList.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "platform/runtime/lang/Value.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/data/DataProvider.h"

using GameBase::Login::model::LoginProxy;
using GameBase::Login::view::LoginCellRender;
using GameBase::Login::view::SelectServerPanel;
using runtime::Value;

namespace {

// The test fills the login proxy's server list and the account's server id, which are shared
// state, before it builds the panel that shows them. It then runs frames until the grid has its
// three cells, reads labels and boxes from the display tree, and taps one cell to see the
// account's server change. The frames helper moves the clock, the engine and the event loop
// together, and tear-down empties the shared list again.
class ServerListPicture : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x203040;
        return w;
    }
    void TearDown() override {
        if (panel) panel->dispose();
        panel.reset();
        // The proxy outlives the fixture, so its list is emptied for whatever test runs next,
        // after the panel is gone.
        LoginProxy::instance()->setServerListConfig(Value::array({}));
        FeatureStage::TearDown();
    }
    // Each step moves the clock by 33 and the engine by a thirtieth of a second, then runs the
    // loop's pending work, which so sees the new time. Thirty steps add 990 to the clock and one
    // second to the engine.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->advance(33);
            engine().advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
    }
    // The port follows from the id, so server 2 gets 7002; `load` goes into online_state, while
    // the status is the same for all.
    static Value server(int id, const std::string& name, int load) {
        return Value::object({{"id", id}, {"name", name}, {"ip", "127.0.0.1"}, {"port", 7000 + id},
                              {"status", "hot"}, {"online_state", load}, {"op_message", ""}});
    }
    static engine::display::DisplayObject* find(engine::display::DisplayObject* in, const std::string& name) {
        return tour::HeadlessTap::findNamed(in, name);
    }
    static std::string textOf(engine::display::DisplayObject* in, const std::string& name) {
        // The cast gives null both for a name not found and for an object that is not a text
        // field, so either reads as "<missing>" and cannot pass for an empty label.
        auto* field = dynamic_cast<engine::text::TextField*>(find(in, name));
        return field ? field->text() : "<missing>";
    }

    runtime::ScopedManualClock clock;
    std::shared_ptr<SelectServerPanel> panel;
};

}  // namespace

TEST_F(ServerListPicture, ThePanelAndItsCellsBuildFromTheBundlesLayouts) {
    if (!ready()) return;
    useTexts({{1401, "Last login"}, {1402, "All servers"}});
    LoginProxy::instance()->setServerListConfig(
        Value::array({server(1, "Dawnkeep", 0), server(2, "Emberfall", 1), server(3, "Stoneholm", 0)}));
    Config::AccountInfo::serverId = 2;
    panel = std::make_shared<SelectServerPanel>();
    panel->addToStage(&stage());
    // grid() is tested first because it may still be null while the panel builds.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        frames(1);
        return panel->grid() && panel->grid()->getCells().size() == 3u;
    }));
    frames(30);

    EXPECT_EQ(textOf(panel.get(), "_N_label_zjdlfwqtext"), "Last login");
    EXPECT_EQ(textOf(panel.get(), "_N_label_qbfwqlbtext"), "All servers");
    // The name is looked up inside the last-login area, because the cells use the same label name
    // and a search of the whole panel could find one of theirs.
    auto* last = find(panel.get(), "_N_yj_zjdl");
    ASSERT_TRUE(last);
    EXPECT_EQ(textOf(last, "_N_label_fwqnametext1"), "Emberfall");
    std::shared_ptr<engine::display::DisplayObject> stoneholm;
    std::set<std::string> names;
    // A set drops repeated names, but the wait above saw three cells, so finding three names means
    // each server has one cell.
    for (const auto& cell : panel->grid()->getCells()) {
        ASSERT_TRUE(dynamic_cast<LoginCellRender*>(cell.get()));
        names.insert(textOf(cell.get(), "_N_label_fwqnametext1"));
        if (textOf(cell.get(), "_N_label_fwqnametext1") == "Stoneholm") stoneholm = cell;
        // The cells stay inside the panel's background.
        const runtime::Rectangle box = cell->getBounds(&stage());
        // Both boxes are taken in the stage's coordinates; otherwise they could not be compared.
        const runtime::Rectangle back = find(panel.get(), "_N_canvas_bg")->getBounds(&stage());
        EXPECT_TRUE(back.containsRect(box)) << textOf(cell.get(), "_N_label_fwqnametext1");
    }
    EXPECT_EQ(names, (std::set<std::string>{"Dawnkeep", "Emberfall", "Stoneholm"}));
    shoot("server-list", 200);

    // A cell's tap chooses its server and closes the panel.
    ASSERT_TRUE(stoneholm);
    const runtime::Rectangle at = stoneholm->getBounds(&stage());
    // The tap lands on the middle of the cell: a box at x 100 and 50 wide is tapped at 125.
    tapAt(at.x + at.width / 2, at.y + at.height / 2);
    frames(2);
    // The id was 2 before the tap, so 3 can only come from choosing Stoneholm.
    EXPECT_EQ(Config::AccountInfo::serverId, 3);
    // The fixture still holds the panel, so it can be asked for its stage after it has closed.
    EXPECT_EQ(panel->stage(), nullptr);
}
