// The advance, rising-star and transfer pages, built from the sample folder's
// layouts: what they show, the checks before a request, the frames they send
// and the results they play.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/AccountInfo.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/emblem/Module/emblem/Controller/EmblemCtrl.h"
#include "features/emblem/Module/emblem/EmblemInstance.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/advance/EmblemAdvanceView.h"
#include "features/emblem/Module/emblem/trans/EmblemTransView.h"
#include "features/emblem/Module/emblem/upstar/EmblemUpstarView.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "net/Socket/itemCmd/SCMD1222.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/emblem/support/EmblemEnv.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/LoopWait.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace emblemtest {
namespace grades {

using Module::emblem::advance::EmblemAdvanceView;
using Module::emblem::Controller::EmblemCtrl;
using Module::emblem::upstar::EmblemUpstarView;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;

std::string textIn(engine::display::DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
    return field ? field->text() : "<none>";
}
// A missing field gives 0, which is also the value of black, so a comparison proves the field
// exists just when the expected colour is not black.
uint32_t colorIn(engine::display::DisplayObject* root, const std::string& name) {
    auto* field = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(root, name));
    return field ? field->color() : 0;
}
// False both for a hidden object and for a missing one. An expectation of false therefore does not
// prove that the object exists.
bool shownIn(engine::display::DisplayObject* root, const std::string& name) {
    auto* object = testsupport::namedIn(root, name);
    return object && object->visible();
}

// Common ground for the three page tests: small grade and star tables whose costs can be checked
// by hand, an account with no money, and helpers that open a page, choose a hero and press a
// button.
class EmblemGradePagesTest : public EmblemEnv {
protected:
    void SetUp() override {
        EmblemEnv::SetUp();
        if (!ready()) return;
        // Grades with materials: 0 and 1 can advance, 2 is the top.
        writeXml(
            Module::emblem::Manager::EmblemMgr::RANK_FILE,
            R"(<item id="0" att_rate="0" success_rate="0.29" cost_item="6001" cost_num="5" protect_cost="50" cost="20"/>
            <item id="1" att_rate="0.5" success_rate="0.35" cost_item="6001" cost_num="2" protect_cost="10" cost="5"/>
            <item id="2" att_rate="0.25" success_rate="0.57"/>)");
        // A chain of two stars: 5101 rises to 5102 for three units of 6001 at level 10, with
        // missing units at 50 each, and next_id 0 marks 5102 as the end.
        writeXml(Module::emblem::Manager::EmblemMgr::UPSTAR_FILE,
                 R"(<item id="5101" stuff_id="6001" num="3" max_lv="10" need_lv="10" next_id="5102" cost="50"/>
            <item id="5102" max_lv="320" next_id="0"/>)");
        connect();
        for (const char* type : {"evt_show_content_40", "evt_show_content_5"}) listen(type);
        // The balances are static and would otherwise carry over from an earlier test, so they
        // start at zero.
        Config::AccountInfo::diamond = 0;
        Config::AccountInfo::crystal = 0;
    }
    // Opens a page by its window event and fetches it through the given getter of the controller.
    // The returned reference stays valid while the controller holds the page, so a test must not
    // use it after the page has gone back.
    template <class Page>
    Page& open(const std::string& event, const std::shared_ptr<Page>& (EmblemCtrl::*page)() const) {
        raise(event);
        auto shown = (EmblemCtrl::getInstance().get()->*page)();
        EXPECT_TRUE(shown);
        // Skins arrive over turns of the main loop. The page's own skin and those of cells 1 and 3
        // must be there before fields are looked up by name.
        EXPECT_TRUE(testsupport::runLoopUntil(
            [&] { return shown->skin() && shown->cell(1) && shown->cell(1)->skin() && shown->cell(3)->skin(); }));
        // Fills the page again now that the skins exist, from the bag and the chosen hero as they
        // stand at this moment.
        shown->updateAll();
        return *shown;
    }
    EmblemAdvanceView& advance() { return open<EmblemAdvanceView>("evt_show_ui_93", &EmblemCtrl::advanceView); }
    EmblemUpstarView& upstar() { return open<EmblemUpstarView>("evt_show_ui_101", &EmblemCtrl::upstarView); }
    // The choice of hero is stored under a purpose number, so the pick must use the purpose that
    // the page under test reads.
    static void pick(int32_t purpose, int32_t hero) {
        YLSelectManager::getInstance()->setSelectArr(purpose, {Socket::MercId(hero)});
    }
    // Changing an owned item in place tells nobody; this event is what makes an open page read the
    // bag again.
    static void bagChanged() { ::common::Events::GameDispatcher::sendNotify("item_change"); }
    // Hides an earlier tip before the tap, so warning() afterwards speaks of this press alone and
    // "" means that nothing was refused.
    template <class Page>
    void press(Page& page, const char* name) {
        ::common::uiComponents::manager::TipsManager::hide();
        tap(testsupport::namedIn(page.skin().get(), name));
    }
    // Reading also empties the list, so a test calls this once to discard earlier frames and later
    // compares exact lists.
    std::vector<std::string> sent() { return session.takeSentText(); }
};

TEST_F(EmblemGradePagesTest, TheAdvanceShowsGradeFactorRateAndMaterial) {
    // The factor is a surplus over one: 0.5 is shown as x1.5, and a factor of 0 as x1.
    EXPECT_EQ(EmblemAdvanceView::valueWithFactor(120, 0.5), "120x1.5");
    EXPECT_EQ(EmblemAdvanceView::valueWithFactor(120, 0), "120x1");
    EXPECT_EQ(EmblemAdvanceView::valueWithFactor(120, 0.25), "120x1.25");
    // Item 11 is strengthened to level 10 at grade 0, and item 12 below to level 4 at grade 2, the
    // top row of the table.
    own(11, ATTACK, KNIGHT, 10, 0);
    own(12, GUARD, KNIGHT, 4, 2);
    own(50, ORE, 0, 0)->stack_num = 3;
    pick(EmblemAdvanceView::MERC_SELECT_EMBLEM_ADVANCE, KNIGHT);
    auto& page = advance();
    auto* skin = page.skin().get();
    // Opening the page already chooses the emblem in the first cell, without a tap.
    EXPECT_EQ(model().ADVANCE_ITEM, 11);
    EXPECT_TRUE(page.cell(1)->checked());
    EXPECT_EQ(textIn(skin, "_N_label_embelmname_1"), "Ember");
    EXPECT_EQ(textIn(skin, "_N_label_jjnum_1"), "0t765");
    EXPECT_EQ(textIn(skin, "_N_label_jjnum_2"), "1t766");
    EXPECT_EQ(textIn(skin, "_N_label_atknum_1"), "70x1");
    // The value after advancing takes its factor from the next grade's row: grade 1 has 0.5, hence
    // x1.5, while grade 0 above has 0.
    EXPECT_EQ(textIn(skin, "_N_label_atknum_2"), "70x1.5");
    // The percentage is cut off and not rounded. In floating point 0.29 x 100 falls a hair short
    // of 29, so 28 is shown.
    EXPECT_EQ(textIn(skin, "_N_label_rate"), "28%") << "0.29 x 100 is just below 29";
    EXPECT_EQ(textIn(skin, "_N_label_lvnum"), "3/5");
    EXPECT_EQ(colorIn(skin, "_N_label_lvnum"), EmblemAdvanceView::RED);
    // Five units are needed and three owned, so the missing two cost 2 x 20 = 40.
    EXPECT_EQ(textIn(skin, "_N_label_autobuy"), "40") << "two units short at 20";
    EXPECT_EQ(textIn(skin, "_N_protect_cost"), "50");
    EXPECT_TRUE(shownIn(skin, "_N_bitmap_goodicon"));
    EXPECT_TRUE(shownIn(skin, "_N_atk_icon_2"));

    tap(page.cell(2));  // grade 2: the top, its value from the strengthening level alone
    EXPECT_EQ(model().ADVANCE_ITEM, 12);
    // Grade 2 has no row after it, so the fields for the next grade are emptied and do not keep
    // the text of the first emblem.
    EXPECT_EQ(textIn(skin, "_N_label_jjnum_2"), "");
    EXPECT_EQ(textIn(skin, "_N_label_atknum_1"), "20x1.25");
    EXPECT_EQ(textIn(skin, "_N_label_atknum_2"), "");
    EXPECT_EQ(textIn(skin, "_N_label_rate"), "56%") << "0.57 x 100 is just below 57";
    // The top row names no material and no cost, so there is nothing to buy.
    EXPECT_EQ(textIn(skin, "_N_label_autobuy"), "0");
    press(page, "_N_btn_jj_1");
    EXPECT_EQ(warning(), "t767");
}

TEST_F(EmblemGradePagesTest, TheAdvanceChecksRunInOrderAndTheLastSendsIdProtectionAndBuying) {
    own(11, ATTACK, KNIGHT, 10, 0);
    own(50, ORE, 0, 0)->stack_num = 3;  // 3 of 5: 40 diamonds buy the rest
    pick(EmblemAdvanceView::MERC_SELECT_EMBLEM_ADVANCE, KNIGHT);
    auto& page = advance();
    // Discards what opening the page has sent, so the first case starts from an empty list.
    sent();
    struct Case {
        const char* what;
        bool protect, buy;
        int64_t diamond, crystal;
        const char* refusal;  // "" sends
    };
    // Each row gets past the check that stopped the row before it: material, then the price of the
    // missing units, then the protection. The 1000 crystals in the second row do not help, because
    // missing material is paid in diamonds alone. In the third, 60 - 40 leaves 20 diamonds, and
    // with 29 crystals that makes 49, one below 50.
    const Case cases[] = {
        {"short of material, no buying", false, false, 1000, 1000, "t768"},
        {"buying with 39 diamonds", false, true, 39, 1000, "t244"},
        {"60 - 40 + 29 below the protection's 50", true, true, 60, 29, "t769"},
        {"60 - 40 + 30 covers it", true, true, 60, 30, ""},
    };
    for (const auto& c : cases) {
        // The page stays open across the cases and a tap flips the tick, so it is tapped just when
        // its state differs from the one wanted.
        if (page.protect() != c.protect) tap(testsupport::namedIn(page.skin().get(), "_N_label_touch"));
        if (page.autoBuy() != c.buy) tap(testsupport::namedIn(page.skin().get(), "_N_label_touch2"));
        ASSERT_EQ(page.protect(), c.protect) << c.what;
        ASSERT_EQ(page.autoBuy(), c.buy) << c.what;
        Config::AccountInfo::diamond = c.diamond;
        Config::AccountInfo::crystal = c.crystal;
        press(page, "_N_btn_jj_1");
        EXPECT_EQ(warning(), c.refusal) << c.what;
        // The numbers after the id are the bytes of the body: four for the item id 11, then the
        // protection and the buying ticks. A refused case must send nothing.
        EXPECT_EQ(sent(), (*c.refusal ? std::vector<std::string>{} : std::vector<std::string>{"1222:0 0 0 11 1 1"}))
            << c.what;
    }
    // Enough material: buying costs nothing, protection alone needs diamonds or crystals.
    own(50, ORE, 0, 0)->stack_num = 5;
    bagChanged();
    EXPECT_EQ(page.buyCost(), 0);
    Config::AccountInfo::diamond = 0;
    // With no diamonds at all, 50 crystals alone meet the protection cost of 50.
    Config::AccountInfo::crystal = 50;
    press(page, "_N_btn_jj_1");
    EXPECT_EQ(warning(), "");
    EXPECT_EQ(sent(), std::vector<std::string>{"1222:0 0 0 11 1 1"}) << "the ticks stay as they were";

    pick(EmblemAdvanceView::MERC_SELECT_EMBLEM_ADVANCE, SCOUT);  // wears nothing
    // The new choice of hero is taken in by this refresh, and the chosen item falls back to 0
    // because SCOUT has no emblem to offer.
    page.updateAll();
    EXPECT_EQ(model().ADVANCE_ITEM, 0);
    EXPECT_TRUE(shownIn(page.cell(1), "_N_bitmap_goodicon")) << "the empty slot's picture";
    press(page, "_N_btn_jj_1");
    EXPECT_EQ(warning(), "t770");
    EXPECT_TRUE(sent().empty());
}

TEST_F(EmblemGradePagesTest, TheServersVerdictPlaysOnTheChosenCellAndTheMaterialBoxLeadsTwoWays) {
    own(11, ATTACK, KNIGHT, 10, 0);
    own(12, GUARD, KNIGHT, 4, 1);
    pick(EmblemAdvanceView::MERC_SELECT_EMBLEM_ADVANCE, KNIGHT);
    auto& page = advance();
    // The second cell is chosen in place of the first one taken on opening, so an effect that
    // always played on cell 1 would be caught.
    tap(page.cell(2));
    // Empties the event log, since the size check in the loop counts exactly what one answer
    // causes.
    events();
    for (const auto& [success, words, x] :
         {std::tuple{1, "t1207", Module::emblem::wear::EmblemItem::EFFECT_DONE_X},
          std::tuple{0, "t1208", Module::emblem::wear::EmblemItem::EFFECT_FAILED_X}}) {
        auto answer = std::make_shared<Socket::itemCmd::SCMD1222>();
        answer->is_success = Socket::Int8(success);
        ASSERT_TRUE(session.serverSends(1222, answer));
        // The effect does not have to be there when the answer is delivered, so the loop is turned
        // until the cell has one.
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return page.cell(2)->effect() != nullptr; }));
        const auto got = events();
        // One answer makes two events: the controller's result on the bus first, then the floating
        // words.
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[1], std::string("FlutterWordEffect ") + words);
        EXPECT_EQ(page.cell(2)->effect()->x(), x);
        EXPECT_FALSE(page.cell(1)->effect());
        // Ends the effect by hand. Otherwise the wait in the second round would be met at once by
        // the effect of the first.
        page.cell(2)->OnCircleEffEnd();
    }

    using ::common::uiComponents::Alert;
    // The same box is opened twice, once for each way out; the count of one open alert in the
    // second round also shows that the first box has closed.
    for (const auto& [caption, event] :
         {std::pair{"t1242", "evt_show_content_40 113"}, std::pair{"t1243", "evt_show_content_5 63"}}) {
        press(page, "_N_btn_jj_2");
        ASSERT_EQ(Alert::openAlerts().size(), 1u);
        auto box = Alert::openAlerts().front();
        EXPECT_EQ(box->text(), "t1241");
        // The button is found by its caption, so the test does not depend on the order of the
        // buttons in the box.
        std::shared_ptr<::common::uiComponents::Scale9Button> button;
        for (const auto& b : box->buttons())
            if (b->text() == caption) button = b;
        ASSERT_TRUE(button) << caption;
        tap(button.get());
        EXPECT_EQ(events(), std::vector<std::string>{event});
    }
}

// Walks one emblem from refused to risen: level, material and diamonds are put right one after the
// other, each with its own warning, then the request goes out and the bag confirms the rise.
TEST_F(EmblemGradePagesTest, TheRisingStarShowsNowAndAfterAndChecksBeforeItSends) {
    auto emblem = own(11, ATTACK, KNIGHT, 9);
    own(50, ORE, 0, 0)->stack_num = 1;
    // The purpose number under which the rising-star page looks up its hero.
    pick(15, KNIGHT);
    auto& page = upstar();
    auto* skin = page.skin().get();
    EXPECT_EQ(textIn(skin, "_N_label_jjnum_1"), "3t748");
    EXPECT_EQ(textIn(skin, "_N_label_atknum_1"), "63");
    // The texts here show as "t" and their id, so this reads as text 749, the level cap 10, then
    // text 750.
    EXPECT_EQ(textIn(skin, "_N_label_qhlv_1"), "t74910t750");
    // After text 751 come the level reached and the level needed, 9 of 10, which is why the field
    // is red.
    EXPECT_EQ(textIn(skin, "_N_label_qhlv_3"), "t7519/10");
    EXPECT_EQ(colorIn(skin, "_N_label_qhlv_3"), EmblemUpstarView::RED);
    EXPECT_EQ(textIn(skin, "_N_label_lvnum"), "1/3");
    // One of three units is owned, so the missing two cost 2 x 50 = 100.
    EXPECT_EQ(textIn(skin, "_N_label_autobuy"), "100");
    EXPECT_EQ(textIn(skin, "_N_label_embelmname_2"), "Blaze");
    EXPECT_EQ(textIn(skin, "_N_label_jjnum_2"), "4t752");
    EXPECT_EQ(textIn(skin, "_N_label_atknum_2"), "81");
    // The cap after the rise, 320, comes from the row of 5102, the star that 5101 leads to.
    EXPECT_EQ(textIn(skin, "_N_label_qhlv_2"), "t753320t754");
    sent();
    press(page, "_N_btn_jj_1");
    EXPECT_EQ(warning(), "t756") << "a level short refuses whatever the material";

    // Changes the owned item directly, which raises the level to the 10 that is needed; the page
    // notices at the bag event that follows.
    emblem->strong = 10;
    bagChanged();
    EXPECT_EQ(colorIn(skin, "_N_label_qhlv_3"), EmblemUpstarView::GREEN);
    press(page, "_N_btn_jj_1");
    // The level now passes, so the next check speaks: material is short and buying is not ticked.
    EXPECT_EQ(warning(), "t757");
    tap(testsupport::namedIn(skin, "_N_label_touch2"));
    ASSERT_TRUE(page.autoBuy());
    // One diamond below the price of 100, then exactly 100 further down, which pins the limit as
    // enough when equal.
    Config::AccountInfo::diamond = 99;
    press(page, "_N_btn_jj_1");
    EXPECT_EQ(warning(), "t244");
    EXPECT_TRUE(sent().empty());
    Config::AccountInfo::diamond = 100;
    events();
    press(page, "_N_btn_jj_1");
    EXPECT_EQ(warning(), "");
    // Four bytes for the item id 11 and one for the buying tick; unlike the advance request there
    // is no protection byte.
    EXPECT_EQ(sent(), std::vector<std::string>{"1224:0 0 0 11 1"});

    // The success waits for the bag to report the higher star; a refusal shows none.
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(page.cell(1)->effect());
    // A bag event on its own must not count as success, since the item still has its old
    // definition.
    bagChanged();
    EXPECT_TRUE(events().empty());
    // The higher star is a new definition on the same item, and this change is what the page takes
    // as the sign of success.
    emblem->cfg_id = ATTACK2;
    bagChanged();
    EXPECT_EQ(events(), std::vector<std::string>{"FlutterWordEffect t1206"});
    EXPECT_TRUE(page.cell(1)->effect());
    EXPECT_EQ(textIn(skin, "_N_label_jjnum_1"), "4t748");
    EXPECT_EQ(textIn(skin, "_N_label_embelmname_2"), "") << "the top star shows nothing after";
    bagChanged();
    EXPECT_TRUE(events().empty()) << "one success for one rise";
    press(page, "_N_btn_jj_1");
    // At the top star the press is refused for that reason, though no material is owned in full
    // either.
    EXPECT_EQ(warning(), "t755");

    // The event name is put together from the window's key, so the test follows the lookup table
    // and holds no number of its own.
    const std::string tower =
        "evt_show_content_" + std::to_string(GameBase::Main::view::map::ContentPopDic::getTypeByKey(
                                  GameBase::WindowMgr::model::PopKey::HZ_COPY));
    // The log records just the types it listens to, so this one has to be added before the press.
    listen(tower);
    press(page, "_N_btn_jj_2");
    EXPECT_EQ(events(), std::vector<std::string>{tower + " 76"});
}

TEST_F(EmblemGradePagesTest, TheTransferPageOpensEmptyAndSendsNothing) {
    // An emblem is owned on purpose, so the empty page and the missing request cannot be put down
    // to an empty bag.
    own(11, ATTACK, KNIGHT, 9);
    sent();
    raise("evt_show_ui_94");
    auto page = EmblemCtrl::getInstance()->transView();
    ASSERT_TRUE(page);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return page->skin() && page->cell(1) && page->cell(1)->skin(); }));
    auto* skin = page->skin().get();
    auto* add = testsupport::namedIn(skin, "_N_btn_add_1");
    ASSERT_TRUE(add);
    // The cells are placed relative to the layout's add button, 70 to the left and 10 down, so the
    // expected position is worked out from the button and not written as fixed numbers.
    EXPECT_EQ(page->cell(1)->x(), add->x() - 70);
    EXPECT_EQ(page->cell(1)->y(), add->y() + 10);
    // Children with a higher index are drawn later, so the button must come after the cell to lie
    // above it.
    EXPECT_GT(skin->getChildIndex(add), skin->getChildIndex(page->cell(1))) << "the add button lies above its cell";
    EXPECT_FALSE(shownIn(page->cell(2), "_N_bitmap_goodicon")) << "no slot, no picture";
    auto* name = dynamic_cast<engine::text::TextField*>(testsupport::namedIn(skin, "_N_label_name_1"));
    ASSERT_TRUE(name);
    // Plants a text that the layout does not have, so the empty name after the bag event proves
    // that the refresh clears the field.
    name->setText("stale");
    bagChanged();
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(textIn(skin, "_N_label_title_1"), "传出") << "the titles keep the layout's text";
    tap(page->cell(1));
    // Both the cell and the button are tapped, and neither may lead to a request.
    tap(add);
    EXPECT_TRUE(sent().empty());
}

}  // namespace grades
}  // namespace emblemtest
