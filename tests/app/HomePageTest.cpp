// The home page built from the sample bundle on the headless GPU (or a
// recording context where there is none): the buttons the unlock table
// allows, in its order, with their locks; the line-up slots; taps; the blink
// clock on stepped frames; and a picture of the page (written to
// $VELMORA_SCREENSHOT_DIR/home_page.png when that is set).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Display/EffectMovie.h"
#include "display/core/Engine.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "mainscreen/GameBase/Main/model/ViewPool.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/Module/mainpage/controller/MainpageCtrl.h"
#include "mainscreen/Module/mainpage/controller/MainpageMrg.h"
#include "mainscreen/Module/mainpage/view/MainBtn.h"
#include "mainscreen/Module/mainpage/view/MainBtnList.h"
#include "mainscreen/Module/mainpage/view/MainMate1.h"
#include "mainscreen/Module/mainpage/view/MainMate2.h"
#include "mainscreen/Module/mainpage/view/MainpageView.h"
#include "mainscreen/Module/mainpage/view/ZhengRongSelectView.h"
#include "mainscreen/Tour/VisitStop.h"
#include "net/Socket/CustomSocket.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/display3D/textures/AtfDecoder.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Time/TimerManage.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LogLines.h"
#include "tests/support/MainScreenFakes.h"
#include "tests/support/TempDir.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

using Module::mainpage::controller::LineUpHero;
using Module::mainpage::controller::MainpageMrg;
using Module::mainpage::controller::MainpageQuery;
using Module::mainpage::view::MainBtn;
using Module::mainpage::view::MainpageView;

namespace {

constexpr double kFrame = 1.0 / 30;

class HomePage : public ::testing::Test {
protected:
    void SetUp() override {
        mTrace = runtime::setTraceHandler([](const std::string&) {});
        testsupport::quietLog();
        testsupport::enterGameFolders(bundle, user);
        // Earlier tests of this process may leave a load batch or the store behind.
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        runtime::File::setApplicationRoot(VELMORA_SAMPLE_BUNDLE);
        Config::AccountInfo::level = 12;
        Config::AccountInfo::unReadMail = 1;
        installNeighbours();
        Socket::CustomSocket::installForControllers();

        stage3D = std::make_shared<runtime::Stage3D>();
        nativeStage = std::make_shared<runtime::Stage>(640, 960);
        engineInstance = std::make_unique<engine::core::Engine>(
            engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
            runtime::Rectangle(0, 0, 640, 960), stage3D, "auto", "baseline");
        turnUntil([] { return engine::core::Engine::context() != nullptr; }, 8);
        if (!engine::core::Engine::context()) {
            // No headless GPU here: the same page on a recording context.
            engineInstance->dispose();
            stage3D = std::make_shared<runtime::Stage3D>();
            stage3D->setContextFactory([](const std::string&, const std::string& p) {
                return std::make_shared<runtime::RecordingContext3D>(p);
            });
            engineInstance = std::make_unique<engine::core::Engine>(
                engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
                runtime::Rectangle(0, 0, 640, 960), stage3D, "auto", "baseline");
            turnUntil([] { return engine::core::Engine::context() != nullptr; });
            recording = true;
        }
        ASSERT_NE(engine::core::Engine::context(), nullptr);
        engineInstance->stage()->setColor(0x101828);
        StageManager::StageProxy::setGStage(engineInstance->stage().get());
        registerUiAtlas();
    }

    void TearDown() override {
        page.reset();
        Module::mainpage::controller::MainpageCtrl::resetInstance();
        GameBase::WindowMgr::view::PopContainer::resetWaitQueue();
        common::Time::TimerManage::disposeInstance();
        GameBase::Main::model::ViewPool::resetInstance();
        GameBase::Main::view::MainContent::resetInstance();
        MainpageMrg::resetInstance();
        testsupport::MainpageWorld::withdrawAll();
        GameBase::WindowMgr::view::ModuleLoadQueue::reset();
        common::uiComponents::manager::TextureManager::resetInstance();
        common::uiComponents::manager::CssManager::resetInstance();
        GameBase::AssetsMgr::GAssetsMgr::resetInstance();
        StageManager::StageProxy::setGStage(nullptr);
        if (engineInstance) engineInstance->dispose();
        engineInstance.reset();
        Config::AccountInfo::level = 0;
        Config::AccountInfo::unReadMail = 0;
        common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
        testsupport::leaveGameFolders();
        runtime::setTraceHandler(mTrace);
    }

    void installNeighbours() {
        auto& n = *world;
        n.team_ = [](int32_t team) {
            if (team == 2) return std::vector<LineUpHero>{{1, 15, 0, 40, true, 2, 7, 0}};
            // Position 1 capped; positions 5 and 2 fill slots 3 and 2.
            return std::vector<LineUpHero>{
                {5, 10, 0, 40, true, 2, 5, 0}, {1, 30, 4, 30, true, 3, 1, 2}, {2, 20, 3, 40, true, 4, 3, 1}};
        };
        n.mateSlotLevel_ = [](int32_t slot) -> std::optional<int32_t> {
            if (slot == 2) return 12;
            if (slot == 3) return 25;
            return std::nullopt;
        };
        n.nowCost_ = [] { return 12; };
        n.costByLv_ = [](int32_t level) { return level * 2 + 6; };
        n.heroPoint_ = [] { return 4321; };
        n.newHeroes_ = [] { return 2; };
        n.setSelectType_ = [this](int32_t type) { selectTypes.push_back(type); };
        n.levelReward_ = [](int32_t) { return std::optional(Module::mainpage::controller::LevelRewardEntry{15, 50}); };
        n.requestShopList_ = [this] { ++shopRequests; };
        testsupport::MainpageWorld::provideAll(world);
    }

    std::string bundleText(const std::string& path) {
        return runtime::FileStream::readAll(runtime::File("app:/" + path)).toString();
    }

    void registerUiAtlas() {
        auto png = runtime::FileStream::readAll(runtime::File("app:/Assets/Ui/skin/uiTexture.png"));
        auto decoded = runtime::ImageCodec::decode(png.data().data(), png.length());
        ASSERT_TRUE(decoded) << decoded.error;
        auto texture = engine::textures::Texture::fromBitmapData(decoded.bitmap, false);
        auto xml = runtime::XML::parse(bundleText("Assets/Ui/skin/uiTexture.xml"));
        auto atlas = std::make_shared<engine::textures::TextureAtlas>(texture, xml.get());
        GameBase::AssetsMgr::GAssetsMgr::getInstance()->addTextureAtlas("ui", atlas);
        auto& textures = common::uiComponents::manager::TextureManager::instance();
        textures.addTextureAtls("ui", atlas);
        textures.initUiAtls("ui");
        common::uiComponents::manager::CssManager::instance().initCss(
            runtime::XML::parse(bundleText("Assets/Ui/skin/uiCss.xml")));
    }

    template <class F>
    bool turnUntil(F done, int turns = 500) {
        auto& loop = runtime::EventLoop::instance();
        for (int i = 0; i < turns && !done(); ++i) {
            if (loop.runPending() == 0 && loop.backgroundPending() > 0) loop.waitForPost(1000);
            clock->advance(1);
        }
        return done();
    }

    // Engine frames, with the interval timers they drive in the game.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engineInstance->advanceTime(kFrame);
            common::Time::TimerManage::onEngineFrame();
        }
    }

    // Opens the page the way the content area asks for it and waits until it is shown with every cell.
    void openPage() {
        Module::mainpage::controller::MainpageCtrl::getInstance();
        common::Events::GameDispatcher::sendNotify("evt_show_ui_35");
        page = Module::mainpage::controller::MainpageCtrl::getInstance()->mainpageView();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(turnUntil([this] {
            return GameBase::Main::view::MainContent::getInstance().current() == page.get() && page->btnList();
        }));
        auto& area = GameBase::Main::view::MainContent::getInstance();
        engineInstance->stage()->addChild(
            std::static_pointer_cast<engine::display::DisplayObject>(area.shared_from_this()));
        // Cells come one a frame; the line-up pages' layouts on the loop.
        ASSERT_TRUE(turnUntil([this] {
            frames(1);
            return page->btnList()->getCells().size() == page->buttons().size() && page->mate2()->slot(5).sprite;
        }));
    }

    MainBtn* cell(size_t index) { return dynamic_cast<MainBtn*>(page->btnList()->getCells().at(index).get()); }

    std::string text(engine::display::DisplayObject* object) {
        auto* field = dynamic_cast<engine::text::TextField*>(object);
        return field ? field->text() : "<none>";
    }

    testsupport::TempDir bundle, user;
    runtime::ScopedManualClock clock;
    std::shared_ptr<runtime::Stage> nativeStage;
    std::shared_ptr<runtime::Stage3D> stage3D;
    std::unique_ptr<engine::core::Engine> engineInstance;
    bool recording = false;
    std::shared_ptr<MainpageView> page;
    std::vector<int32_t> selectTypes;
    int shopRequests = 0;
    std::shared_ptr<testsupport::MainpageWorld> world = std::make_shared<testsupport::MainpageWorld>();
    std::map<MainpageQuery, double>& queries = world->counts;

private:
    runtime::TraceHandler mTrace;
};

}  // namespace

TEST_F(HomePage, ButtonsFollowTheUnlockTableWithLocksAndTheGridPlacesThem) {
    ASSERT_NO_FATAL_FAILURE(openPage());
    std::vector<int32_t> ids;
    for (const auto& record : page->buttons()) ids.push_back(record.get("id").toInt());
    // Equal places (buttons 9 and 8) keep the table's order; the village comes last.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 9, 8, 6, 7, 5, 10, 11, 12}));
    // Level 12: every button is open (rankings and exchange at 12, gems, emblems, fairies and the
    // village at 10); the locked look is tested at level 9.
    std::vector<bool> locks;
    for (size_t i = 0; i < ids.size(); ++i) locks.push_back(cell(i)->lockVisible());
    EXPECT_EQ(locks, std::vector<bool>(ids.size(), false));
    EXPECT_EQ(cell(1)->x(), 127);
    EXPECT_EQ(cell(4)->x(), 0);
    EXPECT_EQ(cell(4)->y(), 150);
    // Heroes' new mark follows the new-hero count; the request of the shop went out on showing.
    EXPECT_TRUE(cell(0)->isNew());
    EXPECT_FALSE(cell(3)->isNew());
    EXPECT_EQ(shopRequests, 1);
    EXPECT_EQ(text(page->child("_cost")), "12/30");
    EXPECT_EQ(text(page->child("_point")), "4321");
    EXPECT_EQ(text(page->child("_N_lbl_zr_value")), "1");
    EXPECT_TRUE(page->child("_N_cvs_new_mail")->visible());
    EXPECT_EQ(text(page->child("_N_label_newer_lv")), "团队12/15级可领取");
}

TEST_F(HomePage, LineUpSlotsFollowPositionsAndCompanionSlotsTheirLevels) {
    ASSERT_NO_FATAL_FAILURE(openPage());
    const auto& first = *page->mate1();
    EXPECT_EQ(text(first.slot(1).lv), "30");
    EXPECT_TRUE(first.lvEntry(1).has_value());  // at its cap: blinks
    EXPECT_EQ(text(first.slot(2).lv), "20");
    EXPECT_EQ(text(first.slot(3).lv), "10");
    EXPECT_FALSE(first.lvEntry(2).has_value());
    EXPECT_TRUE(first.slot(2).jy->visible());
    EXPECT_FALSE(first.slot(3).jy->visible());  // rank 0: no badge
    EXPECT_EQ(first.slot(4).lv->text(), "0");
    EXPECT_TRUE(first.slot(5).add->visible());
    EXPECT_FALSE(first.slot(1).add->visible());
    const auto& second = *page->mate2();
    EXPECT_EQ(text(second.slot(1).lv), "15");
    EXPECT_EQ(text(second.slot(2).txt), "");  // opens at the account's level
    EXPECT_EQ(text(second.slot(3).txt), "25级解锁");
}

TEST_F(HomePage, TapsOpenTheirFeaturesAndLockedOnesOpenNothing) {
    Config::AccountInfo::level = 9;  // the fairies (10) locked
    ASSERT_NO_FATAL_FAILURE(openPage());
    std::vector<std::string> raised;
    runtime::Subscriptions subs;
    for (const char* type : {"evt_show_content_9", "evt_show_content_29", "evt_show_content_7", "ZHENG_RONG_SELCT"})
        subs += common::Events::GameDispatcher::addNotify(
            type, runtime::Listener([&raised, type](runtime::Event* e) {
                auto* p = static_cast<common::Events::ParamEvent*>(e);
                raised.push_back(std::string(type) + ":" + p->param.toString());
            }));
    // A tap on the first button (cell 0 at the grid's top left) opens 10 ms after the touch ends.
    auto tap = [this](double x, double y) {
        engineInstance->touchProcessor()->enqueue(0, engine::events::TouchPhase::BEGAN, x, y);
        engineInstance->touchProcessor()->advanceTime(0.1);
        engineInstance->touchProcessor()->enqueue(0, engine::events::TouchPhase::ENDED, x, y);
        engineInstance->touchProcessor()->advanceTime(0.1);
    };
    const runtime::Point grid = page->btnList()->localToGlobal(runtime::Point(0, 0));
    tap(grid.x + 60, grid.y + 50);
    EXPECT_TRUE(raised.empty());
    clock->advance(10);
    runtime::EventLoop::instance().runPending();
    // The fairies button (locked) shows its tip instead.
    cell(9)->openView();
    // A line-up slot sets the picker's purpose and opens the picker; the preset icon toggles the pop-up.
    const runtime::Point slot = page->mate1()->slot(4).sprite->localToGlobal(runtime::Point(0, 0));
    tap(slot.x + 50, slot.y + 50);
    const runtime::Point zr = page->child("_N_bitmapex_zr")->localToGlobal(runtime::Point(20, 20));
    tap(zr.x, zr.y);
    EXPECT_EQ(raised,
              (std::vector<std::string>{"evt_show_content_9:10", "evt_show_content_7:34", "ZHENG_RONG_SELCT:null"}));
    EXPECT_EQ(selectTypes, (std::vector<int32_t>{3}));
}

// A hidden small icon leaves no hole: the shown ones take the rows' places in
// their order, with their marks, and an icon shown later takes its own place back.
TEST_F(HomePage, ShownIconsFillTheRowsInOrderWithTheirMarks) {
    ASSERT_NO_FATAL_FAILURE(openPage());
    auto at = [this](const char* name) {
        auto* icon = page->child(name);
        return icon ? runtime::Point(icon->x(), icon->y()) : runtime::Point(-1, -1);
    };
    // Shown: mail, activity points, achievements, rankings, guild battle and the call for help.
    const runtime::Point first = at("_N_bitmapex_letter");
    const double pitch = at("_N_bitmapex_hyd").x - first.x;
    ASSERT_GE(pitch, page->child("_N_bitmapex_letter")->width());
    EXPECT_EQ(at("mainpage_icon_achieve"), runtime::Point(first.x + 2 * pitch, first.y));
    EXPECT_EQ(at("_N_bitmapex_rank"), runtime::Point(first.x + 3 * pitch, first.y));
    EXPECT_EQ(at("_N_bitmapex_ghzc"), runtime::Point(first.x + 4 * pitch, first.y));
    const runtime::Point mailMark = at("_N_cvs_new_mail").subtract(first);
    EXPECT_EQ(at("_N_cvs_new_achieve").subtract(at("mainpage_icon_achieve")), mailMark);
    // The shorter call-for-help button stands centred in its place.
    auto* help = page->child("_N_btn_callhelp");
    EXPECT_EQ(at("_N_btn_callhelp"),
              runtime::Point(first.x + 5 * pitch,
                             first.y + (page->child("_N_bitmapex_letter")->height() - help->height()) / 2));

    queries[MainpageQuery::WelfareBoxAwards] = 1;
    queries[MainpageQuery::InvestActivity] = 1;
    page->judgeOpen();
    EXPECT_EQ(at("_N_bitmap_invest"), runtime::Point(first.x + 2 * pitch, first.y));
    EXPECT_EQ(at("mainpage_icon_achieve"), runtime::Point(first.x + 3 * pitch, first.y));
    EXPECT_EQ(at("_N_bitmapex_box"), runtime::Point(first.x + 5 * pitch, first.y));
    EXPECT_EQ(at("_N_bitmapex_ghzc"), runtime::Point(first.x + 6 * pitch, first.y));
}

TEST_F(HomePage, TheBlinkClockRunsOnFramesOnlyWhileShown) {
    queries[MainpageQuery::WelfareBoxAwards] = 1;
    ASSERT_NO_FATAL_FAILURE(openPage());
    ASSERT_TRUE(page->blinking());
    auto* box = page->child("_N_bitmapex_box");
    ASSERT_TRUE(box->visible());
    const int start = page->blickCounter();
    frames(25);
    EXPECT_EQ(page->blickCounter(), start + 25);
    // The capped captain's level shows "max" in green in the second cycle.
    frames(60);
    auto* level = page->mate1()->slot(1).lv;
    EXPECT_EQ(page->showFlag(), true);
    EXPECT_EQ(level->text(), "max");
    EXPECT_EQ(level->color(), 0x00FF00u);
    EXPECT_GE(box->alpha(), 0.2);
    page->onDeactive();
    const int stopped = page->blickCounter();
    frames(5);
    EXPECT_EQ(page->blickCounter(), stopped);
    EXPECT_FALSE(page->blinking());
}

// The recharge icon's glow reaches above it; in the first row it must stay inside
// the page's clip, which ends just under the status bar.
TEST_F(HomePage, TheRechargeGlowStaysInsideThePage) {
    queries[MainpageQuery::DiamondActivity] = 1;
    ASSERT_NO_FATAL_FAILURE(openPage());
    frames(2);
    auto* icon = page->child("_N_bitmapex_lc");
    const auto& glow = page->rechargeGlow();
    ASSERT_TRUE(icon && icon->visible() && glow && glow->visible());
    const runtime::Rectangle* clip = page->clipRect();
    ASSERT_NE(clip, nullptr);
    const double firstRow = page->child("_N_bitmapex_letter")->y();
    EXPECT_EQ(icon->y(), firstRow);
    const runtime::Rectangle bounds = glow->getBounds(page.get());
    EXPECT_GT(bounds.height, 0);
    EXPECT_GE(bounds.y, clip->y) << "glow top " << bounds.y << ", clip top " << clip->y;
}

// The glow is drawn behind the icon from above it: every lit pixel of every frame must
// hug the icon, so the glow never reaches the status bar or the corner button beside it.
TEST_F(HomePage, TheRechargeGlowsFramesHugTheirIcon) {
    queries[MainpageQuery::DiamondActivity] = 1;
    ASSERT_NO_FATAL_FAILURE(openPage());
    frames(2);
    auto* icon = page->child("_N_bitmapex_lc");
    const auto& glow = page->rechargeGlow();
    ASSERT_TRUE(icon && glow);
    const std::string clip = "Assets/Effects/ui/main/ear_l";
    const runtime::ByteArray atf = runtime::FileStream::readAll(runtime::File("app:/" + clip + ".atf"));
    const runtime::AtfImage image = runtime::AtfDecoder::decode(atf);
    const auto& pixels = image.level(0, 0);
    auto xml = runtime::XML::parse(bundleText(clip + ".xml"));
    constexpr double kReach = 6;
    const double dx = glow->x() - icon->x(), dy = glow->y() - icon->y();
    int frameCount = 0, lit = 0;
    for (const pugi::xml_node& frame : xml->root().children("SubTexture")) {
        ++frameCount;
        const int fx = frame.attribute("x").as_int(), fy = frame.attribute("y").as_int();
        const int fw = frame.attribute("width").as_int(), fh = frame.attribute("height").as_int();
        double top = 1e9, left = 1e9, right = -1e9, bottom = -1e9;
        for (int y = 0; y < fh; ++y)
            for (int x = 0; x < fw; ++x) {
                if ((pixels[static_cast<size_t>((fy + y) * image.width + fx + x)] >> 24) == 0) continue;
                ++lit;
                top = std::min(top, dy + y);
                left = std::min(left, dx + x);
                right = std::max(right, dx + x + 1);
                bottom = std::max(bottom, dy + y + 1);
            }
        const std::string name = frame.attribute("name").as_string();
        EXPECT_GE(top, -kReach) << name;
        EXPECT_GE(left, -kReach) << name;
        EXPECT_LE(right, icon->width() + kReach) << name;
        EXPECT_LE(bottom, icon->height() + kReach) << name;
    }
    EXPECT_GT(frameCount, 0);
    EXPECT_GT(lit, 0);
}

// Some icons pulse while the page is shown; a tour pictures the page only on the
// frame they stand at full strength, once a cycle, whatever the phase it came at.
TEST_F(HomePage, ToursPictureThePageWhileItsPulsingIconsStandFull) {
    queries[MainpageQuery::WelfareBoxAwards] = 1;
    queries[MainpageQuery::SmShopGoods] = 1;
    ASSERT_NO_FATAL_FAILURE(openPage());
    auto* box = page->child("_N_bitmapex_box");
    auto* shop = page->child("_N_bitmapex_smshop");
    ASSERT_TRUE(box->visible() && shop->visible());
    int pictures = 0;
    for (int i = 0; i < 2 * MainpageView::B_RANK; ++i) {
        frames(1);
        if (!tour::pictureNow()) continue;
        ++pictures;
        EXPECT_EQ(box->alpha(), 1.0) << "frame " << i;
        EXPECT_EQ(shop->alpha(), 1.0) << "frame " << i;
    }
    EXPECT_EQ(pictures, 2);
    // Not shown: nothing pulses, nothing to wait for.
    page->onDeactive();
    EXPECT_TRUE(tour::pictureNow());
}

TEST_F(HomePage, PictureOfThePage) {
    queries[MainpageQuery::WelfareBoxAwards] = 1;
    queries[MainpageQuery::DiamondActivity] = 1;
    queries[MainpageQuery::BossNum] = 2;
    ASSERT_NO_FATAL_FAILURE(openPage());
    auto& store = *GameBase::AssetsMgr::GAssetsMgr::getInstance();
    turnUntil([&store] { return !store.isQueueBusy() && store.queuedFiles() == 0; });
    runtime::EventLoop::instance().runUntilIdle();
    frames(20);
    if (recording) GTEST_SKIP() << "no headless GPU: no picture";
    std::shared_ptr<runtime::BitmapData> picture = engineInstance->stage()->drawToBitmapData();
    ASSERT_TRUE(picture);
    // The first feature button's gold rim is drawn where the grid starts.
    const runtime::Point grid = page->btnList()->localToGlobal(runtime::Point(0, 0));
    int gold = 0;
    for (int x = 0; x < 130; ++x)
        for (int y = 0; y < 110; ++y) {
            const uint32_t argb = picture->getPixel32(static_cast<int>(grid.x) + x, static_cast<int>(grid.y) + y);
            gold += ((argb >> 16) & 0xFF) > 0xD0 && ((argb >> 8) & 0xFF) > 0x90 && (argb & 0xFF) < 0x70;
        }
    EXPECT_GT(gold, 100);
    if (const char* dir = std::getenv("VELMORA_SCREENSHOT_DIR")) {
        std::vector<uint8_t> png = runtime::ImageCodec::encodePng(*picture);
        std::ofstream(std::string(dir) + "/home_page.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}

TEST_F(HomePage, ThePresetIconTogglesOnePopUp) {
    ASSERT_NO_FATAL_FAILURE(openPage());
    auto controller = Module::mainpage::controller::MainpageCtrl::getInstance();
    common::Events::GameDispatcher::sendNotify(Module::mainpage::controller::MainpageCtrl::ZHENG_RONG_SELCT);
    auto popUp = controller->zhengRongSelectView();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->isPop());
    frames(20);  // the opening fade
    common::Events::GameDispatcher::sendNotify(Module::mainpage::controller::MainpageCtrl::ZHENG_RONG_SELCT);
    frames(20);
    EXPECT_EQ(controller->zhengRongSelectView(), popUp);
    EXPECT_FALSE(popUp->isPop());
}

// A level-up while the page shows (message 103: "Event_Role_Upgrade", the level
// stored, "userDataUpdate") opens what the new level reaches at once, with its effect;
// experience alone ("userDataUpdate" without a level-up) refreshes nothing.
TEST_F(HomePage, ALevelUpWhileShownOpensItsFeaturesAtOnce) {
    Config::AccountInfo::level = 9;
    ASSERT_NO_FATAL_FAILURE(openPage());
    MainBtn* fairies = cell(9);  // level 10
    ASSERT_TRUE(fairies->lockVisible());
    const int32_t children = fairies->numChildren();
    const auto levelMessage = [](int32_t from, int32_t to) {
        if (to > from)
            common::Events::GameDispatcher::sendNotify("Event_Role_Upgrade",
                                                       runtime::Value::object({{"oldLevel", from}, {"newLevel", to}}));
        Config::AccountInfo::level = to;
        common::Events::GameDispatcher::sendNotify("userDataUpdate");
    };
    Config::AccountInfo::level = 10;
    common::Events::GameDispatcher::sendNotify("userDataUpdate");  // experience only: no refresh
    clock->advance(700);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(fairies->numChildren(), children);
    EXPECT_TRUE(fairies->lockVisible());
    Config::AccountInfo::level = 9;
    levelMessage(9, 10);
    clock->advance(500);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(fairies->numChildren(), children + 1);  // the burst
    clock->advance(200);
    runtime::EventLoop::instance().runPending();
    EXPECT_FALSE(fairies->lockVisible());
}

TEST_F(HomePage, AFeatureOpeningWhileShownPlaysItsEffectOnce) {
    Config::AccountInfo::level = 9;
    ASSERT_NO_FATAL_FAILURE(openPage());
    MainBtn* fairies = cell(9);  // level 10
    ASSERT_TRUE(fairies->lockVisible());
    const int32_t children = fairies->numChildren();
    Config::AccountInfo::level = 10;
    page->updateBtns();  // the refresh re-evaluates every cell
    clock->advance(499);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(fairies->numChildren(), children);
    clock->advance(1);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(fairies->numChildren(), children + 1);  // the burst
    EXPECT_TRUE(fairies->lockVisible());
    clock->advance(200);
    runtime::EventLoop::instance().runPending();
    EXPECT_FALSE(fairies->lockVisible());
    // The burst leaves once its 0.62 s have run; seen open now, another refresh plays nothing.
    EXPECT_TRUE(turnUntil(
        [&] {
            frames(1);
            return fairies->numChildren() == children;
        },
        3000));
    page->updateBtns();
    clock->advance(600);
    runtime::EventLoop::instance().runPending();
    EXPECT_EQ(fairies->numChildren(), children);
    // After a login reset an open feature shows open at once.
    MainpageMrg::getInstance()->dispose();
    page->updateBtns();
    EXPECT_FALSE(fairies->lockVisible());
    EXPECT_EQ(MainpageMrg::getInstance()->_openDic.at(page->buttons().at(9).get("id").toInt()), true);
}
