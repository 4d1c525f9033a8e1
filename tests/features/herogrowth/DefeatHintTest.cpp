// The defeat hint: which buttons a level gets, what a fill leaves of an
// earlier one, where a button leads, the drawn hint and the tick box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/Config/ConfigManager.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/StrongAwake/StrongAwakeManager.h"
#include "features/herogrowth/Module/StrongAwake/StrongAwakeView.h"
#include "features/herogrowth/Module/StrongAwake/vo/StrongAwakeBtnVo.h"
#include "features/herogrowth/Module/StrongAwake/vo/StrongAwakeTipVo.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "platform/runtime/lang/Random.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/display/support/GoldenImage.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "tests/support/DisplayFind.h"
#include "ui/common/uiComponents/Scale9Button.h"

using namespace growthtest;
using Module::StrongAwake::StrongAwakeManager;
using Module::StrongAwake::StrongAwakeView;

namespace {

// Writes small tip, button and layout tables into the bundle, fills one hint view at chosen
// account levels and reads back what it shows and what it sets off. field() makes one layout
// component, and the fixture's layout is put together from these. hintAt() builds the view on its
// first call and refills that same view afterwards, so leftovers of an earlier fill can be caught.
// Closing the result and opening a feature both write to one event list, which lets the tests
// check their order as well as their presence.
std::string field(const std::string& type, const std::string& name, int y, const std::string& extra = "") {
    return R"(<component type=")" + type + R"(" name=")" + name + R"(" x="20" y=")" + std::to_string(y) +
           R"(" width="160" height="40" scaleX="1" scaleY="1" styleName=")" +
           (type == "Button" ? "button" : "Canvas11") +
           R"(" text="" size="14" color="0xFFFFFF" visible="true" enabled="true" )" + extra + "/>";
}

// The environment is a parameter so that the logic tests and the picture test share one setup. The
// using lines are needed because names from a base class that depends on a template parameter are
// not found by plain lookup.
template <class Env>
class HintWorld : public Env {
protected:
    using Env::bundle;
    using Env::own;
    using Env::stage;
    using Env::turnUntil;
    void SetUp() override {
        Env::SetUp();
        if (!Env::ready()) return;
        const std::string data = Config::ConfigManager::CONFIG_DATA_PATH;
        bundle.write(data + StrongAwakeManager::TIPS_FILE,
                     R"(<root><item id="1" content="Train"/><item id="2" content="Gear up"/>)"
                     R"(<item id="3" content="Ask a guild"/></root>)");
        // Both ends of a level band count, and buttons are placed by id, not by row order. At
        // level 5 the rows "Level" (1 to 10) and "Village" (5 to 15) match, and "Village" comes
        // first with id 1. At level 20 "Level more" and "Gems" overlap for that single level.
        bundle.write(data + StrongAwakeManager::BTN_FILE, R"(<root>
  <item id="2" minLv="1" maxLv="10" btnLabel="Level" linkId="10"/>
  <item id="2" minLv="11" maxLv="20" btnLabel="Level more" linkId="15"/>
  <item id="1" minLv="5" maxLv="15" btnLabel="Village" linkId="358"/>
  <item id="3" minLv="20" maxLv="30" btnLabel="Gems" linkId="32"/>
</root>)");
        bundle.write(Config::ConfigManager::UI_FILE_PATH + StrongAwakeView::LAYOUT,
                     Env::uiFile(R"(<view><component type="Sprite" name="root" x="0" y="0">)" +
                                 field("Label", "_N_label_name", 10) + field("Label", "_N_label_des", 60) +
                                 field("Button", "_N_btn_1", 120) + field("Button", "_N_btn_2", 170) +
                                 field("Button", "_N_btn_3", 220) + field("Canvas", "_N_canvas_choosebg", 280) +
                                 field("Canvas", "_N_canvas_choose", 280) + "</component></view>"));
        // The one hero in the line-up, which leaves the hint's name label a single possible
        // answer.
        own(5, DESSA)->isChuZhan = 1;
        subs += common::Events::GameDispatcher::addNotify(
            StrongAwakeView::VILLAGE_VIEW_OPEN,
            runtime::Listener([this](common::Events::ParamEvent* e) { events.push_back(e->type()); }));
    }
    // The random source is reset first, so a draw fixed by one test does not reach the next. The
    // listeners capture this fixture and are dropped before the view and the environment go.
    void TearDown() override {
        runtime::Random::use(nullptr);
        subs.clear();
        view.reset();
        Env::TearDown();
    }
    // The hint filled at the level, built on the stage and closing a stand-in result.
    StrongAwakeView& hintAt(int32_t level) {
        Config::AccountInfo::level = level;
        if (!view) {
            view = std::make_shared<StrongAwakeView>();
            view->closeResult = [this] { events.push_back("result closed"); };
            stage().addChild(view);
            EXPECT_TRUE(turnUntil([&] { return view->skin() != nullptr; }));
        } else {
            view->updateInfo();
        }
        return *view;
    }
    // Labels of the buttons shown, in name order.
    std::vector<std::string> buttons() {
        // Hidden buttons are skipped without leaving a gap, so the list alone does not tell which
        // button carries a label.
        std::vector<std::string> out;
        for (const char* name : {"_N_btn_1", "_N_btn_2", "_N_btn_3"}) {
            auto* button = dynamic_cast<common::uiComponents::Scale9Button*>(testsupport::namedIn(view.get(), name));
            if (button && button->visible()) out.push_back(button->text());
        }
        return out;
    }
    // Logs the event type and its parameter with a space between them, and stays subscribed until
    // TearDown.
    void listen(const std::string& type) {
        subs +=
            common::Events::GameDispatcher::addNotify(type, runtime::Listener([this](common::Events::ParamEvent* e) {
                                                          events.push_back(e->type() + " " + e->param.toString());
                                                      }));
    }

    std::shared_ptr<StrongAwakeView> view;
    runtime::Subscriptions subs;
    // Shared by the close callback and the listeners, so the order of entries is the order in
    // which things happened.
    std::vector<std::string> events;
};

using DefeatHint = HintWorld<GrowthEnv>;
using DefeatHintPicture = HintWorld<GrowthPictureEnv>;

TEST_F(DefeatHint, ButtonsFollowTheLevelBandsAndAFillDropsTheLast) {
    struct Case {
        int32_t level;
        std::vector<std::string> shown;
    };
    // The levels sit on both sides of the band edges: 4 and 5, 10 and 11, 15 and 16, 30 and 31.
    // They run on one view, so going from 15 to 16 must also take a button away.
    for (const auto& c : std::vector<Case>{{4, {"Level"}},
                                           {5, {"Village", "Level"}},
                                           {10, {"Village", "Level"}},
                                           {11, {"Village", "Level more"}},
                                           {15, {"Village", "Level more"}},
                                           {16, {"Level more"}},
                                           {20, {"Level more", "Gems"}},
                                           {30, {"Gems"}},
                                           {31, {}},
                                           {0, {}}}) {
        hintAt(c.level);
        EXPECT_EQ(buttons(), c.shown) << c.level;
        EXPECT_EQ(view->dataDic().size(), c.shown.size()) << c.level;
        EXPECT_EQ(StrongAwakeManager::getInstance().isNeedToStrong(), !c.shown.empty()) << c.level;
    }
    // A button the last fill left out leads nowhere, though an earlier fill used it.
    hintAt(5);
    hintAt(4);
    tap(testsupport::namedIn(view.get(), "_N_btn_2"));
    // A live button would first log "result closed" and then take the view off the stage, so an
    // empty log and a remaining parent rule out both.
    EXPECT_TRUE(events.empty());
    EXPECT_NE(view->parent(), nullptr);
}

TEST_F(DefeatHint, AButtonClosesTheResultAndOpensItsFeature) {
    // The event name is built from the type that the dictionary gives for link 15, so the test
    // does not depend on that number.
    const int32_t type = GameBase::Main::view::map::ContentPopDic::getTypeByKey(15);
    listen("evt_show_content_" + std::to_string(type));
    hintAt(16);
    // At level 16 "Level more" is the only match and sits on the first button, although its row
    // has id 2: matches fill the buttons from the front.
    tap(testsupport::namedIn(view.get(), "_N_btn_1"));
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"result closed", "evt_show_content_" + std::to_string(type) + " 15"}));

    events.clear();
    // The first tap took the view off the stage, so it is put back before it is refilled and
    // tapped again.
    stage().addChild(view);
    hintAt(5);
    tap(testsupport::namedIn(view.get(), "_N_btn_1"));
    EXPECT_EQ(view->parent(), nullptr);
    // The village link raises its own event instead of a content event, and its listener logs the
    // type without a parameter.
    EXPECT_EQ(events, (std::vector<std::string>{"result closed", StrongAwakeView::VILLAGE_VIEW_OPEN}));
}

TEST_F(DefeatHint, TheHintIsDrawnAndTheTickSwitchesItOff) {
    auto& hints = StrongAwakeManager::getInstance();
    struct Case {
        double draw;
        std::string content;
    };
    // The three tips share the range from 0 to 1 equally: 0.34 times 3 is 1.02 and picks the
    // second, 0.999 times 3 is 2.997 and picks the last, so a draw just under 1 stays inside the
    // list.
    for (auto c : {Case{0, "Train"}, Case{0.34, "Gear up"}, Case{0.999, "Ask a guild"}}) {
        runtime::Random::use([draw = c.draw] { return draw; });
        EXPECT_EQ(hints.getRandomTip()->content, c.content) << c.draw;
    }
    auto& hint = hintAt(12);
    auto* name = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(&hint, "_N_label_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Dessa");

    auto* tick = testsupport::namedIn(&hint, "_N_canvas_choose");
    ASSERT_NE(tick, nullptr);
    EXPECT_FALSE(tick->visible());
    // The tap goes to the background, because the tick itself is hidden until it is chosen. The
    // flag lives in the manager and not in the view, so both are checked after each tap.
    tap(testsupport::namedIn(&hint, "_N_canvas_choosebg"));
    EXPECT_TRUE(tick->visible());
    EXPECT_TRUE(hints.isNotShow);
    tap(testsupport::namedIn(&hint, "_N_canvas_choosebg"));
    EXPECT_FALSE(tick->visible());
    EXPECT_FALSE(hints.isNotShow);
}

TEST_F(DefeatHintPicture, TwoButtonsAndAHint) {
    // Fixed before the first fill, so the same tip is drawn on each run: 0.5 times 3 is 1.5, the
    // second one.
    runtime::Random::use([] { return 0.5; });
    // Filling for one button and then for two makes the picture show a refilled view, not a fresh
    // one.
    hintAt(16);
    hintAt(5);
    engine().advanceTime(0.04);
    testdisplay::expectMatchesGolden(*stage().drawToBitmapData(), "herogrowth/defeat-hint.png", 3, 200);
}

}  // namespace
