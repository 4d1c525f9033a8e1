// The emblem cells, the strengthening page and the set-bonus tip, built from the
// sample folder's layouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Display/EffectMovie.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/strong/EmblemPopupView.h"
#include "features/emblem/Module/emblem/strong/EmblemStrongView.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/emblem/Module/emblem/wear/EmblemMerList.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/emblem/support/EmblemEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace emblemtest {
namespace {

using Module::emblem::Controller::EmblemCtrl;
using Module::emblem::strong::EmblemPopupView;
using Module::emblem::strong::EmblemStrongView;
using Module::emblem::wear::EmblemItem;
using Module::emblem::wear::EmblemMer;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;

// Drives the emblem pages through the events and touches a player would cause, and reads the
// outcome back from named layout parts, sent frames, alerts and raised events. A test usually
// stores emblems with own(), picks a hero and opens the page, whose layouts arrive later, so
// open() turns the event loop until they are there. After that, changed emblem records reach the
// page through bagChanged() or a direct update call. Reading the captured frames or events also
// empties them, which is why some calls drop their result just before the step under test.
std::string textIn(engine::display::DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
    // The marker keeps a missing field, or a part that is no text field, apart from a field whose
    // text is empty.
    return field ? field->text() : "<none>";
}
// Asks only the part itself, not its parents. A missing part and a hidden one both give false.
bool shownIn(engine::display::DisplayObject* root, const std::string& name) {
    auto* object = testsupport::namedIn(root, name);
    return object && object->visible();
}

class EmblemPagesTest : public EmblemEnv {
protected:
    // When the base fixture is not ready, nothing here may touch the connection. The 1000 gold
    // lets a tap on the button get past the gold check unless a test lowers it.
    void SetUp() override {
        EmblemEnv::SetUp();
        if (!ready()) return;
        connect();
        Config::AccountInfo::money = 1000;
    }
    // Opens the strengthening page and waits for its layout and its cells'.
    EmblemStrongView& open() {
        // Failures are recorded with EXPECT because ASSERT cannot be used in a function that
        // returns a value. The returned reference relies on the controller keeping its page alive
        // after the local handle is gone.
        raise("evt_show_ui_92");
        auto page = EmblemCtrl::getInstance()->strongView();
        EXPECT_TRUE(page);
        EXPECT_TRUE(testsupport::runLoopUntil(
            [&] { return page->skin() && page->cell(3) && page->cell(3)->skin() && page->cell(1)->skin(); }));
        page->updateAll();
        return *page;
    }
    // Stores the hero under the strengthening page's own purpose, so picks made for other pages
    // stay apart. The tests call it before open(), so that the page starts on that hero.
    void pick(int32_t hero) {
        YLSelectManager::getInstance()->setSelectArr(EmblemStrongView::MERC_SELECT_EMBLEM_STRONG,
                                                     {Socket::MercId(hero)});
    }
    // The bag reports a change, as the item controller does after 1200.
    static void bagChanged() { ::common::Events::GameDispatcher::sendNotify("item_change"); }
    std::vector<std::string> sentFrames() { return session.takeSentText(); }
    // Builds the expected text of a request: the command number, then the id as four bytes,
    // highest first. Id 11 gives "1221:0 0 0 11" and id 300 would give "1221:0 0 1 44". The
    // unsigned copy keeps the top byte between 0 and 255 for a negative id too.
    static std::string frame1221(int32_t id) {
        const uint32_t v = static_cast<uint32_t>(id);
        return "1221:" + std::to_string(v >> 24) + " " + std::to_string((v >> 16) & 255) + " " +
               std::to_string((v >> 8) & 255) + " " + std::to_string(v & 255);
    }
    static engine::display::DisplayObject* skinOf(EmblemStrongView& page) { return page.skin().get(); }
    void tapButton(EmblemStrongView& page) { tap(testsupport::namedIn(skinOf(page), "_N_btn_qh_1")); }
};

TEST_F(EmblemPagesTest, EmblemCellsShowLevelGradeMarkAndEmptySlot) {
    // The picture changes at grades 8 and 14, so both sides of each border are checked: 7 and 8,
    // 13 and 14.
    EXPECT_STREQ(EmblemItem::rankTexture(0), "emblem_icon_je01");
    EXPECT_STREQ(EmblemItem::rankTexture(7), "emblem_icon_je01");
    EXPECT_STREQ(EmblemItem::rankTexture(8), "emblem_icon_je02");
    EXPECT_STREQ(EmblemItem::rankTexture(13), "emblem_icon_je02");
    EXPECT_STREQ(EmblemItem::rankTexture(14), "emblem_icon_je03");

    auto worn = own(11, ATTACK, KNIGHT, 5, 8);
    auto cell = std::make_shared<EmblemItem>();
    cell->mode = Module::emblem::EmblemInstance::EMBLEM_ITEM_STRONG;
    cell->_isEquip = 2;
    cell->setInfo(worn);  // before the layout: kept and shown once it is built
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell->skin() != nullptr; }));
    EXPECT_EQ(textIn(cell.get(), "_N_label_lvnum"), "Lv.5");
    EXPECT_EQ(textIn(cell.get(), "_N_label_ranknum"), "8");
    EXPECT_TRUE(shownIn(cell.get(), "_N_bitmap_rankbg"));
    EXPECT_FALSE(cell->checked());
    auto* lvBg = testsupport::namedIn(cell.get(), "_N_canvas_lvbg");
    ASSERT_TRUE(lvBg);
    // Taken while the text is "Lv.5". Level 123 needs a wider background, which has to grow to the
    // left for this sum to stay the same.
    const double rightEdge = lvBg->x() + lvBg->width();
    // The marked emblem is kept per cell mode as a world id; the cell compares it with its own
    // record when setInfo runs again.
    model().select_dic[Module::emblem::EmblemInstance::EMBLEM_ITEM_STRONG] = 11;
    worn->strong = 123;
    cell->setInfo(worn);
    EXPECT_TRUE(shownIn(cell.get(), "_N_canvas_choose_bg3"));
    EXPECT_DOUBLE_EQ(lvBg->x() + lvBg->width(), rightEdge) << "the level background keeps its right edge";

    cell->setInfo(nullptr);
    EXPECT_TRUE(shownIn(cell.get(), "_N_bitmap_goodicon")) << "an empty slot shows its kind's picture";
    EXPECT_FALSE(shownIn(cell.get(), "_N_canvas_choose_bg3"));
    EXPECT_EQ(textIn(cell.get(), "_N_label_lvnum"), "");
    auto blank = std::make_shared<Module::Item::Record::ItemBase>();
    blank->world_id = -1;
    // The stored pick now equals the blank record's id of -1, so a bare comparison of ids would
    // mark the empty cell.
    model().select_dic[Module::emblem::EmblemInstance::EMBLEM_ITEM_STRONG] = -1;
    cell->_isEquip = 0;
    cell->setInfo(blank);
    EXPECT_FALSE(shownIn(cell.get(), "_N_bitmap_goodicon")) << "a bag grid's blank cell shows an empty frame";
    EXPECT_FALSE(shownIn(cell.get(), "_N_canvas_choose_bg3")) << "a blank record is never marked";

    // Starts a second clip while the first is still there. The new one has to take its place, and
    // argument 0 puts it at the position for a failure.
    cell->PlayEffect(1);
    auto first = cell->effect();
    cell->PlayEffect(0);
    ASSERT_TRUE(cell->effect());
    EXPECT_NE(cell->effect(), first);
    EXPECT_EQ(cell->effect()->x(), EmblemItem::EFFECT_FAILED_X);
    // Counts the clips among the cell's children, since effect() alone would not show an old clip
    // left on the display list.
    int clips = 0;
    for (int32_t i = 0; i < cell->numChildren(); ++i)
        clips += dynamic_cast<::common::Display::EffectMovie*>(cell->getChildAt(i)) != nullptr;
    EXPECT_EQ(clips, 1);
    // Sends the completion event by hand, so the test need not play the clip to its end.
    cell->effect()->dispatchEventWith(::common::Display::EffectMovie::EVENT_COMPLETE);
    EXPECT_FALSE(cell->effect()) << "the clip goes when it completes";
}

TEST_F(EmblemPagesTest, HeroCellsMarkOnlyTheListsPickAndShowTheGradeBadge) {
    auto& page = open();
    auto* list = page.merList();
    ASSERT_TRUE(list);
    std::vector<std::string> marks;
    // Writes each filled hero cell as a short label: the id, "*" for the pick mark and "j" for the
    // grade badge, so "2j" is hero 2 with a badge and no mark. The lambda returns a copy, so an
    // earlier result survives the next call, which clears the shared vector.
    auto readMarks = [&] {
        marks.clear();
        for (const auto& c : list->getCells()) {
            auto* mer = dynamic_cast<EmblemMer*>(c.get());
            if (!mer || !mer->vo()) continue;
            marks.push_back(std::to_string(mer->vo()->mercId) + (shownIn(mer, "_N_canvas_choose") ? "*" : "") +
                            (shownIn(mer, "_N_canvas_jingying") ? "j" : ""));
        }
        return marks;
    };
    // Thirty steps of a thirtieth make one second of animation time for the list before the loop
    // below waits for its cells.
    for (int frame = 0; frame < 30; ++frame) engine::core::Engine::juggler()->advanceTime(1.0 / 30);
    // Three labels are not enough: a cell can have its hero before its layout, and its marks can
    // only be read from the layout.
    EXPECT_TRUE(testsupport::runLoopUntil([&] {
        if (readMarks().size() != 3) return false;
        for (const auto& c : list->getCells())
            if (!static_cast<EmblemMer*>(c.get())->skin()) return false;
        return true;
    }));
    readMarks();
    const auto before = readMarks();
    ASSERT_EQ(before.size(), 3u);
    int picked = 0;
    for (const auto& m : before) picked += m.find('*') != std::string::npos;
    EXPECT_EQ(picked, 1) << "only the first pick of purpose 13 carries the mark";
    // A label begins with the hero's id, so m[0] == '2' selects the one hero expected to have the
    // badge; the others must lack it.
    for (const auto& m : before) EXPECT_EQ(m.find('j') != std::string::npos, m[0] == '2') << m << ": rank 2 only";

    // A record with default values stands for a cell without a hero, which must hide its level,
    // portrait, badge and mark.
    auto none = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    auto empty = std::make_shared<EmblemMer>(none);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return empty->skin() != nullptr; }));
    for (const char* part :
         {"_N_label_lv", "_N_bitmap_head", "_N_canvas_car", "_N_canvas_jingying", "_N_canvas_choose"})
        EXPECT_FALSE(shownIn(empty.get(), part)) << part;
}

TEST_F(EmblemPagesTest, ThePanelShowsNowAndNextCostAndLimit) {
    own(11, ATTACK, KNIGHT, 3, 1);
    own(12, GUARD, KNIGHT, 0);
    pick(KNIGHT);
    auto& page = open();
    auto* skin = skinOf(page);
    // Nothing has been tapped yet, so the page itself chose between the two worn emblems and wrote
    // its choice to both places in the model.
    EXPECT_EQ(model().STRONG_ITEM, 11) << "the lowest occupied slot";
    EXPECT_EQ(model().select_dic[Module::emblem::EmblemInstance::EMBLEM_ITEM_STRONG], 11);
    EXPECT_TRUE(page.cell(1)->checked());
    EXPECT_EQ(textIn(skin, "_N_label_embelmname_1"), "Ember");
    EXPECT_EQ(textIn(skin, "_N_label_lvnum_1"), "3");
    EXPECT_EQ(textIn(skin, "_N_label_atknum_1"), "23") << "7 x 3 x 1.1";
    EXPECT_EQ(textIn(skin, "_N_label_lvnum_2"), "4");
    // The next level is worked out by the same rule: 7 x 4 x 1.1 = 30.8, cut to 30.
    EXPECT_EQ(textIn(skin, "_N_label_atknum_2"), "30");
    EXPECT_EQ(textIn(skin, "_N_label_expense_1"), "10");
    // Sample texts read "t" and their number, so this is text 759 followed by the star's level cap
    // of 10.
    EXPECT_EQ(textIn(skin, "_N_label_need_lv"), "t75910");
    EXPECT_EQ(textIn(skin, "_N_label_need_money"), "t1512");
    EXPECT_TRUE(shownIn(skin, "_N_atk_icon"));
    EXPECT_FALSE(shownIn(skin, "_N_def_icon"));
    EXPECT_FALSE(shownIn(skin, "_N_bitmap_discount"));

    tap(page.cell(2));
    EXPECT_EQ(model().STRONG_ITEM, 12);
    EXPECT_TRUE(page.cell(2)->checked());
    EXPECT_FALSE(page.cell(1)->checked());
    // At level 0 the emblem gives nothing yet, and level 1 gives GUARD's 5. The cost of 3 is the
    // row for kind 2 at level 0.
    EXPECT_EQ(textIn(skin, "_N_label_atknum_1"), "0");
    EXPECT_EQ(textIn(skin, "_N_label_atknum_2"), "5");
    EXPECT_EQ(textIn(skin, "_N_label_expense_1"), "3");
    EXPECT_TRUE(shownIn(skin, "_N_def_icon_2"));

    // The offer: ceil(cost x 0.8) and the mark.
    struct Case {
        int32_t cfg, level;
        const char* normal;
        const char* offered;
    };
    // Rounding goes up: 7 x 0.8 = 5.6 costs 6, 3 x 0.8 = 2.4 still costs 3, and 100 x 0.8 costs
    // 80. Emblem 12 is replaced for each case while it stays the selected one.
    for (const auto& c : {Case{ATTACK, 0, "7", "6"}, Case{GUARD, 0, "3", "3"}, Case{HEART, 0, "100", "80"}}) {
        own(12, c.cfg, KNIGHT, c.level);
        setOffer(false);
        page.updateEquipInfo();
        EXPECT_EQ(textIn(skin, "_N_label_expense_1"), c.normal);
        // From here the page gets no direct call. The new price has to come from its own answer to
        // the notification.
        setOffer(true);
        ::common::Events::GameDispatcher::sendNotify("welfare_gg_change");
        EXPECT_EQ(textIn(skin, "_N_label_expense_1"), c.offered);
        EXPECT_TRUE(shownIn(skin, "_N_bitmap_discount"));
    }
}

TEST_F(EmblemPagesTest, TheButtonsChecksRefuseWithTheirTextAndSendNothing) {
    pick(KNIGHT);
    auto& page = open();
    // Drops the frames sent while connecting and opening, so that the first case sees only its
    // own.
    sentFrames();
    struct Case {
        const char* what;
        int32_t cfg, level;
        const char* line;
        const char* refusal;  // "" sends
    };
    // The first case is refused below its cap, with another text than the two at the cap. Those
    // two share a refusal and differ in the line above the button: ATTACK has a further star and
    // shows 760, GUARD has none and shows 761. LOOSE has no star row, so even level 500 is no
    // limit and the request goes out.
    const Case cases[] = {
        {"level 300 under a cap of 320", ATTACK2, 300, "t759320", "t1601"},
        {"at the cap, a further star", ATTACK, 10, "t760", "t762"},
        {"at the cap, the top star", GUARD, 10, "t761", "t762"},
        {"no star row: no cap", LOOSE, 500, "", ""},
    };
    for (const auto& c : cases) {
        ::common::uiComponents::manager::TipsManager::hide();
        own(11, c.cfg, KNIGHT, c.level);
        // Selected by hand, because the hero wore nothing when the page opened.
        model().STRONG_ITEM = 11;
        page.updateEquipInfo();
        EXPECT_EQ(textIn(skinOf(page), "_N_label_need_lv"), c.line) << c.what;
        tapButton(page);
        EXPECT_EQ(warning(), c.refusal) << c.what;
        // A refusal text that is not empty means no frame at all; an empty one means exactly one
        // request for emblem 11.
        EXPECT_EQ(sentFrames(), (*c.refusal ? std::vector<std::string>{} : std::vector<std::string>{frame1221(11)}))
            << c.what;
    }
    ::common::uiComponents::manager::TipsManager::hide();
    // Hero 0 means the bag. The next bag report has to clear the selection, or the button would
    // still ask for an emblem the hero no longer wears.
    own(11, ATTACK, 0, 1);  // taken off: the hero wears nothing
    bagChanged();
    EXPECT_EQ(model().STRONG_ITEM, 0);
    tapButton(page);
    EXPECT_EQ(warning(), "t764");
    EXPECT_TRUE(sentFrames().empty());
}

TEST_F(EmblemPagesTest, GoldBelowTheCostAsksAndGoldEqualToItSends) {
    own(11, HEART, KNIGHT, 0);  // 100 gold
    pick(KNIGHT);
    auto& page = open();
    sentFrames();
    // One below the cost of 100. Together with the 100 further down this fixes the border: only
    // less gold than the cost opens the question.
    Config::AccountInfo::money = 99;
    tapButton(page);
    ASSERT_EQ(::common::uiComponents::Alert::openAlerts().size(), 1u);
    auto alert = ::common::uiComponents::Alert::openAlerts().front();
    EXPECT_EQ(alert->text(), "t1202");
    std::shared_ptr<::common::uiComponents::Scale9Button> yes;
    for (const auto& b : alert->buttons())
        if (b->text() == "t1203") yes = b;
    ASSERT_TRUE(yes) << "the YES button reads text 1203";
    EXPECT_TRUE(sentFrames().empty());
    // Empties the recorded events, so that the list below holds only what the YES button raises.
    events();
    tap(yes.get());
    EXPECT_EQ(events(), std::vector<std::string>{"evt_show_content_49"});
    Config::AccountInfo::money = 100;
    tapButton(page);
    EXPECT_EQ(sentFrames(), std::vector<std::string>{frame1221(11)});
}

TEST_F(EmblemPagesTest, SuccessShowsWhenTheBagReportsTheRaisedLevel) {
    auto emblem = own(11, ATTACK, KNIGHT, 3);
    pick(KNIGHT);
    auto& page = open();
    sentFrames();
    events();
    tapButton(page);
    tapButton(page);  // a second tap before the answer asks again
    // The page does not hold back a second request; both taps reach the socket.
    EXPECT_EQ(sentFrames(), (std::vector<std::string>{frame1221(11), frame1221(11)}));
    EXPECT_TRUE(events().empty()) << "nothing shows while the request is on its way";
    EXPECT_FALSE(page.cell(1)->effect());

    bagChanged();  // another change of the bag, the level still 3 (a refusal leaves it so)
    EXPECT_TRUE(events().empty());
    // Changes the stored record itself, as a server answer would. The page learns of it only from
    // the next report, where level 4 against the remembered 3 counts as the success.
    emblem->strong = 4;
    bagChanged();
    EXPECT_EQ(events(), std::vector<std::string>{"FlutterWordEffect t1205"});
    EXPECT_TRUE(page.cell(1)->effect());
    EXPECT_EQ(textIn(skinOf(page), "_N_label_lvnum_1"), "4");
    // Two requests went out but the level rose once, so a further report at level 4 must stay
    // silent.
    bagChanged();
    EXPECT_TRUE(events().empty()) << "one success for one raise";
}

TEST_F(EmblemPagesTest, TierPanelAndTheTipItOpens) {
    pick(KNIGHT);
    auto& page = open();
    auto* skin = skinOf(page);
    EXPECT_FALSE(shownIn(skin, "_N_btn_add")) << "no tier reached";
    EXPECT_TRUE(shownIn(skin, "_N_btn_next"));
    EXPECT_EQ(textIn(skin, "_N_label_next2"), "1");

    // Two emblems at level 5 and one at 4 reach tier 1 but not tier 2, which wants three at 5. The
    // panel therefore shows 1 as reached and 2 as next.
    own(11, ATTACK, KNIGHT, 5);
    own(12, GUARD, KNIGHT, 5);
    own(13, HEART, MAGE, 4);
    bagChanged();
    EXPECT_TRUE(shownIn(skin, "_N_btn_add"));
    EXPECT_EQ(textIn(skin, "_N_label_add2"), "1");
    EXPECT_EQ(textIn(skin, "_N_label_next2"), "2");

    tap(testsupport::namedIn(skin, "_N_btn_next"));
    auto tip = EmblemCtrl::getInstance()->popupView();
    ASSERT_TRUE(tip);
    // The tip exists before its layout does, and its text fields can only be read once it is
    // shown.
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return tip->shown(); }));
    ASSERT_TRUE(tip->titleText() && tip->activeText() && tip->descText() && tip->effectText());
    EXPECT_EQ(tip->titleText()->text(), "2t39");
    EXPECT_EQ(tip->activeText()->text(), "t1670(2/3)") << "two line-up emblems at level 5, three needed";
    EXPECT_EQ(tip->descText()->text(), "Three at 5");
    EXPECT_EQ(tip->effectText()->color(), EmblemPopupView::MISSING_COLOR);

    // The levels are now 5, 5, 9 and 9. Two at 9 reach tier 3, so the panel goes from 1 straight
    // to 3 and has no next tier to offer.
    own(13, HEART, MAGE, 9);
    own(14, ATTACK, MAGE, 9);
    bagChanged();
    EXPECT_EQ(textIn(skin, "_N_label_add2"), "3");
    EXPECT_FALSE(shownIn(skin, "_N_btn_next")) << "the highest tier reached";
}

TEST_F(EmblemPagesTest, TheTipClosesOnTheFirstEndedTouchAfterItIsArmed) {
    EmblemPopupView tip;
    // The arguments are the number of emblems that count and the tier: 3 of the 3 that tier 2
    // needs, hence the colour for a reached tier.
    tip.showTip(3, 2);  // before the layout: remembered
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return tip.shown(); }));
    ASSERT_TRUE(tip.activeText() && tip.effectText());
    EXPECT_EQ(tip.activeText()->text(), "t1670(3/3)");
    EXPECT_EQ(tip.effectText()->color(), EmblemPopupView::REACHED_COLOR);
    auto* stage = StageManager::StageProxy::GStage();
    ASSERT_TRUE(stage);
    tap(stage);  // the touch that opened it ends within 100 ms
    EXPECT_TRUE(tip.shown());
    // The clock only makes the delay due; runPending() then runs the waiting step that arms the
    // tip. In the other order it would stay unarmed.
    session.clock().advance(EmblemPopupView::ARM_DELAY_MS);
    runtime::EventLoop::instance().runPending();
    EXPECT_TRUE(tip.armed());
    tip.showTip(1, 2);  // shown again: new texts, no second listener
    EXPECT_EQ(tip.activeText()->text(), "t1670(1/3)");
    EXPECT_EQ(tip.effectText()->color(), EmblemPopupView::MISSING_COLOR);
    // One touch must be enough even after the second showTip, and touching the panel itself closes
    // the tip just as a touch elsewhere does.
    tap(tip.skin().get());  // on the panel too
    EXPECT_FALSE(tip.shown());
    EXPECT_FALSE(tip.armed());
}

}  // namespace
}  // namespace emblemtest
