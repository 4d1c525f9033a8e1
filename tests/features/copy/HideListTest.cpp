// The hidden-dungeon list over fixture layouts, with the catalogue and the
// battle controller's calls as recorded stand-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameBase/MinorFight/event/SceneEvent.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "battle/Module/Copy/Hide/model/HideVo.h"
#include "core/Config/ConfigManager.h"
#include "display/text/TextField.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideItem.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideList.h"
#include "features/copy/GameBase/MinorFight/view/ui/MinorHideView.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/TabBar.h"
#include "ui/common/uiComponents/data/DataProvider.h"

namespace {

using GameBase::MinorFight::view::ui::MinorHideItem;
using GameBase::MinorFight::view::ui::MinorHideView;
using Module::Copy::Entry::model::CopyVo;
using Module::Copy::Hide::model::HideVo;

// Puts the given components under one root sprite, so the fixtures pass just the children. Those
// are later looked up by name directly on the loaded skin.
std::string layout(const std::string& body) {
    return testsupport::FeatureStage::uiFile(R"(<view><component type="Sprite" name="root" x="0" y="0">)" + body +
                                             "</component></view>");
}

// The text is left empty, so whatever a test reads from the label was put there by the cell.
std::string label(const std::string& name, int y) {
    return R"(<component type="Label" name=")" + name + R"(" text="" width="200" height="24" x="150" y=")" +
           std::to_string(y) + R"(" size="14" color="0xFFFFFF"/>)";
}

// Derives the shown values from the id, so a test can work them out again: 101 gives the name
// "Copy 101" and, by integer division, level 10. State 2 is what the New tab lists.
std::shared_ptr<HideVo> hidden(int32_t copyId, int32_t state) {
    auto vo = std::make_shared<HideVo>();
    vo->copyId = copyId;
    vo->state = state;
    vo->name = "Copy " + std::to_string(copyId);
    vo->lev = copyId / 10;
    vo->discover = "the well";
    return vo;
}

// Runs the list view against a catalogue made of four functions that read this fixture's table and
// copies and log what the view asks for. Tests change the table, raise the same events a user or
// the bus would, and compare the listed ids and the logs. The functions capture the fixture
// itself, so the view must not outlive it.
class HideListTest : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w;
        w.color = 0x000000;
        w.tipsLayer = Layer::OnStage;
        // Captions are glued to values without added spacing, so the blanks belong to the texts:
        // "Costs " + 6 + " stamina".
        w.texts = {{980, "Found at "}, {981, "Lv."}, {982, "New"}, {983, "All"}, {984, "Costs "}, {985, " stamina"}};
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        // If the stage didn't come up, the bundle isn't touched.
        if (!ready()) return;
        const std::string ui = Config::ConfigManager::UI_FILE_PATH;
        // Layouts must be in the bundle before a view or cell is created, since those load them by
        // path. The tab labels "a,b" are placeholders that the view replaces with texts 982 and
        // 983.
        bundle.write(
            ui + MinorHideView::LAYOUT,
            layout(
                R"(<component type="TabBar" name="_tabBar" styleName="TabBarNo" labels="a,b" direction="horizontal" )"
                R"(x="20" y="20" width="300" height="50" gap="4" fontSize="14" enabled="true"/>)"
                R"(<component type="Sprite" name="_itemContainer" x="20" y="100"/>)"));
        bundle.write(ui + MinorHideItem::LAYOUT, layout(label("_txtMapName", 0) + label("_txtLev", 30) +
                                                        label("_txtDiscover", 60) + label("_txtNEW", 90) +
                                                        R"(<component type="Sprite" name="_bgStatus" x="0" y="0"/>)"
                                                        R"(<component type="BitmapEx" name="_icon" x="0" y="0"/>)"));
        // Id 101 gets power 6 (101 - 95) and picture number 1001 (101 + 900). Ids 104 and 999,
        // used in the tests, have no record on purpose and take the path without one.
        for (int32_t id : {101, 102, 103}) {
            auto copy = std::make_shared<CopyVo>();
            copy->id = id;
            copy->power = id - 95;
            copy->bgRes = id + 900;
            copies[id] = copy;
        }
    }

    void TearDown() override {
        // The view is null when a test ended before open(). It is disposed before the base class
        // takes the stage down.
        if (view) view->dispose();
        view.reset();
        FeatureStage::TearDown();
    }

    // The catalogue's rule: the records of that state, every record for 0.
    MinorHideView::Catalogue catalogue() {
        // The order is fixed by position: list by state, dungeon by id, information request, scene
        // switch. The lookup tests count() first, because copies[id] on an unknown id would add a
        // null entry to the map.
        return {[this](int32_t state) {
                    // Logged before filtering, so asked shows each query the view makes, including
                    // those that find nothing.
                    asked.push_back(state);
                    std::vector<std::shared_ptr<HideVo>> out;
                    for (const auto& vo : table)
                        if (state == 0 || vo->state == state) out.push_back(vo);
                    return out;
                },
                [this](int32_t id) { return copies.count(id) ? copies[id] : nullptr; },
                [this](int32_t page) { calls.push_back("requestHideInfo " + std::to_string(page)); },
                [this](int32_t id) { calls.push_back("switchScene " + std::to_string(id)); }};
    }

    void open() {
        view = std::make_shared<MinorHideView>(catalogue());
        // ASSERT_TRUE needs a function returning void, so the view is kept in a member and not
        // returned.
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return view->skin() != nullptr; }));
    }
    std::vector<int32_t> listed() {
        std::vector<int32_t> ids;
        auto items = view->itemList()->data()->toArray();
        for (const auto& item : items) ids.push_back(item.as<HideVo>()->copyId);
        return ids;
    }
    void clickTab(int index) {
        // Sends the index together with the caption the tab really shows, because the view picks
        // its filter by caption.
        common::uiComponents::TabBarEvent click(common::uiComponents::TabBarEvent::TabBarItemClick, index,
                                                runtime::Value(view->tab()->labels()[index]));
        view->tab()->dispatchEvent(&click);
    }
    void select(const std::shared_ptr<HideVo>& vo) {
        // Stands in for a tap on a cell: the list's select event carries the record itself, so no
        // cell has to be laid out.
        engine::events::Event pick("select", false, runtime::Value(vo));
        view->itemList()->dispatchEvent(&pick);
    }

    // Taps the middle of an alert's button.
    void press(const std::shared_ptr<common::uiComponents::Alert>& alert, const std::string& name) {
        for (auto& button : alert->buttons()) {
            if (button->name() != name) continue;
            // Adds the alert's position, the button's position inside it and half the button's
            // size, which gives the stage point the touch needs.
            const double x = alert->x() + button->x() + button->width() / 2;
            const double y = alert->y() + button->y() + button->height() / 2;
            touch("began", x, y);
            touch("ended", x, y);
            // Leaves the loop at once, since the tap closes the alert whose buttons are being
            // walked.
            return;
        }
        FAIL() << "no button " << name;
    }

    // Rows come back in this order, so the expected id lists follow it too.
    std::vector<std::shared_ptr<HideVo>> table;
    std::map<int32_t, std::shared_ptr<CopyVo>> copies;
    std::vector<int32_t> asked;
    std::vector<std::string> calls;
    std::shared_ptr<MinorHideView> view;
};

TEST_F(HideListTest, TabsFilterTheList) {
    // Empty at first; the bus's change event lists what arrived.
    open();
    EXPECT_EQ(view->tab()->labels(), (std::vector<std::string>{"New", "All"}));
    EXPECT_TRUE(listed().empty());
    table = {hidden(101, 2), hidden(102, 3), hidden(103, 1), hidden(104, 2)};
    // Filling the table changes nothing on screen by itself; the view asks again when it hears
    // this event.
    common::Events::GameDispatcher::sendNotify(GameBase::MinorFight::event::SceneEvent::HIDE_INFO_CHANGE);
    struct Step {
        int tab;
        std::vector<int32_t> ids;
    };
    // Tab 0 lists state 2, which is 101 and 104; tab 1 lists all four. It goes All, New, All to
    // show that narrowing the list loses no records.
    for (const auto& [tab, ids] :
         std::vector<Step>{{1, {101, 102, 103, 104}}, {0, {101, 104}}, {1, {101, 102, 103, 104}}}) {
        clickTab(tab);
        EXPECT_EQ(listed(), ids) << "tab " << tab;
    }
    // One query per refresh: opening (2), the change event (2), then the three clicks (0, 2, 0).
    // The view therefore starts on New.
    EXPECT_EQ(asked, (std::vector<int32_t>{2, 2, 0, 2, 0}));
    // A caption that is neither keeps the filter.
    common::uiComponents::TabBarEvent other(common::uiComponents::TabBarEvent::TabBarItemClick, 0, runtime::Value("x"));
    // Index 0 is the New tab, but its caption "x" matches neither label, so the type stays 0, the
    // All filter. Choosing by index would have made it 2.
    view->tab()->dispatchEvent(&other);
    EXPECT_EQ(view->type(), 0);
}

TEST_F(HideListTest, CellsShowTheirStateAndPicture) {
    // States 2 and 3 cover the marked and the unmarked cell; 999 is marked but has no dungeon
    // record.
    table = {hidden(101, 2), hidden(102, 3), hidden(999, 2)};
    open();
    clickTab(1);
    struct Case {
        int32_t id;
        bool fresh;
        std::string picture;
    };
    for (const auto& c : std::vector<Case>{{101, true, "Assets/scene/resNew/1001.jpg"},
                                           {102, false, "Assets/scene/resNew/1002.jpg"},
                                           {999, true, ""}}) {
        // The result is dereferenced unchecked, so each case id must be in the table.
        auto vo = std::find_if(table.begin(), table.end(), [&](auto& v) { return v->copyId == c.id; });
        auto cell = std::make_shared<MinorHideItem>(*vo, copies.count(c.id) ? copies[c.id] : nullptr);
        ASSERT_TRUE(testsupport::runLoopUntil([&] { return cell->skin() != nullptr; }));
        auto* root = cell->skin().get();
        auto text = [&](const char* name) {
            auto* field = dynamic_cast<engine::text::TextField*>(root->getChildByName(name));
            // A missing label reads as "?", which fails the comparison instead of crashing the
            // test.
            return field ? field->text() : std::string("?");
        };
        EXPECT_EQ(text("_txtMapName"), "Copy " + std::to_string(c.id));
        EXPECT_EQ(text("_txtLev"), "Lv." + std::to_string(c.id / 10));
        EXPECT_EQ(text("_txtDiscover"), "Found at the well");
        EXPECT_EQ(root->getChildByName("_txtNEW")->visible(), c.fresh) << c.id;
        EXPECT_EQ(root->getChildByName("_bgStatus")->visible(), c.fresh) << c.id;
        // The picture comes from the dungeon record, 101 giving 1001.jpg. Without one the path is
        // empty, while name, level and place still show because the hidden record supplies them.
        EXPECT_EQ(cell->picture(), c.picture);
        cell->dispose();
    }
}

TEST_F(HideListTest, EnteringAsksFirstAndCancelChangesNothing) {
    table = {hidden(101, 2), hidden(999, 2)};
    open();
    view->setIsPop(true);
    EXPECT_EQ(calls, std::vector<std::string>{"requestHideInfo 0"});
    // Opening has logged its information request; clearing it leaves the log to scene switches.
    calls.clear();

    // No record, no cost: nothing.
    select(table[1]);
    EXPECT_TRUE(common::uiComponents::Alert::openAlerts().empty());

    // CANCEL goes first, on the same record: the log must still be empty when the second alert
    // opens, which shows that cancelling switched nothing.
    for (const char* button : {"CANCEL", "OK"}) {
        select(table[0]);
        ASSERT_EQ(common::uiComponents::Alert::openAlerts().size(), 1u);
        auto alert = common::uiComponents::Alert::openAlerts().front();
        EXPECT_EQ(alert->text(), "Costs 6 stamina");
        EXPECT_EQ(calls, std::vector<std::string>{}) << button;
        press(alert, button);
        EXPECT_TRUE(common::uiComponents::Alert::openAlerts().empty());
    }
    // Two alerts, one switch: the entry comes from OK.
    EXPECT_EQ(calls, std::vector<std::string>{"switchScene 101"});
    EXPECT_EQ(view->selectVo(), table[0]);
}

}  // namespace
