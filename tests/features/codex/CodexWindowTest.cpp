// The codex controller and window over the sample bundle's layouts and tables
// (three chapters: 102 202 302, 101 201 301, 401 and a hidden 901), against
// the loopback peer: the collected lists from 3010 and 3011 with the group
// banner, the window's toggle, lists, kinds, "next" walk, pages and rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/text/TextField.h"
#include "features/codex/Module/tujian2/controller/Tujian2Ctrl.h"
#include "features/codex/Module/tujian2/manager/Tujian2Mgr.h"
#include "features/codex/Module/tujian2/view/Tujian2Combo.h"
#include "features/codex/Module/tujian2/view/Tujian2ComboList.h"
#include "features/codex/Module/tujian2/view/Tujian2Item.h"
#include "features/codex/Module/tujian2/view/Tujian2List.h"
#include "features/codex/Module/tujian2/view/Tujian2NameItem.h"
#include "features/codex/Module/tujian2/view/Tujian2NameList.h"
#include "features/codex/Module/tujian2/view/Tujian2View.h"
#include "features/codex/Module/tujian2/vo/Tujian2Instance.h"
#include "features/codex/Module/tujian2/vo/TujianVo.h"
#include "features/codex/Module/tujian3/view/Tujian3View.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/SkillRowsBattleAsks.h"
#include "mainscreen/Tour/HeadlessTap.h"
#include "net/Socket/tujian/SCMD3010.h"
#include "net/Socket/tujian/SCMD3011.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Consts/Color.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ServerSession.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/GameBase/WindowMgr/view/SplitBaseView.h"
#include "ui/Module/sysTips/tips/Banners.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace {

using ::common::Events::GameDispatcher;
using Module::tujian2::controller::Tujian2Ctrl;
using Module::tujian2::manager::Tujian2Mgr;
using Module::tujian2::view::Tujian2View;
using Module::YingLingNew::Start::model::YLStartManager;

// Two of the sample skills: 1 opens at level 1, 12 at 5 (the heroes start at level 1).
struct SampleSkills : Module::YingLingNew::common::SkillRowsBattleAsks {
    // An id other than 1 or 12 yields no row. The window copes by leaving that skill's title and
    // text empty, which is what the skill page test checks in its third place.
    std::optional<Module::YingLingNew::common::SkillLine> skillMain(int32_t id) override {
        if (id != 1 && id != 12) return std::nullopt;
        Module::YingLingNew::common::SkillLine line;
        line.id = id;
        line.name = "S" + std::to_string(id);
        line.des = "D" + std::to_string(id);
        // Skill 1 gets a cooldown of 2 and skill 12 one of 4, so the titles "(CD:2回合)" and
        // "(CD:4回合)" can be told apart in the assertions.
        line.cd = id == 1 ? 2 : 4;
        return line;
    }
};

// Serves both as the whole payload of a 3011 message and as one element of a 3010 list. The id
// travels as 16 bits, so test ids have to stay at or below 32767.
std::shared_ptr<Socket::tujian::SCMD3011> hero(int32_t cfg) {
    auto msg = std::make_shared<Socket::tujian::SCMD3011>();
    msg->a_cfg = Socket::Int16(static_cast<int16_t>(cfg));
    return msg;
}

// Puts a bar after every run, the last one included, so the result shows where runs split as well
// as what they say: runs "S1" and "(CD:2回合)" become "S1|(CD:2回合)|". An empty array gives an empty
// string.
std::string texts(const runtime::Array& runs) {
    std::string out;
    for (const auto& run : runs) out += run.get("text").toString() + "|";
    return out;
}

// Each test gets a fresh fixture, so `changes` starts at zero and counts just that test's
// notifications. The session plays the server, `ctrl` gives access to the window, and `model()`
// reads the shared manager behind both.
class CodexWindow : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w;
        w.sampleBundle = VELMORA_SAMPLE_BUNDLE;
        w.skin = Skin::Bundle;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.atlases = {{Tujian2View::ATLAS, "Assets/Ui/main/main"}};
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        // Leaving here means no session, a null `ctrl` and an unbound subscription, so TearDown
        // has to work with those too.
        if (!ready()) return;
        ::common::Seams::Seam<Module::YingLingNew::common::SkillRowsBattleAsks>::provide(
            std::make_shared<SampleSkills>());
        ASSERT_TRUE(session.connect());
        ctrl = Tujian2Ctrl::getInstance();
        // The listener captures this fixture, which is why the subscription is kept in a member
        // and cancelled explicitly.
        mChanges = GameDispatcher::addNotify(Module::tujian2::vo::Tujian2Instance::TUJIAN_INFO_CHANGE,
                                             runtime::Listener([this] { ++changes; }));
    }
    void TearDown() override {
        // Must come first: the callback writes to `changes`, so it has to be gone before the
        // fixture is taken down. The controller reference is dropped next, ahead of the base
        // class's own teardown.
        mChanges.cancel();
        ctrl.reset();
        FeatureStage::TearDown();
    }
    // Sends the ids in the given order with duplicates kept, so the tests can see what the model
    // does with both. A failed send ends only this helper, not the calling test.
    void collected(const std::vector<int32_t>& cfgs) {
        auto list = std::make_shared<Socket::tujian::SCMD3010>();
        for (int32_t cfg : cfgs) list->a_list.push_back(hero(cfg));
        ASSERT_TRUE(session.serverSends(3010, list));
    }
    // Each turn moves the engine clock by a thirtieth of a second and then runs the queued
    // callbacks. The default of three turns is a tenth of a second.
    void frames(int n = 3) {
        for (int i = 0; i < n; ++i) {
            engine().advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
    }
    // Call it once per test while the window is closed: the event toggles, so a second call would
    // close the window. EXPECT is used because gtest's ASSERT macros cannot return from a function
    // with a result.
    Tujian2View& opened() {
        GameDispatcher::sendNotify(Module::YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_TUJIAN);
        EXPECT_TRUE(testsupport::runLoopUntil([this] { return ctrl->codexView() && ctrl->codexView()->skin(); }));
        // The opening's fade holds the window stack until it ends.
        EXPECT_TRUE(testsupport::runLoopUntil([this] {
            // The fade advances with engine time, so the condition itself has to step a frame;
            // merely polling the lock would not move the clock.
            frames(1);
            return !GameBase::WindowMgr::view::PopContainer::lock();
        }));
        return *ctrl->codexView();
    }
    // The list's rows once each has its layout.
    template <class Row, class List>
    std::vector<Row*> rows(List* list) {
        // Refilled from scratch on every pass, since an earlier pass may have found just some of
        // the rows ready. The pointers are borrowed from the list's cells, so fetch them again
        // after an action that may rebuild the list.
        std::vector<Row*> out;
        const bool built = testsupport::runLoopUntil([&] {
            frames(1);
            out.clear();
            for (const auto& cell : list->getCells())
                if (auto* row = dynamic_cast<Row*>(cell.get()); row && row->skin()) out.push_back(row);
            // Requires every cell to be a Row with a skin. A cell of another type therefore ends
            // in a timeout rather than being skipped, while a list with no cells succeeds at once
            // with no rows.
            return out.size() == list->getCells().size();
        });
        EXPECT_TRUE(built) << "rows without their layout";
        return out;
    }
    static Tujian2Mgr& model() { return *Tujian2Mgr::getInstance(); }

    testsupport::ServerSession session;
    std::shared_ptr<Tujian2Ctrl> ctrl;
    int changes = 0;
    runtime::Subscription mChanges;
};

TEST_F(CodexWindow, CollectedListsComeFromTheServerAndAnnounceCompletedGroups) {
    // Four ids go in and three come out: 7777 is dropped, and the repeated 101 stays twice in its
    // original order. The whole list causes one notification, not one per hero.
    collected({101, 7777, 201, 101});
    EXPECT_EQ(model()._hasArr, (std::vector<int32_t>{101, 201, 101})) << "an unknown hero is left out";
    EXPECT_EQ(model()._hasArrMain, (std::vector<int32_t>{101, 201, 101}));
    EXPECT_EQ(changes, 1);
    collected({});
    EXPECT_TRUE(model()._hasArr.empty());
    EXPECT_EQ(changes, 2) << "an empty list empties both and still tells";

    // The banner is a shared instance, so its `vo` tells whether a group was announced and has to
    // be cleared by hand between checks.
    auto& banner = Module::sysTips::tips::TujianHeTip::getInstance();
    collected({101, 201});
    ASSERT_TRUE(session.serverSends(3011, hero(7777)));
    EXPECT_EQ(changes, 3) << "an unknown hero changes nothing";
    ASSERT_TRUE(session.serverSends(3011, hero(302)));
    EXPECT_FALSE(banner.vo) << "302's group still lacks 102 and 202";
    // 101 and 201 are already held, so 301 is the last of its chapter's three and triggers the
    // banner.
    ASSERT_TRUE(session.serverSends(3011, hero(301)));
    ASSERT_TRUE(banner.vo) << "301 completes the gatekeepers";
    EXPECT_EQ(banner.vo->zuHeName, "守门人");
    EXPECT_EQ(banner.vo->attributeValue, 30);
    // Without this reset the banner from the first 301 would still be there and the next check
    // could not tell old from new.
    banner.vo.reset();
    ASSERT_TRUE(session.serverSends(3011, hero(301)));
    EXPECT_FALSE(banner.vo) << "complete before: no second banner";
    // The second `collected` made it 3 and the unknown hero added nothing; 302, 301 and the
    // repeated 301 add one each, giving 6. A duplicate is still announced as a change even though
    // it brings no banner.
    EXPECT_EQ(changes, 6);
    EXPECT_EQ(model()._hasArr.back(), 301);
}

TEST_F(CodexWindow, TheBagsEventTogglesTheWindowAndAsksEachTime) {
    // Empties what was sent so far, so the comparison at the end sees nothing but the requests
    // caused by the two events.
    session.takeSentText();
    auto& view = opened();
    EXPECT_TRUE(view.isPop());
    GameDispatcher::sendNotify(Module::YingLingNew::Start::controller::YLCommonEvent::MERC_SHOW_TUJIAN);
    frames(20);
    EXPECT_FALSE(view.isPop());
    // Two requests for two events: the list is asked for on the closing toggle as well as on the
    // opening one.
    EXPECT_EQ(session.takeSentText(), (std::vector<std::string>{"3010:", "3010:"}));
}

TEST_F(CodexWindow, FirstOpeningShowsTheChaptersAndTheFirstHero) {
    // Of 102, 202 and 302 only 102 is sent, giving 1/3; 101, 201 and 301 give 3/3. In the last
    // chapter 901 is sent too, yet it counts neither as owned nor towards the total.
    collected({101, 201, 301, 102, 401, 901});
    auto& view = opened();
    auto chapters = rows<Module::tujian2::view::Tujian2Item>(view.chapterList());
    ASSERT_EQ(chapters.size(), 3u);
    EXPECT_EQ(chapters[0]->numText()->text(), "1/3");
    EXPECT_EQ(chapters[1]->numText()->text(), "3/3");
    EXPECT_EQ(chapters[2]->numText()->text(), "1/1") << "the hidden hero is not counted";
    EXPECT_TRUE(view.chapterList()->visible());
    EXPECT_FALSE(view.heroList()->visible());
    ASSERT_TRUE(view.currentVo());
    EXPECT_EQ(view.currentVo()->cfg, 102);
    EXPECT_EQ(model()._chapId, 0) << "no chapter opened yet";
    EXPECT_TRUE(view.infoPage()->visible());
    EXPECT_FALSE(view.skillText(1)->visible());
    auto bonds = rows<Module::tujian2::view::Tujian2Combo>(view.comboList());
    ASSERT_EQ(bonds.size(), 1u) << "102's bonds, less the one of another player's protagonist";
    const auto& parts = bonds[0]->parts();
    ASSERT_EQ(parts.size(), 4u);
    // The last part is copied from the result itself, so this line fixes the first three texts and
    // the number of runs. The bonus text is checked separately below for not being empty.
    EXPECT_EQ(texts(parts), "与|月之先知|同队|" + parts.back().get("text").toString() + "|");
    EXPECT_EQ(parts[1].get("color").toNumber(), 0xAAAAAA) << "not owned";
    EXPECT_FALSE(parts.back().get("text").toString().empty()) << "the bonus of the lowest level";
}

TEST_F(CodexWindow, HeroRowsNumbersColoursAndTheSelectedMark) {
    collected({101, 201, 102});
    auto& view = opened();
    auto chapters = rows<Module::tujian2::view::Tujian2Item>(view.chapterList());
    ASSERT_FALSE(chapters.empty());
    tour::HeadlessTap tap;
    // The tap is retried frame by frame until the helper reports that it went through, because the
    // row may still be moving when first tried.
    ASSERT_TRUE(testsupport::runLoopUntil([&] {
        frames(1);
        return tap.tapWhenSettled(engine(), chapters.front());
    }));
    frames();
    EXPECT_TRUE(view.heroList()->visible());
    EXPECT_TRUE(view.chapterHeader()->visible());
    EXPECT_EQ(view.chapterHeader()->numText()->text(), "1/3");
    frames();
    auto heroes = rows<Module::tujian2::view::Tujian2NameItem>(view.heroList());
    ASSERT_EQ(heroes.size(), 3u);
    EXPECT_EQ(heroes[0]->numText()->text(), "01");
    EXPECT_EQ(heroes[0]->nameText()->color(), ::common::Consts::Color::StarColor(3));
    EXPECT_TRUE(heroes[0]->selected()) << "the first hero is shown";
    EXPECT_EQ(heroes[1]->nameText()->color(), Module::tujian2::view::Tujian2NameItem::MISSING_COLOR);
    view.selectMer(heroes[1]->vo());
    frames();
    // Selecting may rebuild the cells, so the rows are fetched again instead of trusting the
    // earlier pointers.
    heroes = rows<Module::tujian2::view::Tujian2NameItem>(view.heroList());
    EXPECT_TRUE(heroes[1]->selected());
    EXPECT_EQ(model()._cfgId, 202);
    // Row numbers have two digits, "01" for the first row, and a number that already has two stays
    // as it is.
    EXPECT_EQ(Module::tujian2::view::Tujian2NameItem::sortText(10), "10");
}

TEST_F(CodexWindow, KindsAndTheNextWalkWrapRound) {
    auto& view = opened();
    // Right after the opening the first "next" selects the shown hero again and opens its chapter.
    view.showNext();
    EXPECT_EQ(view.currentVo()->cfg, 102);
    EXPECT_EQ(model()._chapId, 1);
    // Seven steps cover the seven visible heroes: the rest of chapter one, all of chapter two,
    // then 401. The hidden 901 is passed over and the walk lands on 102 again.
    const std::vector<int32_t> walk = {202, 302, 101, 201, 301, 401, 102};
    for (int32_t expected : walk) {
        view.showNext();
        EXPECT_EQ(view.currentVo()->cfg, expected);
    }
    view.selectMode(Tujian2Mgr::KIND_DEF, "Defence");
    EXPECT_EQ(view.currentVo()->cfg, 101) << "the first defence hero";
    EXPECT_TRUE(view.chapterList()->visible());
    EXPECT_EQ(rows<Module::tujian2::view::Tujian2Item>(view.chapterList()).size(), 1u);
    // The kind narrows the walk as well as the chapter list: two steps from 101 reach 301, and the
    // third returns to 101, where the unfiltered walk goes on to 401.
    view.showNext();
    view.showNext();
    EXPECT_EQ(view.currentVo()->cfg, 301);
    view.showNext();
    EXPECT_EQ(view.currentVo()->cfg, 101) << "one chapter of the kind: round again";
}

TEST_F(CodexWindow, SkillPageShowsCooldownsAndLockedLevels) {
    auto& view = opened();
    view.setShowType(2);
    EXPECT_FALSE(view.infoPage()->visible());
    EXPECT_TRUE(view.skillText(1)->visible());
    EXPECT_EQ(texts(view.skillTitle(1)), "S1|(CD:2回合)|");
    EXPECT_EQ(view.skillText(1)->text(), "D1");
    // Skill 12 opens at level 5 and the hero is at level 1, so a third run is added to the title.
    // Skill 1 opens at level 1 and has just the name and the cooldown. The added run is the last
    // one, hence `back()` for its colour.
    EXPECT_EQ(texts(view.skillTitle(2)), "S12|(CD:4回合)|(5级开启)|") << "level 1 below its opening level";
    EXPECT_EQ(view.skillTitle(2).back().get("color").toNumber(), Tujian2View::LOCK_COLOR);
    EXPECT_TRUE(view.skillTitle(3).empty()) << "no row for skill 14 here";
    EXPECT_EQ(view.skillText(3)->text(), "");
    EXPECT_GT(view.skillText(2)->y(), view.skillText(1)->y());
}

TEST_F(CodexWindow, TheSelectorChoosesByTheButtonsNameAndClosesOnTheNextTouch) {
    auto& view = opened();
    // The assertions inside return from the lambda alone, so the test body carries on after a
    // failed tap.
    auto tapOn = [&](const std::string& name) {
        tour::HeadlessTap tap;
        auto* target = tour::HeadlessTap::findNamed(&view, name);
        ASSERT_TRUE(target) << name;
        ASSERT_TRUE(testsupport::runLoopUntil([&] {
            frames(1);
            return tap.tapWhenSettled(engine(), target);
        }));
        // Gives the handlers of the tap's end time to run before the panel's state is read.
        frames(2);
    };
    tapOn("_N_btn_choose");
    EXPECT_TRUE(view.selectPanel()->visible()) << "the opening touch's end counts first";
    tapOn("_N_btn_choose_3");
    EXPECT_FALSE(view.selectPanel()->visible()) << "closed by the touch that chooses";
    EXPECT_EQ(view.selectType(), Tujian2Mgr::KIND_DEF);
    EXPECT_EQ(static_cast<::common::uiComponents::Scale9Button*>(tour::HeadlessTap::findNamed(&view, "_N_btn_choose"))
                  ->text(),
              "防御");
    EXPECT_EQ(view.currentVo()->cfg, 101);
}

TEST_F(CodexWindow, TheBondPageIsPooledBetweenOpenings) {
    GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::showEvent(Module::tujian3::view::Tujian3View::KEY));
    // The page is there as soon as the event has been sent, with no loop to run. Holding it in
    // `first` keeps the object alive, so the later comparison cannot match a new page that happens
    // to reuse the address.
    auto first = ctrl->bondPage();
    ASSERT_TRUE(first);
    // The end of the opening animation is dispatched by hand, so the test need not wait for it.
    first->dispatchEventWith(GameBase::WindowMgr::view::SplitBaseView::SPLIT_COMPLETED);
    EXPECT_EQ(ctrl->bondPage(), first) << "the opening's end keeps it";
    // Closing makes the controller let go of the page; the next show event then has to bring back
    // the same object, not build another.
    first->splitBack();
    EXPECT_FALSE(ctrl->bondPage());
    GameDispatcher::sendNotify(GameBase::WindowMgr::model::PopKey::showEvent(Module::tujian3::view::Tujian3View::KEY));
    EXPECT_EQ(ctrl->bondPage(), first);
}

}  // namespace
