/*
 * Checks how a show event is turned into an open window: the event map names a module file, the
 * factory runs the set-up registered under that file, and the controller set there receives
 * openView. The fixture renews the dispatcher and the factory around each of its tests, since both
 * are shared by the whole process. Trace lines are caught, so a failure that is only logged can be
 * checked. The event map, the pop keys and the pop styles are tested on their own as plain
 * lookups.
 */
#include "ui/Module/ModuleFactory/ModuleFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/lang/Trace.h"
#include "services/MVCBase/MGController.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/model/PopStyle.h"
#include "ui/Module/ModuleFactory/UIEvent2ModuleMap.h"

using common::Events::GameDispatcher;
using common::Events::ParamEvent;
using Module::ModuleFactory::ModuleFactory;
using Module::ModuleFactory::UIEvent2ModuleMap;
using runtime::Value;

namespace {

// Keeps the data of every openView call, so a test sees both how often the controller was opened
// and with what.
class RecordingController : public MVCBase::MGController {
public:
    RecordingController() : MGController(WithoutSocket{}) {}
    void openView(const Value& data) override { opened.push_back(data); }
    std::vector<Value> opened;
};

// Clears the global dispatcher and factory on both sides of a test, so no listener or registration
// passes from one to the next.
class ModuleFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installs a handler that collects lines and keeps the one it replaces for TearDown.
        mTrace = runtime::setTraceHandler([this](const std::string& line) { traces.push_back(line); });
        // Has to come before the factory is made, because clearing the dispatcher afterwards would
        // also drop the factory's listening for show events.
        GameDispatcher::dispose();
        ModuleFactory::resetInstance();
        ModuleFactory::GetInstance();  // made at start-up
    }
    void TearDown() override {
        // The factory holds bare pointers to model and controller, so it lets go of them while
        // these members still exist.
        ModuleFactory::resetInstance();
        GameDispatcher::dispose();
        // The collecting handler captures this, so it must be replaced before the test object
        // goes.
        runtime::setTraceHandler(mTrace);
    }

    // The shell module as a feature registers it: its parts come up in its set-up.
    void registerShell() {
        // Registering only stores the set-up. It runs when an event first needs this file, and
        // setups counts the runs.
        ModuleFactory::GetInstance().registerModule("MainViewShell.swf", [this] {
            ++setups;
            ModuleFactory::GetInstance().SetModuleModel(1111, &model);
            ModuleFactory::GetInstance().SetModuleController(1111, &controller);
        });
    }

    runtime::TraceHandler mTrace;
    std::vector<std::string> traces;
    MVCBase::MGManager model;
    RecordingController controller;
    int setups = 0;
};

// One lookup serves event names and file names alike. A key without a module gives 0, as
// evt_show_ui_4 does, so 0 cannot be told from a missing entry.
TEST(UIEvent2ModuleMapTest, ModuleIdsByEventOrFileName) {
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"evt_show_ui_10", 10},      {"YLShengJi.swf", 10},         {"YingLingStart.swf", 5},
        {"evt_only_load_mail", 0},   {"evt_only_load_yingling", 5}, {"Mail.swf", 8},
        {"evt_show_ui_1111", 1111},  {"evt_show_ui_4", 0},          {"yingling/yl_texture.png", 0},
    };
    for (const auto& [key, id] : cases) EXPECT_EQ(UIEvent2ModuleMap::getModuleId(key), id) << key;
    // Asks for the number of files listed for one event, which may be many.
    EXPECT_EQ(UIEvent2ModuleMap::EVENT_MAP().at("evt_show_ui_5")->size(), 10u);
    // Rows with equal files still have lists of their own.
    EXPECT_NE(UIEvent2ModuleMap::EVENT_MAP().at("evt_show_ui_8"), UIEvent2ModuleMap::EVENT_MAP().at("evt_only_load_mail"));
}

TEST(PopKeyTest, SharedValuesAndEventNames) {
    using GameBase::WindowMgr::model::PopKey;
    using GameBase::WindowMgr::model::PopStyle;
    EXPECT_EQ(PopKey::showEvent(PopKey::YINGLING_ZH_RESULT), "evt_show_ui_303");
    // Two keys may share a value and then share their event too, so a listener cannot tell them
    // apart.
    EXPECT_EQ(PopKey::showEvent(PopKey::UI_TEST_2), PopKey::showEvent(PopKey::BAG));
    // A negative key goes into the name with its sign.
    EXPECT_EQ(PopKey::showEvent(PopKey::UI_TEST), "evt_show_ui_-1");
    EXPECT_EQ(PopKey::contentEvent(35), "evt_show_content_35");
    EXPECT_EQ(PopKey::YLD_COPY_ENEMY, PopKey::YINGLING_BAG);
    EXPECT_EQ(PopKey::MAINVIEW, 1111);
    // Covering the screen and having a frame are separate questions: STYLE_FULL_NONE covers it but
    // has no frame, while style 3 is framed and its number goes into the layout file's name.
    EXPECT_FALSE(PopStyle::coversScreen(PopStyle::STYLE_NORMAL));
    EXPECT_TRUE(PopStyle::coversScreen(PopStyle::STYLE_FULL_NONE));
    EXPECT_FALSE(PopStyle::isFramed(PopStyle::STYLE_FULL_NONE));
    EXPECT_TRUE(PopStyle::isFramed(3));
    EXPECT_EQ(PopStyle::frameLayout(3), "PopContainer3.ui");
}

// Setting a model or a controller must announce it on the dispatcher, and setting the same id
// again must replace the old entry.
TEST_F(ModuleFactoryTest, RegistrationsReplaceAndAnnounce) {
    std::vector<std::string> heard;
    runtime::Subscriptions subs;
    for (const char* type : {ModuleFactory::EVENT_MODULE_M_INITED, ModuleFactory::EVENT_MODULE_C_INITED}) {
        subs += GameDispatcher::addNotify(type, runtime::Listener([&heard](runtime::Event* e) {
            auto* pe = static_cast<ParamEvent*>(e);
            // Notes type and id together, as in "evt_module_M_inited:23", so a single list checks
            // both kinds of event and their order.
            heard.push_back(e->type() + ":" + pe->param.get("Id").toString());
        }));
    }
    auto& factory = ModuleFactory::GetInstance();
    factory.SetModuleModel(23, &model);
    EXPECT_EQ(factory.GetModuleModel(23), &model);
    // An id that was never set gives null.
    EXPECT_EQ(factory.GetModuleModel(24), nullptr);

    RecordingController second;
    // Setting null is announced like any other controller, which is why 1100 appears twice in
    // heard.
    factory.SetModuleController(1100, nullptr);
    factory.SetModuleController(1100, &second);
    EXPECT_EQ(factory.GetModuleController(1100), &second);
    EXPECT_EQ(heard, (std::vector<std::string>{"evt_module_M_inited:23", "evt_module_C_inited:1100",
                                               "evt_module_C_inited:1100"}));
    // Only model 23 is in the dictionary: asking for 24 added no entry, and controllers are not
    // kept here.
    EXPECT_EQ(factory.ModelInstanceDict().size(), 1u);
}

// The first event runs the set-up, reports completion and opens the view, all before sendNotify
// returns. A later event only opens the view again.
TEST_F(ModuleFactoryTest, ShowEventBringsUpTheCompiledModuleOnce) {
    registerShell();
    std::vector<std::string> completed;
    auto& factory = ModuleFactory::GetInstance();
    runtime::Subscriptions subs;
    subs += factory.addEventListener(ModuleFactory::EVENT_MODULE_INITCOMPLETED,
                                     runtime::Listener([&completed](runtime::Event* e) {
                                         completed.push_back(static_cast<ParamEvent*>(e)->param.toString());
                                     }));

    GameDispatcher::sendNotify("evt_show_ui_1111");
    EXPECT_EQ(setups, 1);
    // The completion event carries the module's file name as its param, not its id.
    EXPECT_EQ(completed, std::vector<std::string>{"MainViewShell.swf"});
    ASSERT_EQ(controller.opened.size(), 1u);
    // An event sent without data still opens the view, with an undefined value.
    EXPECT_TRUE(controller.opened[0].isUndefined());

    // Already registered: not set up again, the controller gets the request's data.
    GameDispatcher::sendNotify("evt_show_ui_1111", Value::object({{"tab", Value(2)}}));
    EXPECT_EQ(setups, 1);
    ASSERT_EQ(controller.opened.size(), 2u);
    EXPECT_EQ(controller.opened[1].get("tab").toNumber(), 2);
}

// LoadType in the event's data asks for the set-up alone: the module counts as loaded, but the
// controller's openView is not called.
TEST_F(ModuleFactoryTest, LoadOnlyRequestShowsNothing) {
    registerShell();
    GameDispatcher::sendNotify("evt_show_ui_1111", Value::object({{"LoadType", Value(ModuleFactory::LOAD_TYPE_LOAD_ONLY)}}));
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(ModuleFactory::GetInstance().isLoaded("MainViewShell.swf"));
    EXPECT_TRUE(controller.opened.empty());
}

// Two requests fail in different ways, and neither may leave a pending window that opens once the
// module can be set up.
TEST_F(ModuleFactoryTest, UnknownOrFailingModuleIsReportedAndForgotten) {
    // Not compiled in: logged, nothing waits for it.
    GameDispatcher::sendNotify("evt_show_ui_1111");
    // The failure is only logged, with exactly one line that names the file.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("MainViewShell.swf"), std::string::npos);
    EXPECT_FALSE(ModuleFactory::GetInstance().isLoaded("MainViewShell.swf"));

    // A set-up that throws is reported the same way and leaves no mark behind.
    ModuleFactory::GetInstance().registerModule("MainViewShell.swf", [] { throw std::runtime_error("broken"); });
    // The exception must stay inside the factory; if it came out of sendNotify, the test would
    // fail here.
    GameDispatcher::sendNotify("evt_show_ui_1111");
    ASSERT_EQ(traces.size(), 2u);
    EXPECT_NE(traces[1].find("broken"), std::string::npos);

    // Once it registers, a load-only request must not show a window for the failed ones.
    registerShell();
    GameDispatcher::sendNotify("evt_show_ui_1111", Value::object({{"LoadType", Value(1)}}));
    // The working set-up runs although the file failed twice before, so a failure does not block
    // later tries.
    EXPECT_EQ(setups, 1);
    // The earlier two were ordinary show requests, so either of them still waiting would have put
    // an entry here.
    EXPECT_TRUE(controller.opened.empty());
}

}  // namespace
