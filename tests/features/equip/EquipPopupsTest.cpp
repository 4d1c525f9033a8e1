// The comparison and material-source pop-ups: what each line-up place shows
// for an item, a gem's plain view, where the go button leads and when it is
// enabled, the buy button, and the controller's toggling on the two events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "display/text/TextField.h"
#include "features/equip/Module/EquipCompose/controller/EquipComposeCtrl.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/equip/Module/EquipCompose/view/EquipCompareView.h"
#include "features/equip/Module/EquipCompose/view/EquipTraceView.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "tests/features/equip/support/EquipEnv.h"
#include "ui/Module/sysTips/tips/AwardTip4.h"
#include "ui/common/uiComponents/Scale9Button.h"

using namespace equiptest;
using GameBase::MinorFight::model::MSSceneManger;
using Module::EquipCompose::controller::EquipComposeCtrl;
using Module::EquipCompose::manager::EquipComposeMrg;
using Module::EquipCompose::view::EquipCompareView;
using Module::EquipCompose::view::EquipTraceView;

namespace {

constexpr const char* HEAD = "Assets/ModelPic/Player/Head/";

// Each pop-up is made at its first use in a test and then reused, so a later item also has to
// clear what an earlier one showed.
class EquipPopups : public EquipEnv {
protected:
    // A test may have made either pop-up, both or none, so each is checked before it is disposed
    // of.
    void TearDown() override {
        if (compare) compare->dispose();
        if (trace) trace->dispose();
        compare.reset();
        trace.reset();
        EquipEnv::TearDown();
    }
    // showInfo takes no argument: the item travels through the manager's _cp_target, which
    // therefore has to be set first. Repeated calls return the same object, so a reference from an
    // earlier call stays good and shows the latest item.
    EquipCompareView& comparing(int32_t cfg) {
        EquipComposeMrg::getInstance()->_cp_target = cfg;
        if (!compare) {
            compare = std::make_shared<EquipCompareView>();
            EXPECT_TRUE(until([&] { return compare->skin() != nullptr; }));
        }
        compare->showInfo();
        return *compare;
    }
    // Works as comparing() does, with the material passed in _show_id.
    EquipTraceView& tracing(int32_t cfg) {
        EquipComposeMrg::getInstance()->_show_id = cfg;
        if (!trace) {
            trace = std::make_shared<EquipTraceView>();
            EXPECT_TRUE(until([&] { return trace->skin() != nullptr; }));
        }
        trace->showInfo();
        return *trace;
    }
    // Closes all six dungeons the cases use before opening the listed ones, so nothing stays open
    // from the case before.
    static void open(const std::vector<int32_t>& ids) {
        auto dungeons = MSSceneManger::getInstance();
        for (int32_t id : {5, 10, 11, 12, 13, 15}) dungeons->getCopyVo(id)->isOpen = false;
        for (int32_t id : ids) dungeons->getCopyVo(id)->isOpen = true;
    }
    std::shared_ptr<EquipCompareView> compare;
    std::shared_ptr<EquipTraceView> trace;
};

// The texts start with t710 for a difference to a worn piece, and with t714, t715 or t716 for the
// full attack, defence or health where nothing counts as worn. The club's 90 gives -10 against the
// blade's 100, +10 against the dagger's 80 and +90 against nothing.
TEST_F(EquipPopups, EachPlaceComparesTheItemWithWhatItsHeroWears) {
    hero(KNIGHT_ID, KNIGHT, 100, 1, 1);  // career 1, wears a blade (att 100)
    hero(8, MAGE, 90, 1, 2);             // career 2, level 90, wears a dagger (att 80)
    hero(9, SCOUT, 100, 1, 3);           // career 1, wears nothing
    own(1, BLADE, KNIGHT_ID);
    own(2, DAGGER, 8);
    using Place = EquipCompareView::Place;
    const uint32_t green = EquipCompareView::GAIN_COLOR, red = EquipCompareView::LOSS_COLOR;
    // Expected places run from 1 to 5 in line-up order. The sword gives the knight its full 120
    // and not 20, because the worn blade has career 0 and the sword career 1.
    struct Case {
        int32_t item;
        std::vector<Place> places;  // text, colour, cover, head, head picture, glow
    };
    const std::string knight = std::string(HEAD) + "11.png", mage = std::string(HEAD) + "22.png",
                      scout = std::string(HEAD) + "33.png";
    // Places 4 and 5 have no hero and stay blank for every item.
    const Place empty{"", 0, false, false, "", 0};
    // Only worn pieces of the item's own career count as what the hero wears there.
    const Case cases[] = {
        {SWORD,  // att 120, level 100, career 1
         {{"t714+120", green, false, true, knight, 1},
          {"", 0, true, true, mage, 0},  // another career, nothing of career 1 worn
          {"t714+120", green, false, true, scout, 1},
          empty,
          empty}},
        {CLUB,  // att 90, level 100, career 0
         {{"t710-10", red, false, true, knight, 2},
          {"t710+10", green, true, true, mage, 1},  // below the level: cover and gain
          {"t714+90", green, false, true, scout, 1},
          empty,
          empty}},
        {BLADE,  // att 100: what the knight wears
         {{"", 0, false, true, knight, 0},
          {"t710+20", green, true, true, mage, 1},
          {"t714+100", green, false, true, scout, 1},
          empty,
          empty}},
        {MAIL,  // part 3, hp 300, level 120, career 2
         {{"", 0, true, true, knight, 0},
          {"t716+300", green, true, true, mage, 1},
          {"", 0, true, true, scout, 1},
          empty,
          empty}},  // the glow of the last comparison stays
        {HELM,      // part 2, def 45, level 90, career 0
         {{"t715+45", green, false, true, knight, 1},
          {"t715+45", green, false, true, mage, 1},
          {"t715+45", green, false, true, scout, 1},
          empty,
          empty}},
    };
    // The order of the cases matters, because they share one pop-up. A place without a comparison
    // keeps its last glow: for the mail the scout's 1 comes from the blade before it, and the
    // knight's 0 from the same case.
    for (const auto& c : cases) {
        auto& pop = comparing(c.item);
        for (int32_t i = 1; i <= 5; ++i) {
            // Places count from 1, the vector from 0.
            const Place got = pop.place(i), want = c.places[i - 1];
            const std::string label = std::to_string(c.item) + " place " + std::to_string(i);
            EXPECT_EQ(got.text, want.text) << label;
            // Without a text the colour cannot be seen and may be left over from an earlier item,
            // so it is compared only when there is one.
            if (!want.text.empty()) {
                EXPECT_EQ(got.color, want.color) << label;
            }
            EXPECT_EQ(got.cover, want.cover) << label;
            EXPECT_EQ(got.head, want.head) << label;
            EXPECT_EQ(got.headPath, want.headPath) << label;
            EXPECT_EQ(got.glow, want.glow) << label;
        }
    }
    // Goes back to an item already shown, to check the head part of the pop-up: name, label, value
    // and the icon of the main attribute.
    auto& pop = comparing(SWORD);
    EXPECT_EQ(pop.nameField()->text(), "Sword Lv.100");
    EXPECT_EQ(pop.desField()->text(), "t707");
    EXPECT_EQ(pop.valueField()->text(), "120");
    EXPECT_EQ(pop.statIcon(), 1);
    EXPECT_EQ(comparing(MAIL).statIcon(), 3);
    EXPECT_EQ(comparing(MAIL).desField()->text(), "t708");

    // A gem: its description, no comparison; the heads stay.
    comparing(GEM);
    // The reference still points at the one pop-up, which now shows the gem: icon 0, and the
    // description where the value stood.
    EXPECT_EQ(pop.statIcon(), 0);
    EXPECT_EQ(pop.valueField()->text(), "a gem");
    EXPECT_EQ(pop.desField()->text(), "");
    // Just the three places with a hero are checked, since the others have no head that could
    // stay.
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(pop.place(i).text, "") << i;
        EXPECT_FALSE(pop.place(i).cover) << i;
        EXPECT_EQ(pop.place(i).glow, 0) << i;
        EXPECT_TRUE(pop.place(i).head) << i;
    }

    // Hiding stops every glow.
    comparing(SWORD);
    pop.setIsPop(true);
    step();
    pop.setIsPop(false);
    step();
    for (int32_t i = 1; i <= 5; ++i) EXPECT_EQ(pop.place(i).glow, 0) << i;
}

// A target of 0 means that there is nowhere to go, and then the button is off as well. The stone
// accepts its own dungeons alone, so 5 and 10 do not help it. For the ore, 12 is no multiple of
// five and 10 is of another kind, which leaves 5.
TEST_F(EquipPopups, TheGoButtonLeadsToAnOpenDungeonOnlyWhenThereIsOne) {
    struct Case {
        const char* what;
        int32_t material;
        std::vector<int32_t> open;
        int32_t target;
    };
    const Case cases[] = {
        {"its own dungeons, the second open", STONE, {12}, 12},
        {"its own dungeons, none open", STONE, {5, 10}, 0},
        {"every fifth: the largest open of kind 1", ORE, {12, 10, 5}, 5},
        {"every fifth: only one of another kind", ORE, {12, 10}, 0},
        {"no material row", SHARD, {5, 12}, 0},
    };
    for (const auto& c : cases) {
        // The dungeons are set before the pop-up is filled, because showInfo picks the target from
        // what is open at that moment.
        open(c.open);
        auto& pop = tracing(c.material);
        EXPECT_EQ(pop.target(), c.target) << c.what;
        EXPECT_EQ(pop.goButton()->touchable(), c.target > 0) << c.what;
        EXPECT_EQ(pop.goButton()->fontColor(), c.target > 0 ? EquipTraceView::FONT_ON : EquipTraceView::FONT_OFF)
            << c.what;
    }
    // A stack of seven, which the pop-up shows as the number held.
    own(1, STONE, 0, 0, 0, 7);
    open({12});
    auto& pop = tracing(STONE);
    step();
    EXPECT_EQ(pop.numText(), "7");
    EXPECT_EQ(pop.nameField()->text(), "Stone");
    EXPECT_EQ(pop.desField()->text(), "falls in the hills");
    // Shown first, so that the check after go() sees a real change from open to closed.
    pop.setIsPop(true);
    step();
    pop.go();
    step();
    // Going makes the target the current dungeon and hides the pop-up in the same action.
    EXPECT_EQ(MSSceneManger::getInstance()->copyVo->id, 12);
    EXPECT_FALSE(pop.isPop());

    // go() has hidden the pop-up, so it is shown again before the buy button is tried, and the
    // events raised so far are dropped.
    pop.setIsPop(true);
    step();
    takeEvents();
    // Counts the close notices, so that closing twice would be noticed too.
    int closes = 0;
    auto closed = pop.addEventListener(GameBase::WindowMgr::view::PopContainer::CLOSE_CONTAINER,
                                       engine::events::EventListener([&closes] { ++closes; }));
    pop.buy();
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"evt_show_content_5 63"}));
    EXPECT_EQ(closes, 1);
}

// One event both opens and closes: the controller flips the pop-up that is there. The item has to
// be in the manager before the event is raised, as the event carries none.
TEST_F(EquipPopups, TheEventsToggleThePopUps) {
    auto ctrl = EquipComposeCtrl::getInstance();
    // The step after the dispatch lets the change of state take effect before the test reads
    // isPop.
    auto raise = [](const char* type) {
        common::Events::ParamEvent event(type);
        common::Events::GameDispatcher::getInstance()->dispatchEvent(event);
        step();
    };
    EquipComposeMrg::getInstance()->_show_id = STONE;
    raise(EquipComposeCtrl::ONLY_SHOW_UI_EQUIP_TRACE);
    ASSERT_NE(ctrl->traceView(), nullptr);
    EXPECT_TRUE(ctrl->traceView()->isPop());
    raise(EquipComposeCtrl::ONLY_SHOW_UI_EQUIP_TRACE);
    EXPECT_FALSE(ctrl->traceView()->isPop());

    struct Case {
        int32_t item;
        bool pops;
        bool tip;
    };
    const Case cases[] = {{SHARD, false, false}, {STONE, false, true}, {SWORD, true, false}, {GEM, false, false}};
    // The cases depend on their order. The sword opens the comparison and the gem after it, raised
    // by the same event, finds it open and shuts it. The stone gets a tip instead, and the shard
    // neither.
    for (const auto& c : cases) {
        auto& tip = Module::sysTips::tips::AwardTip4::getInstance();
        // The tip is one shared object, so an item from an earlier case would otherwise still be
        // in it.
        tip.itemCfg.reset();
        EquipComposeMrg::getInstance()->_cp_target = c.item;
        raise(EquipComposeCtrl::ONLY_SHOW_UI_EQUIP_COMPARE);
        ASSERT_NE(ctrl->compareView(), nullptr) << c.item;          // made at the first call in any case
        EXPECT_EQ(ctrl->compareView()->isPop(), c.pops) << c.item;  // the gem toggles it shut again
        // has_value comes first, so an empty tip is not read. The id is compared too, so that a
        // tip for another item would not count.
        EXPECT_EQ(tip.itemCfg.has_value() && tip.itemCfg->id == c.item, c.tip) << c.item;
    }
}

}  // namespace
