// The VIP window, its award list, the daily login award window and the
// level-up prompt drawn by the headless GPU context from the generated sample
// bundle (layouts, atlases, texts, item and cost tables, the app's hooks).
// VELMORA_SCREENS=<folder> also writes the pictures there. The item, hero and
// cost tables the app's hooks read stay loaded from the sample bundle, as in a run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "display/display/Stage.h"
#include "display/text/TextField.h"
#include "mainscreen/GameBase/LoginAward/control/DailyAwardCtr.h"
#include "mainscreen/GameBase/LoginAward/model/LoginAwardDataMgr.h"
#include "mainscreen/GameBase/LoginAward/view/DailyAwardList.h"
#include "mainscreen/GameBase/LoginAward/view/DailyAwardView.h"
#include "mainscreen/GameBase/Main/controller/MainHooks.h"
#include "mainscreen/GameBase/role/RoleMediator.h"
#include "mainscreen/GameBase/role/view/UpgradeTip.h"
#include "mainscreen/GameBase/role/view/UpgradeView.h"
#include "mainscreen/GameBase/vip/controller/VipController.h"
#include "mainscreen/GameBase/vip/model/VipManager.h"
#include "mainscreen/GameBase/vip/view/VIPView.h"
#include "mainscreen/GameBase/vip/view/VipAwardList.h"
#include "mainscreen/GameBase/vip/view/VipLiBaoList.h"
#include "mainscreen/GameBase/vip/view/VipRewardListView.h"
#include "net/Socket/dailyawardCmd/SCMD3900.h"
#include "net/Socket/vipCmd/SCMD500.h"
#include "net/Socket/vipCmd/SCMD501.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/FeatureModule.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/SimpleList.h"
#include "ui/common/uiComponents/SimpleListCell.h"
#include "ui/common/uiComponents/data/DataProvider.h"

using GameBase::vip::controller::VipController;
using GameBase::vip::model::VipManager;
namespace vipmsg = Socket::vipCmd;

// Each test puts server-style state into a controller or manager, or registers a mediator, then
// sends the event that opens its window. It plays frames on a manual clock until the needed layout
// or list cell exists, saves a picture and checks texts found by name in the display tree. The VIP
// and daily award tests hand in their state before the show event. The fixture changes
// process-wide state, so it copies the hook table before installing the feature modules and puts
// the copy back at the end.
VELMORA_FEATURE_MODULE_DECLARATION(hero)
VELMORA_FEATURE_MODULE_DECLARATION(item)

namespace {

// Holds what the three tests share: the stage, the clock, the saved hook table, the frame pump and
// the lookups into a window's tree.
class VipPictures : public testsupport::FeatureStage {
protected:
    // Starts from the sample bundle's world and puts both the UI and the tips layer on the stage.
    // The socket is silent, so a test must hand in the messages its window depends on.
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x203040;
        w.uiLayer = w.tipsLayer = Layer::OnStage;
        w.silentSocket = true;
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        // The item definitions, the hero roster and its cost table answer as in the game.
        mSteps = GameBase::Main::controller::MainHooks::table();
        // Installed only after the hook table was copied. A copy taken later would carry whatever
        // the two modules change into the next test.
        velmora::features::install_item();
        velmora::features::install_hero();
        // The account stands at level 12, the same level the level-up test sends as newLevel.
        Config::AccountInfo::level = 12;
    }
    void TearDown() override {
        // The table is shared by the whole process, so it goes back to its state from before the
        // installs.
        GameBase::Main::controller::MainHooks::table() = mSteps;
        FeatureStage::TearDown();
    }
    // Frames at the game's rate: loads, fades and list cells come in.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock and the engine are stepped separately, by 33 ms and by 1/30 s, and both
            // must move together. Thirty frames make 990 ms on the clock and one second in the
            // engine.
            clock->advance(33);
            engine().advanceTime(1.0 / 30);
            // Runs last, so work queued during the engine's step is handled within the same frame.
            runtime::EventLoop::instance().runPending();
        }
    }
    // Frames until `ready` (layouts, answers and cells in), then a second for pictures to load.
    bool framesUntil(const std::function<bool()>& ready) {
        // Each check plays a frame first, so the condition is judged only after at least one frame
        // has followed the event.
        const bool done = testsupport::runLoopUntil([&] {
            frames(1);
            return ready();
        });
        // When the wait gives up, settling is skipped and false is returned, which the tests turn
        // into a failed ASSERT.
        if (done) settle();
        return done;
    }
    // Frames with the loop turned until the pictures queued meanwhile are in.
    void settle() {
        for (int i = 0; i < 30; ++i) {
            frames(1);
            // The condition holds from the start, so this waits for nothing in particular and only
            // gives the loop its turn between frames.
            testsupport::runLoopUntil([] { return true; });
        }
    }
    // The list's cell at `index` once built, or null.
    static std::shared_ptr<engine::display::DisplayObject> cellAt(common::uiComponents::SimpleList* list,
                                                                  int32_t index = 0) {
        // An index at or past the end of the data gives null: index 6 needs at least seven
        // entries. The wait loops can therefore ask before the data is there.
        if (!list || static_cast<int32_t>(list->data()->length()) <= index) return nullptr;
        auto cell = list->getCellAt(index);
        auto built = std::dynamic_pointer_cast<common::uiComponents::SimpleListCell>(cell);
        // A SimpleListCell still in its init counts as not there yet. A cell of another class
        // fails the cast and is returned as it is.
        return built && built->inInit() ? nullptr : cell;
    }
    // A null object, one that is not a container, an unknown name and a match that is not a text
    // field all give "<missing>", so a comparison fails with a readable value instead of a crash.
    static std::string textIn(engine::display::DisplayObject* in, const std::string& name) {
        auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(in);
        auto* field = dynamic_cast<engine::text::TextField*>(box ? find(box, name) : nullptr);
        return field ? field->text() : "<missing>";
    }
    // Searches depth first and compares a child before its descendants, so the first match wins
    // when a name occurs more than once. The container passed in must not be null, and its own
    // name is not compared.
    static engine::display::DisplayObject* find(engine::display::DisplayObjectContainer* in, const std::string& name) {
        for (int32_t i = 0; i < in->numChildren(); ++i) {
            auto* child = in->getChildAt(i);
            if (child->name() == name) return child;
            if (auto* box = dynamic_cast<engine::display::DisplayObjectContainer*>(child))
                if (auto* hit = find(box, name)) return hit;
        }
        return nullptr;
    }
    static void raise(const std::string& event) { common::Events::GameDispatcher::sendNotify(event); }

    // The sample player's VIP state and packs, as the local server answers them.
    static void sampleVipState() {
        auto state = std::make_shared<vipmsg::SCMD500>();
        state->a_vipLev = Socket::Int8(3);
        state->b_hasCharge = 1200;
        state->c_nextLevCharge = 800;
        state->d_curPrivilege.clear();
        state->e_nextPrivilege.clear();
        auto packs = std::make_shared<vipmsg::SCMD501>();
        packs->a_awards.clear();
        struct Pack {
            int32_t id, level, price;
            std::vector<std::pair<int32_t, int32_t>> goods;
        };
        // The packs lie below, at and above the player's VIP level 3. The first becomes award
        // 30002 for level 2 at price 120, with high price 240 and three goods, 100 of item 531
        // among them.
        for (const Pack& p : std::vector<Pack>{{30002, 2, 120, {{531, 100}, {6002, 3}, {1, 1}}},
                                               {30003, 3, 240, {{531, 200}, {6001, 5}, {6002, 2}, {5001, 1}}},
                                               {30005, 5, 480, {{531, 400}, {1001, 1}, {1004, 1}, {6002, 5}, {5001, 2}}}}) {
            auto award = std::make_shared<vipmsg::SCMDVIPAWARD>();
            award->a_id = p.id;
            award->b_price = p.price;
            award->c_highPrice = 2 * p.price;
            award->d_lev = Socket::Int8(p.level);
            award->e_hasBuy = Socket::Int8(VipManager::AWARD_NOT_BOUGHT);
            award->e_pageGoods.clear();
            for (const auto& [id, count] : p.goods) {
                auto good = std::make_shared<vipmsg::SCMD501PageGoods>();
                good->a_id = id;
                good->b_num = count;
                award->e_pageGoods.push_back(good);
            }
            packs->a_awards.push_back(award);
        }
        // Both messages go straight into the manager singleton, as a handler would pass them on,
        // so this has to run before the window is opened.
        VipManager::getInstance()->vipInfoChange(state);
        VipManager::getInstance()->nextVipAwardChange(packs);
    }

    // Time moves only when frames() advances it.
    runtime::ScopedManualClock clock;

    // The hook table as it was before the feature modules were installed.
    GameBase::Main::controller::MainHooks::Table mSteps;
};

}  // namespace

TEST_F(VipPictures, TheVipWindowAndItsAwardList) {
    auto controller = VipController::getInstance();
    sampleVipState();
    raise("evt_show_ui_70");
    // The view is fetched again in every check because it may still be null right after the event.
    ASSERT_TRUE(framesUntil([&] {
        auto* window = controller->vipView();
        return window && window->stage() && cellAt(window->libaoList());
    }));
    shoot("vip-window", 200);

    raise("evt_show_ui_71");
    auto* awards = controller->awardList();
    ASSERT_TRUE(framesUntil([&] { return awards->stage() && cellAt(awards->list()); }));
    shoot("vip-award-list", 200);
    // Pack names and goods come from the sample item table.
    auto first = cellAt(awards->list());
    EXPECT_EQ(textIn(first.get(), "_N_label_name"), "侍从行囊");
    EXPECT_EQ(textIn(first.get(), "_N_itemname2"), "水晶");
}

TEST_F(VipPictures, TheDailyAwardWindow) {
    auto daily = GameBase::LoginAward::control::DailyAwardCtr::getInstance();
    auto states = std::make_shared<Socket::dailyawardCmd::SCMD3900>();
    // Day 7 is both the active day and the only entry in the claimable list.
    states->a_activeDay = Socket::Int8(7);
    states->c_turn = Socket::Int8(1);
    states->b_canGet.clear();
    auto day = std::make_shared<Socket::dailyawardCmd::SCMD3900Get>();
    day->a_day = Socket::Int8(7);
    states->b_canGet.push_back(day);
    daily->handler3900(states);
    raise("evt_show_ui_1000");
    auto view = daily->awardView();
    // Rows count from 0, so index 6 is day 7. Waiting for that row also proves that the list
    // reached it.
    ASSERT_TRUE(framesUntil([&] { return view->stage() && view->visible() && cellAt(view->awardList(), 6); }));
    shoot("daily-award", 200);
    // Day 7 (the claimable one) is scrolled into view: gold, then its diamonds.
    auto row = cellAt(view->awardList(), 6);
    EXPECT_EQ(textIn(row.get(), "_name"), "金币");
}

TEST_F(VipPictures, TheLevelUpPrompt) {
    // Called by hand so that the mediator is registered before the upgrade event is sent.
    GameBase::role::RoleMediator::instance()->onRegist();
    // The prompt's layout must be loaded first, since the texts checked below are read from its
    // content.
    ASSERT_TRUE(framesUntil([] { return GameBase::role::view::UpgradeTip::getInstance()->content() != nullptr; }));
    common::Events::GameDispatcher::sendNotify("Event_Role_Upgrade",
                                               runtime::Value::object({{"oldLevel", 11}, {"newLevel", 12}}));
    // About a second of frames lets the prompt appear before its state is checked and the picture
    // is taken.
    frames(30);
    ASSERT_TRUE(GameBase::role::view::UpgradeView::instance()->shown());
    shoot("level-up", 200);
    auto* tip = GameBase::role::view::UpgradeTip::getInstance()->content();
    EXPECT_EQ(textIn(tip, "_N_Label_lv_2"), "Lv.12");
    EXPECT_EQ(textIn(tip, "_N_Label_cost_2"), "+1") << "team cost 22 at 12 against 21 at 11";
}
