// The vocation awakening page and its level preview over fixture tables and
// layouts: the strip's heroes, the open careers, the tabs and active marks,
// 1559 and 1560 from the page and its cells, the skill rows a cell shows, the
// redraw on a state change only while the page is taken, and the preview's
// levels; the return button of these pages and the exchange page.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/herogrowth/Module/vocationAwake/model/VocationAwakeMgr.h"
#include "features/herogrowth/Module/vocationAwake/model/vo/VocationAwakeVo.h"
#include "features/herogrowth/Module/vocationAwake/view/VocationAwakePreview.h"
#include "features/herogrowth/Module/vocationAwake/view/VocationAwakeView.h"
#include "features/herogrowth/Module/vocationAwake/view/item/VocationAwakeCell.h"
#include "features/herogrowth/Module/yingLingExchange/view/YLExchangeView.h"
#include "mainscreen/GameBase/Main/view/map/ContentBtnType.h"
#include "net/Socket/vocationAwake/SCMD1560.h"
#include "net/Socket/vocationAwake/SCMD1560Info.h"
#include "net/Socket/vocationAwake/SCMD1561.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/lang/XML.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/herogrowth/support/GrowthEnv.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using namespace growthtest;
using common::Events::GameDispatcher;
using common::uiComponents::manager::TipsManager;
using Module::vocationAwake::model::VocationAwakeMgr;
using Module::vocationAwake::view::VocationAwakePreview;
using Module::vocationAwake::view::VocationAwakeView;
using Module::vocationAwake::view::item::VocationAwakeCell;
using Module::YingLingNew::SelectHelper::model::YLSelectManager;
using Bytes = std::vector<uint8_t>;
namespace awake = Socket::vocationAwake;

namespace {

// The key under which YLSelectManager holds the hero chosen on this page. Tests seed it with
// setSelectArr before building a view, or read it back after clickMer, so both sides have to use
// the page's own constant.
constexpr int32_t AWAKE_PICK = VocationAwakeView::PICK;

// One learned skill as the server reports it: branch, skill, level. The numbers go into Int8
// wrappers, so fixture ids have to stay small; 11 and 12 fit where a five-figure id would not.
std::shared_ptr<awake::SCMD1560Info> learned(int awakeId, int id, int level) {
    auto s = std::make_shared<awake::SCMD1560Info>();
    s->a_awakeId = Socket::Int8(awakeId);
    s->b_skillId = Socket::Int8(id);
    s->c_level = Socket::Int8(level);
    return s;
}

// The fixture writes a skill table for career 2 and keeps the page and the preview as members, so
// that TearDown can dispose them even when an assertion ends a test early. A test makes the view
// it needs; the other pointer stays null.
class AwakePages : public GrowthEnv {
protected:
    void SetUp() override {
        GrowthEnv::SetUp();
        // The base set-up returns early when the stage is not ready. The derived part has to stop
        // as well, since the texts and the bundle belong to that stage.
        if (!ready()) return;
        useTexts({{1859, "Upgrade"}, {1860, "Learn"}, {1864, "closed career"}, {1866, "Learn it?"}, {1166, "Yes"},
                  {1167, "No"}, {1168, "OK"}, {1169, "Cancel"}});
        // Career 2: branch 1 has skill 11 (five levels) and skill 10 (two), branch 2 skill 12.
        std::string rows;
        // The numbers follow from the level, so a shown text tells which row was read: level 3 of
        // skill 11 has propINum 30, propIINum 3 and desc "d11.3".
        auto row = [&](int id, int awakeId, int level) {
            rows += R"(<item id=")" + std::to_string(id) + R"(" career="2" awakeId=")" + std::to_string(awakeId) +
                    R"(" level=")" + std::to_string(level) + R"(" skillName="S)" + std::to_string(id) +
                    R"(" propINum=")" + std::to_string(10 * level) + R"(" propIINum=")" + std::to_string(level) +
                    R"(" desc="d)" + std::to_string(id) + "." + std::to_string(level) + R"("/>)";
        };
        // Skill 11 is written before skill 10 on purpose: a list that shows 10 first can then come
        // from sorting by id, not from the table's order.
        for (int lv = 1; lv <= 5; ++lv) row(11, 1, lv);
        row(10, 1, 1);
        row(10, 1, 2);
        row(12, 2, 1);
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + VocationAwakeMgr::FILE, "<root>" + rows + "</root>");
    }
    void TearDown() override {
        // The casts to the shared base let one loop serve both types. Views are disposed before
        // the base class tears the stage down, and dispose has to bear a second call, because the
        // redraw test has already disposed its page when it gets here.
        for (auto* p : {static_cast<GameBase::Main::view::ContentView*>(page.get()),
                        static_cast<GameBase::Main::view::ContentView*>(preview.get())})
            if (p) p->dispose();
        page.reset();
        preview.reset();
        GrowthEnv::TearDown();
    }
    // The layout arrives through the event loop, so the page has no buttons right after
    // OnGetFromPool; the wait ends once the activation button exists. The closing sent() empties
    // the record of frames, so a test later sees just what its own taps caused.
    void build() {
        page = std::make_shared<VocationAwakeView>();
        page->OnGetFromPool();
        ASSERT_TRUE(turnUntil([this] { return page->activeButton() != nullptr; }));
        sent();
    }
    // The hero's awakening state as the server sends it.
    void stateOf(int merId, int active, std::vector<std::shared_ptr<awake::SCMD1560Info>> skills) {
        // The list set here replaces the former one, leaving merId as the sole hero on record.
        // Setting it raises no event: a test that wants a redraw sends UPDATE_CURRENT_SELECT
        // itself or calls updateInfo.
        auto r = std::make_shared<awake::SCMD1560>();
        r->b_merId = Socket::Int32(merId);
        r->a_awakeId = Socket::Int8(active);
        r->c_vocationList = std::move(skills);
        auto all = std::make_shared<awake::SCMD1561>();
        all->a_vocationList = {r};
        VocationAwakeMgr::getInstance()->setVocationsInfo(all);
    }
    std::shared_ptr<VocationAwakeView> page;
    std::shared_ptr<VocationAwakePreview> preview;
};

// Four heroes probe the strip's filter. Elite (four stars, rank 1) and Elite III (five stars, rank
// 2) pass; three stars with a rank, or four stars without one, do not.
TEST_F(AwakePages, StripCareersTabsAndActivation) {
    own(1, ELITE);
    own(2, ELITE_3);
    own(3, ELITE_LOW);  // three stars
    own(4, DESSA);      // no rank
    build();
    std::vector<Socket::MercId> strip;
    for (const auto& h : page->strip()) strip.push_back(h->mercId);
    // The test is about which heroes are in the strip, not their order, so the ids are sorted
    // before the comparison.
    std::sort(strip.begin(), strip.end());
    EXPECT_EQ(strip, (std::vector<Socket::MercId>{1, 2}));
    // No hero chosen: the hint, and activation sends nothing.
    EXPECT_TRUE(page->tipText()->visible());
    tap(page->activeButton());
    EXPECT_TRUE(sent().empty());

    // A closed career is refused; an open one is chosen on tab 1.
    page->setSelectAwakeId(2);
    page->clickMer(store().getBaseInfoByMercId(2));
    EXPECT_EQ(warning(), "WarnTip: closed career");
    EXPECT_TRUE(YLSelectManager::getInstance()->getSelections(AWAKE_PICK).empty());
    // Tab 2 was set before this click, so finding tab 1 afterwards shows that choosing a hero
    // resets the tab. Hero 1 is of career 2, hero 2 of the refused career 3.
    page->clickMer(store().getBaseInfoByMercId(1));
    EXPECT_EQ(YLSelectManager::getInstance()->getSelections(AWAKE_PICK), std::vector<Socket::MercId>{1});
    EXPECT_EQ(page->selectAwakeId(), 1);
    EXPECT_FALSE(page->tipText()->visible());
    // Nothing from the server: every skill of the branch at level 0, by id; no mark.
    EXPECT_EQ(page->listedSkills(), (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(page->activeMark(), 0);

    tap(page->tab(2));
    EXPECT_EQ(page->selectAwakeId(), 2);
    EXPECT_EQ(page->listedSkills(), std::vector<int32_t>{12});
    // A tab name that does not end in a number is ignored, and the page stays on tab 2.
    page->selectTab("_N_btn_selectX");
    EXPECT_EQ(page->selectAwakeId(), 2);
    tap(page->activeButton());
    auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1559);
    // The hero id takes four bytes, high byte first, and the branch one: hero 1 and branch 2 give
    // 0 0 0 1 2.
    EXPECT_EQ(frames[0].body, (Bytes{0, 0, 0, 1, 2}));
    // Branch 2 active: its mark shows and activating it again sends nothing.
    stateOf(1, 2, {learned(2, 12, 1)});
    GameDispatcher::sendNotify(VocationAwakeMgr::UPDATE_CURRENT_SELECT);
    EXPECT_EQ(page->activeMark(), 2);
    tap(page->activeButton());
    EXPECT_TRUE(sent().empty());
}

// The tab pictures come from the asset store's "main" atlas (the UI texture
// manager holds only the skin): the shown page's tab is lit, the others not.
TEST_F(AwakePages, TheShownTabIsLit) {
    // The picture is 12 wide, split into a region of 4 and one of 8. The two widths let the test
    // recognise a tab's state by size, without looking at pixels.
    auto pixels = std::make_shared<runtime::BitmapData>(12, 4, true, 0xFF808080);
    auto xml = runtime::XML::parse(std::string(R"(<TextureAtlas imagePath="main.png"><SubTexture name=")") +
                                   VocationAwakeView::TAB_ON + R"(" x="0" y="0" width="4" height="4"/><SubTexture name=")" +
                                   VocationAwakeView::TAB_OFF + R"(" x="4" y="0" width="8" height="4"/></TextureAtlas>)");
    testsupport::FeatureStage::store().addTextureAtlas(VocationAwakeView::ATLAS, std::make_shared<engine::textures::TextureAtlas>(
                                                          engine::textures::Texture::fromBitmapData(pixels, false),
                                                          xml.get()));
    build();
    // Lit tab: the 4-wide picture; unlit: the 8-wide one, up and down alike.
    auto lit = [this](int n) {
        // A tab of another type, without its pictures, or with different up and down pictures
        // gives -1. That matches neither expected value, so a half-swapped tab fails the check.
        auto* button = dynamic_cast<common::uiComponents::ButtonEx*>(page->tab(n));
        if (!button || !button->upState() || !button->downState()) return -1;
        const double up = button->upState()->width(), down = button->downState()->width();
        return up == 4 && down == 4 ? 1 : up == 8 && down == 8 ? 0 : -1;
    };
    // Tabs count from 1, so index 0 of lit is a filler. Select 0 leaves the page as built. The
    // cases run in order on one page: 7 follows 3, which shows that a number outside 1 to 3 brings
    // back tab 1.
    const struct {
        int select;
        std::vector<int> lit;
    } cases[] = {{0, {-1, 1, 0, 0}}, {2, {-1, 0, 1, 0}}, {3, {-1, 0, 0, 1}}, {7, {-1, 1, 0, 0}}};
    for (const auto& c : cases) {
        if (c.select) page->setSelectAwakeId(c.select);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(lit(n), c.lit[n]) << "select " << c.select << ", tab " << n;
    }
}

TEST_F(AwakePages, RedrawsOnAStateChangeOnlyWhileTaken) {
    own(1, ELITE);
    YLSelectManager::getInstance()->setSelectArr(AWAKE_PICK, {1});
    build();
    // Opening the page may build the list too, so the count is taken as a baseline and the checks
    // look at the difference.
    const int before = page->listBuilds();
    GameDispatcher::sendNotify(VocationAwakeMgr::UPDATE_CURRENT_SELECT);
    EXPECT_EQ(page->listBuilds(), before + 1);
    page->OnPutIntoPool();
    GameDispatcher::sendNotify(VocationAwakeMgr::UPDATE_CURRENT_SELECT);
    EXPECT_EQ(page->listBuilds(), before + 1);
    // Taking the page again and sending one notice add one build together. A handler left over
    // from the first taking would make the count jump further.
    page->OnGetFromPool();
    GameDispatcher::sendNotify(VocationAwakeMgr::UPDATE_CURRENT_SELECT);
    EXPECT_EQ(page->listBuilds(), before + 2);
    page->dispose();
    GameDispatcher::sendNotify(VocationAwakeMgr::UPDATE_CURRENT_SELECT);
    EXPECT_EQ(page->listBuilds(), before + 2);
}

TEST_F(AwakePages, ASkillCellShowsTheNextLevelAndSends1560) {
    struct Case {
        int level;
        std::string name, gold, item, button;
    };
    // A cell shows the level to be learned next: a skill at 0 shows 1, one at 2 shows 3. At 5, the
    // table's last level, it stays on 5 and the button is hidden, written here as "-".
    const std::vector<Case> cases = {
        {0, "S11(LV.1)", "X10", "X1", "Learn"},
        {2, "S11(LV.3)", "X30", "X3", "Upgrade"},
        {5, "S11(LV.5)", "X50", "X5", "-"},
    };
    own(1, ELITE);
    YLSelectManager::getInstance()->setSelectArr(AWAKE_PICK, {1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto cell = std::make_shared<VocationAwakeCell>(learned(1, 11, c.level));
        ASSERT_TRUE(turnUntil([&] { return cell->learnButton() != nullptr; }));
        EXPECT_EQ(textOf(cell->nameText()), c.name);
        // Character 7 of the name is the level digit: "S11(LV.3)" gives 3, and the text expected
        // is "d11.3". This works for levels of one digit.
        EXPECT_EQ(textOf(cell->infoText()), "d11." + c.name.substr(7, 1));
        EXPECT_EQ(textOf(cell->goldText()), c.gold);
        EXPECT_EQ(textOf(cell->itemText()), c.item);
        EXPECT_EQ(cell->learnButton()->visible() ? cell->buttonText() : "-", c.button);
        if (cell->learnButton()->visible()) {
            // The record is emptied before both tries. The single frame found after them therefore
            // also proves that the cancelled alert sent nothing.
            sent();
            tap(cell->learnButton());
            EXPECT_EQ(answerAlert("CANCEL"), "Learn it? [OK] [Cancel]");
            tap(cell->learnButton());
            answerAlert("OK");
            auto frames = sent();
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(frames[0].id, 1560);
            // The hero id 1 in four bytes, then branch 1 and skill 11. The hero comes from the
            // selection set above, since the cell is given the skill entry alone.
            EXPECT_EQ(frames[0].body, (Bytes{0, 0, 0, 1, 1, 11}));
        }
        // The touch area opens the preview with the shown row.
        std::vector<int32_t> opened;
        // Declared after opened and so destroyed before it, because the listener writes to opened
        // by reference. Both are new in each round, so the count starts at zero for each level.
        runtime::Subscriptions wait;
        wait += GameDispatcher::addNotify("evt_show_content_70", runtime::Listener([&] { opened.push_back(1); }));
        tap(cell->previewArea());
        EXPECT_EQ(opened.size(), 1u);
        ASSERT_TRUE(VocationAwakeMgr::getInstance()->selectVo());
        // The stored row is the one on display, not the hero's present level: for a skill at 2 the
        // preview gets level 3.
        EXPECT_EQ(VocationAwakeMgr::getInstance()->selectVo()->level, std::stoi(c.name.substr(7, 1)));
        cell->dispose();
    }
}

TEST_F(AwakePages, ThePreviewListsEveryLevelOfTheSkill) {
    own(1, ELITE);
    auto& model = *VocationAwakeMgr::getInstance();
    // No skill stored: nothing is filled.
    preview = std::make_shared<VocationAwakePreview>();
    preview->OnGetFromPool();
    ASSERT_TRUE(turnUntil([this] { return preview->nameText() != nullptr; }));
    EXPECT_EQ(textOf(preview->nameText()), "");
    EXPECT_TRUE(preview->listedLevels().empty());

    // The stored row is level 3, yet the preview lists all five levels and reads the current one
    // from the hero's state. With no state that is "LV.0".
    model.setSelectVo(model.getArrByIdAndLevel(11, 3));
    YLSelectManager::getInstance()->setSelectArr(AWAKE_PICK, {1});
    // The layout is already in place from the first taking, so the page fills at once and no wait
    // is needed.
    preview->OnGetFromPool();
    EXPECT_EQ(textOf(preview->nameText()), "S11");
    EXPECT_EQ(textOf(preview->currentLevelText()), "LV.0");
    EXPECT_EQ(preview->listedLevels(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    stateOf(1, 1, {learned(1, 11, 2)});
    preview->updateInfo();
    EXPECT_EQ(textOf(preview->currentLevelText()), "LV.2");
    // Putting the preview back clears the stored skill, so the next opening does not start with a
    // stale one.
    preview->OnPutIntoPool();
    EXPECT_FALSE(model.selectVo());
}

// The growth pages that go back in the page history show the content area's
// return button; a page that only keeps style 0 from construction has none.
TEST_F(AwakePages, AwakeningPreviewAndExchangePagesHaveTheReturnButton) {
    struct Case {
        const char* page;
        std::shared_ptr<GameBase::Main::view::ContentView> view;
    };
    const Case cases[] = {
        {"awakening", std::make_shared<VocationAwakeView>()},
        {"awakening preview", std::make_shared<VocationAwakePreview>()},
        {"hero exchange", std::make_shared<Module::yingLingExchange::view::YLExchangeView>()},
    };
    // None of these views is taken from the pool, so the style checked has to be set by
    // construction alone. The fixture does not know them, hence the dispose inside the loop.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.view->hasReturnBtn) << c.page;
        EXPECT_EQ(c.view->btnStyle(), GameBase::Main::view::map::ContentBtnType::BTN_RETURN) << c.page;
        c.view->dispose();
    }
}

}  // namespace
