// The hero material pages and the hero bag drawn from the sample bundle's own
// layouts and tables over the sample player's heroes and bag, against the
// loopback peer: rows, colours and orders, the requests byte for byte, the
// picks shared by the decomposition page and the bag, and listeners that live
// only while a page is out and active or the bag is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/text/TextField.h"
#include "features/equip/Module/EquipCompose/manager/EquipComposeMrg.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLCommonEvent.h"
#include "features/hero/Module/YingLingNew/Start/controller/YLStartController.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercInitCfgVo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff1Vo.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercStuff2Vo.h"
#include "features/hero/Module/YingLingNew/YLCailiao/Manager/YLCailiaoMgr.h"
#include "features/hero/Module/YingLingNew/YLCailiao/controller/YLCailiaoCtrlAsks.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagChipMer.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagChipView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagDecomposeMer.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagDecomposeView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagElseItem.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagElseView.h"
#include "features/heromaterials/Module/YingLingNew/YLBag/view/YLBagMainView.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLCailiaoViews.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLChip/YLChipItem.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLChip/YLChipView.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecompose/YLDecomposeItem.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLDecompose/YLDecomposeView.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLEquip/YLEquipItem.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLEquip/YLEquipView.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLMaterialPage.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLStuff/YLStuffItem.h"
#include "features/heromaterials/Module/YingLingNew/YLCailiao/YLStuff/YLStuffView.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/itemCmd/CCMD1215.h"
#include "net/Socket/yinglingCmd/CCMD1523.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/MGUIEvent.h"
#include "services/common/Seams/FeatureModule.h"
#include "services/common/Seams/Seam.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"
#include "ui/Module/sysTips/tips/AwardTip.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/LMList/LMDataProvider.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

// Stands ahead of the unnamed namespace, at file scope, because the first test calls
// velmora::features::install_heromaterials() by its qualified name.
VELMORA_FEATURE_MODULE_DECLARATION(heromaterials);

namespace {

namespace YL = Module::YingLingNew;
using ::common::Events::GameDispatcher;
using ::common::uiComponents::Alert;
using engine::display::DisplayObject;
using YL::YLCailiao::Manager::YLCailiaoMgr;

// The sample world's heroes (yl_cs) and items (item_main).
constexpr int32_t WARDEN = 101, RANGER = 201, SENTINEL = 301, ARCANIST = 102, DUELIST = 401, DUMMY = 901;
constexpr int32_t RANGER_SHARD = 7101, SENTINEL_SHARD = 7102, ORE = 6001, DUST = 6002, PACK = 30001, GEM = 5001;

// The pages read heroes and items from singletons, so the fixture fills those maps directly and
// lets the peer record what the pages send. Whatever a test opens through open() or openBag() is
// kept in a member, which lets TearDown dispose of it even after a failed assertion.
class MaterialPages : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x202838;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.tips = {"WarnTip"};
        w.atlases = {{YL::YLBag::view::YLBagMainView::ATLAS, "Assets/Ui/main/main"}};
        return w;
    }
    // The base stage comes up first, and nothing below runs unless it is ready. Requests 1215
    // (compose) and 1523 (decompose) are described to the peer before a test can send them. The
    // store is filled last, ahead of any page a test opens.
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        ASSERT_TRUE(session.connect());
        session.peer().knowClientMessage(1215, Socket::itemCmd::CCMD1215::describe());
        session.peer().knowClientMessage(1523, Socket::yinglingCmd::CCMD1523::describe());
        controller = YL::Start::controller::YLStartController::getInstance();
        // The sample player's heroes and bag, as the server's answers give them.
        hero(1, WARDEN, 12, 1);
        hero(2, RANGER, 10, 1);
        hero(3, SENTINEL, 8);
        hero(4, ARCANIST, 6);
        hero(5, DUELIST, 5);
        hero(6, DUMMY, 1);
        // Each row is instance id, definition id, stack size and role id. The instance id is the
        // key in the item map, so a repeated one would replace the earlier stack. The 25 and 6
        // fragments are chosen to lie above and below what their heroes need.
        for (auto [world, cfg, stack, role] :
             {std::array{1, 1002, 1, 1}, std::array{2, 1004, 1, 1}, std::array{3, 1001, 1, 0},
              std::array{4, 1003, 1, 0}, std::array{5, 1005, 1, 0}, std::array{6, 1006, 1, 2}, std::array{7, GEM, 1, 0},
              std::array{8, ORE, 5, 0}, std::array{9, DUST, 2, 0}, std::array{21, RANGER_SHARD, 25, 0},
              std::array{22, SENTINEL_SHARD, 6, 0}, std::array{23, PACK, 2, 0}})
            item(world, cfg, stack, role);
    }
    // Views go before the things they use: pages leave the stage and are disposed, then the bag if
    // openBag() made one, then the controller, and the base stage last.
    void TearDown() override {
        for (auto& page : pages) {
            page->removeFromParent(false);
            page->dispose();
        }
        pages.clear();
        if (bag) bag->dispose();
        bag.reset();
        controller.reset();
        FeatureStage::TearDown();
    }

    // Returns the very record the store holds, so a test can later set isLock or isChuZhan on it
    // and the pages see the change. An id already in use is replaced. No event is sent: with a
    // page already open, the test has to send MERC_INFO_CHANGE itself.
    std::shared_ptr<YL::Start::model::vo::MercBaseInfo> hero(int32_t id, int32_t cfg, int32_t lv, int32_t chuZhan = 0) {
        auto merc = std::make_shared<YL::Start::model::vo::MercBaseInfo>();
        merc->mercId = id;
        merc->mercCfgId = cfg;
        merc->mercLv = lv;
        merc->isChuZhan = chuZhan;
        YL::Start::model::YLStartManager::getInstance()->baseMercDic()[id] = merc;
        return merc;
    }
    // The sample's one-star dummy as a three-star hero, which the decomposition table lets go.
    static void threeStarDummy() {
        // The star belongs to the definition, not to the hero, so this changes what every hero of
        // DUMMY counts as. The event afterwards makes pages that are already open read it again.
        auto cfg = YL::Start::model::YLStartManager::getInstance()->getMercInitCfgVo(DUMMY);
        ASSERT_TRUE(cfg);
        cfg->star = 3;
        GameDispatcher::sendNotify(YL::Start::controller::YLCommonEvent::MERC_INFO_CHANGE);
    }
    // Puts the stack into the map without sending ITEM_CHANGE, so a tab that is already open has
    // to be refreshed by the caller. A role of 0, the default, leaves the stack in the bag.
    std::shared_ptr<Module::Item::Record::ItemBase> item(int32_t world, int32_t cfg, int32_t stack, int32_t role = 0) {
        auto it = std::make_shared<Module::Item::Record::ItemBase>();
        it->world_id = world;
        it->cfg_id = cfg;
        it->stack_num = stack;
        it->role_id = role;
        Module::Item::Main::ItemManager::getInstance()->baseDic()[world] = it;
        return it;
    }

    // Frames and loop turns until `done`.
    bool settle(const std::function<bool()>& done) {
        // Time moves inside the condition: each check first advances the clock by 34 ms and the
        // engine by a thirtieth of a second. Even a condition that is true from the start
        // therefore costs one frame, which the refresh test uses to step exactly that far.
        return testsupport::runLoopUntil([&] {
            session.clock().advance(34);
            engine().advanceTime(1.0 / 30);
            return done();
        });
    }
    // A page taken out of the pool and shown, as the content area shows it.
    template <class Page>
    std::shared_ptr<Page> open() {
        auto page = std::make_shared<Page>();
        pages.push_back(page);
        // The layout arrives over several loop turns, so the skin is awaited before the page is
        // shown. Taking it from the pool and activating it are both needed: undoing either one
        // stops its listeners.
        EXPECT_TRUE(settle([&] { return page->skin() != nullptr; }));
        page->OnGetFromPool();
        stage().addChild(page);
        page->onActive();
        return page;
    }
    // The cells once `count` have come, in reading order.
    template <class Cell>
    std::vector<Cell*> cells(DisplayObject* root, size_t count) {
        std::vector<Cell*> found;
        // The list is emptied at each check so that cells found in an earlier turn are not counted
        // twice. The outcome of the wait is not reported: if too few cells come, the short list is
        // returned, which is why callers assert the size before they index it.
        settle([&] {
            found.clear();
            testsupport::builtCells(root, found);
            return found.size() >= count;
        });
        // Build order says nothing about position, so cells are sorted by their place on the
        // stage, top to bottom and then left to right. Cells of one row must share exactly the
        // same y for the x comparison to apply.
        std::stable_sort(found.begin(), found.end(), [](Cell* a, Cell* b) {
            const auto pa = a->localToGlobal({0, 0}), pb = b->localToGlobal({0, 0});
            return pa.y < pb.y || (pa.y == pb.y && pa.x < pb.x);
        });
        return found;
    }
    static DisplayObject* named(DisplayObject* root, const std::string& name) {
        return testsupport::namedIn(root, name);
    }
    static engine::text::TextField* field(DisplayObject* root, const std::string& name) {
        return dynamic_cast<engine::text::TextField*>(named(root, name));
    }
    static std::string text(DisplayObject* root, const std::string& name) {
        auto* f = field(root, name);
        return f ? f->text() : "<none>";
    }
    static bool shown(DisplayObject* root, const std::string& name) {
        // Looks at the object's own flag only, not at its parents'. A name that is not found also
        // counts as not shown, so a check for false says something only once the layout is built.
        auto* object = named(root, name);
        return object && object->visible();
    }
    // The requests the peer got, after waiting for `n`.
    std::vector<testsupport::ProtocolPeer::Received> sent(size_t n) {
        // Waits for at least `n` frames but hands back all that came, so the callers' exact size
        // checks also catch a request too many. The record is cleared, and the next call counts
        // from zero.
        settle([&] { return session.peer().received().size() >= n; });
        auto frames = session.peer().received();
        session.peer().clearReceived();
        return frames;
    }
    // Taps the alert's button of that name; the alert's text.
    std::string answerAlert(const std::string& button) {
        // With no alert, or more than one, the answer is a text that cannot match the expected
        // question, so the caller's comparison fails and shows the count.
        if (Alert::openAlerts().size() != 1) return "alerts open: " + std::to_string(Alert::openAlerts().size());
        auto alert = Alert::openAlerts().front();
        // Text and button are both held before the tap, since pressing the button may close the
        // alert and release them.
        const std::string shownText = alert->text();
        std::shared_ptr<::common::uiComponents::Scale9Button> pressed;
        for (const auto& b : alert->buttons())
            if (b->name() == button) pressed = b;
        tap(pressed.get());
        return shownText;
    }
    static std::string warning() {
        const auto& showing = ::common::uiComponents::manager::TipsManager::showing();
        return showing.kind.empty() ? "" : showing.content.toString();
    }
    void settleAndShoot(const std::string& name) {
        settlePictures();
        shoot(name, 1000);
    }
    // Frames and background turns until the pictures are in.
    void settlePictures() {
        // One finished load can start the next, so a single wait for idle is not enough. Each of
        // the eight rounds runs six frames with their pending callbacks, then waits until no
        // background work is left: 48 frames, or 1632 ms on the session clock.
        for (int round = 0; round < 8; ++round) {
            for (int i = 0; i < 6; ++i) {
                session.clock().advance(34);
                engine().advanceTime(1.0 / 30);
                runtime::EventLoop::instance().runPending();
            }
            testsupport::runLoopUntil([] { return runtime::EventLoop::instance().backgroundPending() == 0; });
        }
    }
    std::shared_ptr<YL::YLBag::view::YLBagMainView> openBag() {
        bag = std::make_shared<YL::YLBag::view::YLBagMainView>(1, 0, 0);
        bag->setIsPop(true);
        // The order of the tests matters: chipView() is null until the bag's layout is built, and
        // the other two views are used only after it has its list. The wait ends when all three
        // lists exist and the window reports itself open, so tests may use any tab at once.
        EXPECT_TRUE(settle([&] {
            return bag->chipView() && bag->chipView()->list() && bag->decomposeView()->list() &&
                   bag->elseView()->list() && bag->isPop();
        }));
        return bag;
    }

    testsupport::ServerSession session;
    std::shared_ptr<YL::Start::controller::YLStartController> controller;
    // Owning pointers: the cells and text fields that tests hold are plain pointers into these
    // views and are valid only while the views live.
    std::vector<std::shared_ptr<GameBase::Main::view::ContentView>> pages;
    std::shared_ptr<YL::YLBag::view::YLBagMainView> bag;
};

TEST_F(MaterialPages, TheModuleMakesEveryPageByItsKeyAndTheBag) {
    // Installed before the seam is asked, because the module supplies the object behind ask() that
    // makes the pages.
    velmora::features::install_heromaterials();
    auto& asks = ::common::Seams::Seam<YL::YLCailiao::controller::YLCailiaoCtrlAsks>::ask();
    const std::pair<int32_t, std::string> pagesByKey[] = {
        {52, "YLChipView"}, {65, "YLEquipView"}, {50, "YLStuffView"}, {51, "YLDecomposeView"}};
    // The second page of a key is built from layouts already loaded.
    for (int round = 0; round < 2; ++round)
        for (const auto& [key, name] : pagesByKey) {
            SCOPED_TRACE(name + " #" + std::to_string(round));
            auto page = std::dynamic_pointer_cast<YL::YLCailiao::YLMaterialPage>(asks.makePage(key));
            // The cast also checks the type: a page of another kind would come out null here, just
            // as an unknown key does.
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->className(), name);
            EXPECT_EQ(page->key(), key);
            EXPECT_TRUE(settle([&] { return page->list() != nullptr; }));
            // These pages are not in the fixture's list, so the test disposes of them itself.
            page->dispose();
        }
    EXPECT_EQ(asks.makePage(53), nullptr);
    auto bagWindow = asks.makeBag();
    ASSERT_NE(bagWindow, nullptr);
    EXPECT_EQ(bagWindow->key(), 122);
    bagWindow->dispose();
}

TEST_F(MaterialPages, EveryPageListensOnlyWhileOutOfThePoolAndActive) {
    // Kept as functions so that each page is opened only when its turn comes. Earlier pages stay
    // on the stage until TearDown.
    const std::vector<std::function<std::shared_ptr<YL::YLCailiao::YLMaterialPage>()>> makers = {
        [&] { return open<YL::YLCailiao::YLChip::YLChipView>(); },
        [&] { return open<YL::YLCailiao::YLEquip::YLEquipView>(); },
        [&] { return open<YL::YLCailiao::YLStuff::YLStuffView>(); },
        [&] { return open<YL::YLCailiao::YLDecompose::YLDecomposeView>(); }};
    for (const auto& make : makers) {
        auto page = make();
        SCOPED_TRACE(page->className());
        EXPECT_GT(page->listening(), 0u);
        // Two conditions are switched off one at a time. After onDeactive() the page is still out
        // of the pool, and after OnPutIntoPool() it has had no onDeactive(); each alone must bring
        // the count to zero, and undoing each alone must bring the listeners back.
        page->onDeactive();
        EXPECT_EQ(page->listening(), 0u);
        page->onActive();  // shown again without leaving the pool: it refreshes again
        EXPECT_GT(page->listening(), 0u);
        page->OnPutIntoPool();
        EXPECT_EQ(page->listening(), 0u);
        page->OnGetFromPool();
        EXPECT_GT(page->listening(), 0u);
    }
}

TEST_F(MaterialPages, FragmentPageOrdersReadyFirstAndComposesEveryHeroTheFragmentsAllow) {
    auto page = open<YL::YLCailiao::YLChip::YLChipView>();
    auto rows = cells<YL::YLCailiao::YLChip::YLChipItem>(page.get(), 2);
    // The ranger needs 10 fragments and has 25, so it is ready and leads with a green count and a
    // button. The sentinel needs 20 and has 6, so its count is red and it has no button.
    ASSERT_EQ(rows.size(), 2u);  // the oracle's fragments: none owned, no row
    EXPECT_EQ(rows[0]->data()->item_id, RANGER_SHARD);
    EXPECT_EQ(text(rows[0], "_L_num"), "25/10");
    EXPECT_EQ(field(rows[0], "_L_num")->color(), 0x00FF00u);
    EXPECT_TRUE(shown(rows[0], "_L_btn"));
    EXPECT_FALSE(shown(rows[0], "_L_red"));
    EXPECT_EQ(text(rows[0], "_L_name"), "黑貂游侠");
    EXPECT_EQ(text(rows[1], "_L_num"), "6/20");
    EXPECT_EQ(field(rows[1], "_L_num")->color(), 0xFF0000u);
    EXPECT_FALSE(shown(rows[1], "_L_btn"));
    EXPECT_TRUE(shown(rows[1], "_L_red"));
    // Star 4 and star 5: four and five stars.
    auto starsShown = [&](DisplayObject* row) {
        int n = 0;
        for (int i = 1; i <= 5; ++i) n += shown(row, "_L_star" + std::to_string(i));
        return n;
    };
    EXPECT_EQ(starsShown(rows[0]), 4);
    EXPECT_EQ(starsShown(rows[1]), 5);
    settleAndShoot("fragment_page");

    tap(named(rows[0], "_L_btn"));
    auto frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1215);
    // Both values are 16 bits, high byte first: 0x1BBD is 7101, and 25 / 10 gives 2 heroes with 5
    // fragments left over.
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{0x1B, 0xBD, 0x00, 0x02}));  // 7101, two heroes
    // Sent by the test in place of the server's answer. The event carries neither hero nor number,
    // so the tip's ranger and count of 2 must come from what was kept when the button was pressed.
    GameDispatcher::sendNotify(YL::Start::controller::YLCommonEvent::MERC_STUFF_CP_SUCCESS);
    EXPECT_EQ(Module::sysTips::tips::AwardTip::getInstance().cfgId(), RANGER);
    EXPECT_EQ(Module::sysTips::tips::AwardTip::getInstance().value(), 2);
}

TEST_F(MaterialPages, StarsAboveFiveShowAsMoons) {
    // The array holds plain pointers, and `icons` owns the canvases behind them for the length of
    // the test.
    YL::YLCailiao::YLCailiaoViews::Stars stars{};
    std::vector<std::shared_ptr<::common::uiComponents::Canvas>> icons;
    for (auto& icon : stars) {
        icons.push_back(std::make_shared<::common::uiComponents::Canvas>());
        icon = icons.back().get();
    }
    struct Case {
        int32_t star;
        int shown;
        std::string style;
    };
    // Up to 5 the number of icons is the star itself; above that it is the star less 5 in the
    // other style, so 7 shows 2 and 10 shows 5. Star 0 hides every icon but still sets the first
    // style.
    for (const Case& c : {Case{0, 0, "Canvas48"}, Case{5, 5, "Canvas48"}, Case{7, 2, "Canvas104"},
                          Case{8, 3, "Canvas104"}, Case{10, 5, "Canvas104"}}) {
        SCOPED_TRACE(c.star);
        YL::YLCailiao::YLCailiaoViews::setStar(stars, c.star);
        EXPECT_EQ(std::count_if(icons.begin(), icons.end(), [](auto& i) { return i->visible(); }), c.shown);
        EXPECT_EQ(icons[0]->currentStyle().name, c.style);
    }
}

TEST_F(MaterialPages, EquipmentPageListsWornAndHeldBestFirstWithTheirJobs) {
    auto page = open<YL::YLCailiao::YLEquip::YLEquipView>();
    auto rows = cells<YL::YLCailiao::YLEquip::YLEquipItem>(page.get(), 4);
    ASSERT_GE(rows.size(), 4u);
    std::vector<int32_t> order;
    for (auto* row : rows) order.push_back(row->data()->cfg_id);
    // Quality 4 first (1006), then quality 3 by level (1005 level 10, 1003 level 5), then quality 2 by part.
    EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + 4), (std::vector<int32_t>{1006, 1005, 1003, 1001}));
    // Job code 2 shows three job icons, code 1 two, code 0 the all-jobs text.
    EXPECT_TRUE(shown(rows[0], "_L_career_3"));
    EXPECT_FALSE(shown(rows[0], "_L_careerlimit_allcareer"));
    EXPECT_TRUE(shown(rows[1], "_L_career_2"));
    EXPECT_FALSE(shown(rows[1], "_L_career_3"));
    EXPECT_TRUE(shown(rows[3], "_L_careerlimit_allcareer"));
    EXPECT_FALSE(shown(rows[3], "_L_career_1"));
    EXPECT_EQ(text(rows[1], "_L_num"), "Lv.10");
    settleAndShoot("equipment_page");
}

TEST_F(MaterialPages, MaterialsPageCountsFreeHeroesAndLeadsToSources) {
    auto page = open<YL::YLCailiao::YLStuff::YLStuffView>();
    auto rows = cells<YL::YLCailiao::YLStuff::YLStuffItem>(page.get(), 3);
    ASSERT_EQ(rows.size(), 3u);
    // Ore and dust show their stack sizes, 5 and 2. The third row is a hero used as material, and
    // its number is how many free heroes of that definition are owned, here only hero 6.
    EXPECT_EQ(text(rows[0], "_L_num"), "5");
    EXPECT_EQ(text(rows[1], "_L_num"), "2");
    EXPECT_EQ(rows[2]->data()->id, DUMMY);
    EXPECT_EQ(text(rows[2], "_L_num"), "1");
    settleAndShoot("materials_page");

    // An item's icon opens its source pop-up.
    bool traced = false;
    // The subscription is declared after the flag its listener writes, so it is destroyed before
    // the flag. The same holds for the details listener below.
    runtime::Subscription trace = GameDispatcher::addNotify(::common::Events::MGUIEvent::EVENT_SHOW_UI_EQUIP_TRACE,
                                                            runtime::Listener([&] { traced = true; }));
    tap(named(rows[1], "_L_icon"));
    EXPECT_TRUE(traced);
    EXPECT_EQ(Module::EquipCompose::manager::EquipComposeMrg::getInstance()->_show_id, DUST);
    // A hero material's icon opens its details.
    bool details = false;
    runtime::Subscription shownDetails = GameDispatcher::addNotify(
        YL::Start::controller::YLCommonEvent::MERC_SHOW_ZILIAO, runtime::Listener([&] { details = true; }));
    tap(named(rows[2], "_L_icon"));
    EXPECT_TRUE(details);

    // Filter 3 (show type 2) keeps the hero material; in the line-up it is not listed.
    page->onselect(3);
    EXPECT_EQ(cells<YL::YLCailiao::YLStuff::YLStuffItem>(page.get(), 1).size(), 1u);
    YL::Start::model::YLStartManager::getInstance()->baseMercDic()[6]->isChuZhan = 1;
    GameDispatcher::sendNotify(YL::Start::controller::YLCommonEvent::MERC_INFO_CHANGE);
    // Read from the list's data right after the event, with no frame in between: the refresh
    // happens within the notification. Counting built cells instead would depend on when they are
    // removed.
    EXPECT_EQ(page->list()->DataProvider()->data()->size(), 0u);
}

TEST_F(MaterialPages, DecompositionPagePicksWarnsOnLocksAndConfirmsHighStars) {
    auto mgr = YLCailiaoMgr::getInstance();
    // Two spares alike in star and level, so that the lock is the only reason the second is
    // refused.
    auto recruit = hero(7, RANGER, 1);  // star 4, level 1
    auto locked = hero(8, RANGER, 1);
    locked->isLock = 1;
    auto page = open<YL::YLCailiao::YLDecompose::YLDecomposeView>();
    auto rows = cells<YL::YLCailiao::YLDecompose::YLDecomposeItem>(page.get(), 3);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(text(page.get(), "_N_label_num"), "当前选中:0人");
    EXPECT_EQ(page->selectButton()->text(), "全选三星");

    page->clickCard(locked);
    // The refusal has a message for a lock only; the level 12 hero and the dummy below are passed
    // over without a check on the tip.
    EXPECT_EQ(warning(), "该英灵已锁定。");
    EXPECT_TRUE(mgr->_DecomposeArr.empty());
    page->clickCard(YL::Start::model::YLStartManager::getInstance()->baseMercDic()[1]);  // level 12: nothing
    EXPECT_TRUE(mgr->_DecomposeArr.empty());
    // The one-star dummy has no row in the decomposition table: neither a tap nor select-all picks it.
    page->clickCard(YL::Start::model::YLStartManager::getInstance()->baseMercDic()[6]);
    EXPECT_TRUE(mgr->_DecomposeArr.empty());
    page->selectAll();
    EXPECT_TRUE(mgr->_DecomposeArr.empty());
    EXPECT_EQ(warning(), "没有可分解的三星英灵。");

    // Select-all takes the unlocked decomposable heroes of three stars or fewer and rank 0:
    // the sample has none of rank 0 at level 1, so the dummy stands in as a three-star spare.
    threeStarDummy();
    page->selectAll();
    // Heroes 7 and 8 stay out because of their four stars, and hero 8 is locked besides. Hero 7
    // can still be added by hand, which the next step does.
    EXPECT_EQ(mgr->_DecomposeArr, (std::vector<int32_t>{6}));
    EXPECT_EQ(page->selectButton()->text(), "取消全选");
    page->clickCard(recruit);
    EXPECT_EQ(mgr->_DecomposeArr, (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(text(page.get(), "_N_label_num"), "当前选中:2人");
    // A filter that hides a pick keeps it and its count.
    page->onselect(3);
    EXPECT_EQ(text(page.get(), "_N_label_num"), "当前选中:2人");
    page->onselect(1);
    settleAndShoot("decomposition_page");

    // A star-4 pick asks first; cancel sends nothing.
    page->decompose();
    // Hero 7 brings the question up. The picks survive a cancel, so the second call asks again and
    // can be confirmed without picking anew.
    EXPECT_EQ(answerAlert("CANCEL"), "所选英灵中有四星及以上的英灵，仍要分解吗？");
    EXPECT_EQ(session.peer().received().size(), 0u);
    page->decompose();
    answerAlert("OK");
    auto frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 1523);
    // A 16-bit count of 2, then each hero id in 32 bits, high byte first, in the order they were
    // picked: 6, then 7. The picks are emptied although the test gives no server answer.
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{0x00, 0x02, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x07}));
    EXPECT_TRUE(mgr->_DecomposeArr.empty());
    EXPECT_EQ(page->selectButton()->text(), "取消全选");  // the mode stays until it is set again
}

TEST_F(MaterialPages, BagOpensOnFragmentsAndItsTabsShowAndShareThePicks) {
    auto mgr = YLCailiaoMgr::getInstance();
    auto open = openBag();
    // The fragments are tab 2, and it is the one shown when nothing else has been chosen before.
    // The chosen tab's text is yellow and the others are grey.
    EXPECT_EQ(mgr->_curTab, 2);
    EXPECT_EQ(open->tabText(2)->color(), 0xFFFF00u);
    EXPECT_EQ(open->tabText(1)->color(), 0xAAAAAAu);
    auto chips = cells<YL::YLBag::view::YLBagChipMer>(open->chipView(), 3);
    ASSERT_EQ(chips.size(), 3u);  // two small cells and the large one
    EXPECT_EQ(mgr->_curChip->item_id, RANGER_SHARD);
    EXPECT_EQ(text(open->chipView(), "_N_label_des_2"), "集齐10个可合成");
    EXPECT_EQ(open->chipView()->nameText()->text(), "黑貂游侠");
    settleAndShoot("bag_fragments");

    // The short row: compose warns and sends nothing.
    open->chipView()->clickCard(YLCailiaoMgr::getInstance()->getStuff1()[1]);
    open->chipView()->doCp();
    EXPECT_EQ(warning(), "碎片数量不足");
    EXPECT_EQ(session.peer().received().size(), 0u);

    // Tab 1: the one-star dummy says why it cannot go, and select-all finds nobody.
    open->setCurTab(1);
    open->decomposeView()->updateInfo();
    EXPECT_EQ(open->decomposeView()->des2Text()->text(), "不可分解（星级小于3）");  // the dummy, first in the grid
    open->decomposeView()->selectAll();
    EXPECT_TRUE(mgr->_DecomposeArr.empty());
    EXPECT_EQ(warning(), "没有可分解的三星英灵。");

    // A pick made on the decomposition page shows here; locked later, it is dropped.
    threeStarDummy();
    // Writing the shared list directly stands in for picks made on the other page. Hero 5 is at
    // level 5 and is still counted, so it is the lock set below, not the level, that takes it out
    // and turns the count from 2 to 1.
    mgr->_DecomposeArr = {6, 5};
    open->setCurTab(1);
    open->decomposeView()->updateInfo();
    EXPECT_EQ(open->decomposeView()->countText()->text(), "2");
    YL::Start::model::YLStartManager::getInstance()->baseMercDic()[5]->isLock = 1;
    GameDispatcher::sendNotify(YL::Start::controller::YLCommonEvent::MERC_INFO_CHANGE);
    EXPECT_EQ(mgr->_DecomposeArr, (std::vector<int32_t>{6}));
    EXPECT_EQ(open->decomposeView()->countText()->text(), "1");
    EXPECT_EQ(open->decomposeView()->des2Text()->text(), "三星英灵可分解为20个英灵石。");
    settleAndShoot("bag_heroes");

    open->decomposeView()->decompose();
    auto frames = sent(1);
    ASSERT_EQ(frames.size(), 1u);
    // A count of 1 and hero 6 alone: the pick dropped by the lock is not sent.
    EXPECT_EQ(frames[0].body, (std::vector<uint8_t>{0x00, 0x01, 0x00, 0x00, 0x00, 0x06}));
    EXPECT_TRUE(mgr->_DecomposeArr.empty());
    EXPECT_FALSE(open->decomposeView()->countBackground()->visible());
    // Unlike the decomposition page, the bag's button goes back to its first text once the request
    // is out.
    EXPECT_EQ(open->decomposeView()->selectButton()->text(), "全选三星");

    // Select-all with nobody to pick stays off and says so; with a hero, it shows the hero's tick.
    auto& spare = YL::Start::model::YLStartManager::getInstance()->baseMercDic()[6];
    // In the line-up the three-star dummy is no longer free, which leaves nobody to pick. No event
    // is needed, as selectAll() reads the store when called.
    spare->isChuZhan = 1;
    open->decomposeView()->selectAll();
    EXPECT_FALSE(open->decomposeView()->selectAllOn());
    EXPECT_EQ(open->decomposeView()->selectButton()->text(), "全选三星");
    EXPECT_EQ(warning(), "没有可分解的三星英灵。");
    spare->isChuZhan = 0;
    open->decomposeView()->selectAll();
    EXPECT_EQ(mgr->_DecomposeArr, (std::vector<int32_t>{6}));
    EXPECT_EQ(open->decomposeView()->selectButton()->text(), "取消全选");
    int ticked = 0;
    // The large detail cell is of the same class and repeats a hero of the grid, so it is left out
    // or its tick could be counted twice.
    for (auto* cell : cells<YL::YLBag::view::YLBagDecomposeMer>(open->decomposeView(), 2))
        if (cell != open->decomposeView()->largeCell() && cell->ticked()) ++ticked;
    EXPECT_EQ(ticked, 1);
    // Pressed a second time, select-all works as a cancel and empties the list.
    open->decomposeView()->selectAll();
    EXPECT_TRUE(mgr->_DecomposeArr.empty());

    // Tab 3: other items, one cell per stack, gems, equipment and items without a definition left out.
    item(40, 9999, 3);
    open->setCurTab(3);
    open->elseView()->updateInfo();
    // Four cells are expected: one each for ore, dust and the pack, and the large one. The ids are
    // sorted before they are compared, so this check leaves the display order open; the large
    // cell's name shows that ore is the one selected.
    auto items = cells<YL::YLBag::view::YLBagElseItem>(open->elseView(), 4);
    std::vector<int32_t> kinds;
    for (auto* cell : items)
        if (cell != open->elseView()->largeCell()) kinds.push_back(cell->data()->cfg_id);
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<int32_t>{ORE, DUST, PACK}));
    EXPECT_EQ(open->elseView()->nameText()->text(), "铁矿石");
    settleAndShoot("bag_items");
}

// A new role's bag: the fragment and item tabs say they are empty, and the
// detail cell, with nothing to show, draws no empty frame or count bar.
TEST_F(MaterialPages, AnEmptyBagTabSaysSoAndDrawsNoEmptyCell) {
    // Emptied before the bag is opened, so the tabs are built with nothing and do not merely lose
    // cells they had.
    Module::Item::Main::ItemManager::getInstance()->baseDic().clear();
    auto open = openBag();
    auto* chips = open->chipView();
    auto* large = chips->largeCell();
    // Without this wait the checks for hidden parts would prove nothing, because shown() also
    // answers false for parts that are not built yet.
    ASSERT_TRUE(settle([&] { return large->skin() != nullptr; }));
    EXPECT_TRUE(shown(chips, "_N_label_none"));
    EXPECT_TRUE(shown(chips, "_N_label_none_des"));
    EXPECT_FALSE(shown(large, "_N_canvas_tab"));
    EXPECT_FALSE(shown(large, "_N_canvas_numbg"));
    open->setCurTab(3);
    open->elseView()->updateInfo();
    EXPECT_TRUE(shown(open->elseView(), "_N_label_none"));

    // A fragment comes: the notes go and the detail cell shows it in its frame.
    item(21, RANGER_SHARD, 25);
    // item() sends no event, so the tab is refreshed by hand. The same detail cell must bring its
    // frame and count bar back, having hidden them for the empty bag.
    chips->updateInfo();
    EXPECT_FALSE(shown(chips, "_N_label_none"));
    EXPECT_FALSE(shown(chips, "_N_label_none_des"));
    EXPECT_TRUE(shown(large, "_N_canvas_tab"));
    EXPECT_TRUE(shown(large, "_N_canvas_numbg"));
}

// A refresh of the bag's tabs over the same heroes and items queues no portrait
// or icon again: the cells show them already.
TEST_F(MaterialPages, BagRefreshesQueueNoPictureTheCellsShowAlready) {
    using GameBase::WindowMgr::view::ModuleLoadQueue;
    auto open = openBag();
    for (int32_t tab : {1, 2, 3}) {
        SCOPED_TRACE(tab);
        open->setCurTab(tab);
        // The three views have different classes, so each branch is cast to the common base to
        // give the conditional one type.
        DisplayObject* view = tab == 1 ? static_cast<DisplayObject*>(open->decomposeView())
                              : tab == 2 ? static_cast<DisplayObject*>(open->chipView())
                                         : static_cast<DisplayObject*>(open->elseView());
        // Shown and every picture in.
        settlePictures();
        // Taken only after the first pictures are in, so loads that belong to opening the tab are
        // not counted. From here on the number must stand still.
        const uint64_t loads = ModuleLoadQueue::enqueuedBatches();
        for (int refresh = 0; refresh < 3; ++refresh) {
            // Both events are sent for each tab, so a refresh of heroes or of items would show up
            // in the count. The single frame afterwards gives work put off to the next frame its
            // chance to queue something.
            GameDispatcher::sendNotify(YL::Start::controller::YLCommonEvent::MERC_INFO_CHANGE);
            GameDispatcher::sendNotify(Module::Item::ItemEvent::ITEM_CHANGE);
            settle([] { return true; });
        }
        EXPECT_EQ(ModuleLoadQueue::enqueuedBatches(), loads);
        EXPECT_TRUE(view->visible());
    }
}

TEST_F(MaterialPages, BagTabsListenOnlyWhileTheBagIsOpenAndReopenOnTheStoredTab) {
    auto open = openBag();
    open->setCurTab(3);
    // All three tabs listen while the bag is open, not only the one in front.
    for (auto* tab : {open->tabView(1), open->tabView(2), open->tabView(3)}) EXPECT_GT(tab->listening(), 0u);
    open->close();
    // Checked straight after close(), before the wait for the window to report itself closed: the
    // listeners must be gone by then already.
    for (auto* tab : {open->tabView(1), open->tabView(2), open->tabView(3)}) EXPECT_EQ(tab->listening(), 0u);
    settle([&] { return !open->isPop(); });
    // The same window is opened again, and tab 3 comes from the manager's _curTab, which outlives
    // the closing. The first tab shown is thus 2 only for a player who has not chosen another.
    open->setIsPop(true);
    EXPECT_EQ(YLCailiaoMgr::getInstance()->_curTab, 3);
    EXPECT_TRUE(open->tabView(3)->visible());
    EXPECT_FALSE(open->tabView(2)->visible());
    // A stored tab out of range shows none; a tab button recovers.
    open->setCurTab(7);
    for (int32_t tab = 1; tab <= 3; ++tab) EXPECT_FALSE(open->tabView(tab)->visible());
    open->setCurTab(2);
    EXPECT_TRUE(open->tabView(2)->visible());
}

}  // namespace
