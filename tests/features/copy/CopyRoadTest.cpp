// The whole road a player takes from the main screen's dungeon button: the
// content area shows the chapter list, a chapter tap the area's flags, a flag
// tap the dungeon's information, and its buttons start or sweep the dungeon.
#include <gtest/gtest.h>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/Module/Copy/Entry/model/AreaVo.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "display/core/Engine.h"
#include "features/copy/Module/Copy/controller/CopyContentCtrl.h"
#include "features/copy/Module/Copy/view/CopyChapterItem.h"
#include "features/copy/Module/Copy/view/CopyChapterView.h"
#include "features/copy/Module/Copy/view/CopyFlagItem.h"
#include "features/copy/Module/Copy/view/CopyFlagListView.h"
#include "features/copy/Module/Copy/view/CopyInfoView.h"
#include "features/copy/Module/Copy/view/YSCopyInfoView.h"
#include "mainscreen/GameBase/Main/controller/MainContentCtrl.h"
#include "mainscreen/GameBase/Main/event/ShowContentEvent.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "net/Socket/minorFightCmd/SCMD2001.h"
#include "net/Socket/minorFightCmd/SCMD2012.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/features/copy/support/CopyEnv.h"
#include "tests/support/MainScreenFakes.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace copytest {
namespace {

using GameBase::Main::controller::MainContentCtrl;
using GameBase::Main::view::MainContent;
using GameBase::MinorFight::controller::MinorController;
using Module::Copy::controller::CopyContentCtrl;
using Module::Copy::view::CopyInfoView;
using Module::Copy::view::YSCopyInfoView;
using Bytes = std::vector<uint8_t>;
using Ids = std::vector<uint16_t>;

// The first T below `root` (depth first) that `match` accepts.
template <class T, class F>
T* findFirst(engine::display::DisplayObject* root, const F& match) {
    if (auto* hit = dynamic_cast<T*>(root); hit && match(*hit)) return hit;
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(root);
    if (!container) return nullptr;
    for (int32_t i = 0; i < container->numChildren(); ++i)
        if (auto* hit = findFirst<T>(container->getChildAt(i), match)) return hit;
    return nullptr;
}

class CopyRoad : public CopyEnv {
protected:
    void SetUp() override {
        CopyEnv::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        common::Seams::Seam<GameBase::Main::controller::MainContentCtrlAsks>::provide(
            std::make_shared<testsupport::ContentRequestsTo>(
                [](int32_t type, int32_t key) { MainContent::getInstance().setType(type, key); }));
        MainContentCtrl::getInstance();
        ASSERT_TRUE(until([] { return MainContent::getInstance().skin() != nullptr; }));
        // The server's copy list: both areas open, each with its key maze; the
        // key maze's floor comes first, as the server sends it.
        session.peer().on(MinorController::CMD_COPY_INFO, [](testsupport::ProtocolPeer& peer, const auto&) {
            peer.send(MinorController::CMD_YS_COPY, keyMazeMessage(2, kSecondKey, 3));
            peer.send(MinorController::CMD_COPY_INFO,
                      copyList({{kFirstA, 100}, {kFirstB, 100}, {kFirstKey, 0}, {kSecondA, 40}, {kSecondKey, 0}}));
        });
    }

    // Plays frames until `done`: the clock moves and the engine's frames turn
    // (lists make their cells on frames, and start them once shown a while).
    bool frames(const std::function<bool()>& done) {
        return until([&] {
            session.clock().advance(FRAME_MS);
            if (auto* engine = engine::core::Engine::current()) engine->advanceTime(FRAME_MS / 1000);
            return done();
        });
    }
    static constexpr double FRAME_MS = 1000.0 / 30;

    static int32_t pageKey() {
        if (MainContent::lock()) return 0;
        auto* page = MainContent::getInstance().current();
        return page ? page->key() : 0;
    }
    static CopyContentCtrl& ctrl() { return *CopyContentCtrl::getInstance(); }

    // The dungeon button, then the chapter list filled from the server's answer.
    void openChapters() {
        common::Events::GameDispatcher::sendNotify(GameBase::Main::event::ShowContentEvent::EVENT_SHOW_CONTENT_COPY);
        ASSERT_TRUE(frames([&] {
            return pageKey() == Module::Copy::view::CopyChapterView::KEY && ctrl().chapterView() &&
                   chapterRow(1) && chapterRow(2);
        }));
    }
    static Module::Copy::view::CopyChapterItem* chapterRow(int32_t area) {
        return findFirst<Module::Copy::view::CopyChapterItem>(
            ctrl().chapterView().get(), [area](auto& row) { return row.skin() && row.areaVo()->id == area; });
    }
    static Module::Copy::view::CopyFlagItem* flag(int32_t copy) {
        return findFirst<Module::Copy::view::CopyFlagItem>(ctrl().flagView().get(), [copy](auto& item) {
            return item.skin() && item.copyVo() && item.copyVo()->id == copy;
        });
    }
    // A chapter row's tap, then the flag page on that area.
    void openFlags(int32_t area) {
        tap(chapterRow(area));
        ASSERT_TRUE(frames([&] {
            return pageKey() == Module::Copy::view::CopyFlagListView::KEY && ctrl().flagView() &&
                   ctrl().flagView()->areaVo()->id == area;
        }));
    }
    void resetRun() {
        MinorController::getInstance()->setFree();
        catalogue().sceneId = 0;
        preloads.clear();
        session.peer().clearReceived();
        common::uiComponents::manager::TipsManager::clear();
        common::uiComponents::manager::TipsManager::regist<testsupport::StandInTip>("WarnTip");
    }
    // A sweep request as the server gets it: dungeon (16 bits), group 0, count.
    static Bytes sweep(int32_t copy, int32_t times) {
        return {static_cast<uint8_t>(copy >> 8), static_cast<uint8_t>(copy & 0xFF), 0, static_cast<uint8_t>(times)};
    }
};

TEST_F(CopyRoad, TheDungeonButtonLeadsThroughChapterAndFlagsToAStartOrASweep) {
    struct Case {
        int32_t area, copy;
        const char* button;  // on the information page
        int32_t page;        // the information page's key
        Bytes sweep;         // the sweep request, when one goes out
    };
    const Case cases[] = {
        {2, kSecondA, CopyInfoView::START, CopyInfoView::KEY, {}},
        {1, kFirstA, CopyInfoView::SWEEP_FIVE, CopyInfoView::KEY, sweep(kFirstA, 5)},
        {1, kFirstB, CopyInfoView::SWEEP_ONE, CopyInfoView::KEY, sweep(kFirstB, 1)},
        {2, kSecondKey, YSCopyInfoView::BATTLE, YSCopyInfoView::KEY, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        resetRun();
        ASSERT_NO_FATAL_FAILURE(openChapters());
        // Each showing of the chapters asks for run counts, copy list and level limit.
        EXPECT_EQ(sentIds(3), (Ids{MinorController::CMD_BUY_INFO, MinorController::CMD_COPY_INFO,
                                   MinorController::CMD_LEV_LIMIT}));
        ASSERT_NO_FATAL_FAILURE(openFlags(c.area));
        ASSERT_TRUE(frames([&] { return flag(c.copy) != nullptr; }));
        tap(flag(c.copy)->skin().get());
        ASSERT_TRUE(frames([&] { return pageKey() == c.page; }));
        EXPECT_EQ(catalogue().copyVo->id, c.copy);

        engine::display::DisplayObject* page = c.page == YSCopyInfoView::KEY
                                                   ? static_cast<engine::display::DisplayObject*>(
                                                         ctrl().ysCopyInfoView().get())
                                                   : ctrl().infoView().get();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(frames([&] { return child(page, c.button) != nullptr; }));
        session.peer().clearReceived();
        tap(child(page, c.button));
        if (c.sweep.empty()) {
            EXPECT_EQ(catalogue().sceneId, c.copy);
            EXPECT_FALSE(preloads.empty());
        } else {
            ASSERT_EQ(sentIds(1), Ids{MinorController::CMD_SAODANG});
            EXPECT_EQ(lastBody(), c.sweep);
            EXPECT_TRUE(preloads.empty());
        }
    }
}

TEST_F(CopyRoad, AnOlderAreasKeyMazeIsRefusedOnTheFlagPage) {
    ASSERT_NO_FATAL_FAILURE(openChapters());
    ASSERT_NO_FATAL_FAILURE(openFlags(1));
    ASSERT_TRUE(frames([&] { return flag(kFirstKey) != nullptr; }));
    tap(flag(kFirstKey)->skin().get());
    EXPECT_EQ(tip(), "WarnTip: t994");
    for (int i = 0; i < 10; ++i) frames([] { return true; });  // the page would have come by now
    EXPECT_EQ(pageKey(), Module::Copy::view::CopyFlagListView::KEY);
    EXPECT_EQ(ctrl().ysCopyInfoView(), nullptr);
}

}  // namespace
}  // namespace copytest
