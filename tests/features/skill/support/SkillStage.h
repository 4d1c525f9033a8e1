#pragma once
// The skill pages' world: the generated sample bundle (its layouts, tables and
// texts) on the headless GPU, the sample player's heroes, a connection to the
// test peer, and helpers to open a page, settle frames and read what shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "mainscreen/GameBase/Main/view/ContentView.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/system/EventLoop.h"
#include "services/common/Time/TimerManage.h"
#include "tests/support/DisplayFind.h"
#include "tests/support/FeatureStage.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ProtocolPeer.h"
#include "tests/support/ServerSession.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace skilltest {

// Hero definitions of the sample world (yl_cs): Warden (skills 1, 11, 17, 21),
// Arcanist (1, 12, 14, 22), Thorn Duelist (1, 17, 13, 23).
constexpr int32_t WARDEN = 101, ARCANIST = 102, DUELIST = 401;

class SkillStage : public testsupport::FeatureStage {
protected:
    World world() const override {
        World w = testsupport::sampleBundleWorld();
        w.color = 0x202838;
        w.uiLayer = w.topLayer = w.tipsLayer = Layer::OnStage;
        w.tips = {"WarnTip", "SaleTip"};
        w.atlases = {{"main", "Assets/Ui/main/main"}};
        return w;
    }
    void SetUp() override {
        FeatureStage::SetUp();
        if (!ready()) return;
        ASSERT_TRUE(session.connect());
    }
    void TearDown() override {
        for (auto& page : pages) {
            page->removeFromParent(false);
            page->dispose();
        }
        pages.clear();
        FeatureStage::TearDown();
    }

    // An owned hero with its stats record naming its ultimate and leader skills.
    std::shared_ptr<Module::YingLingNew::Start::model::vo::MercBaseInfo> hero(int32_t id, int32_t cfg,
                                                                            int32_t aoyi = 0, int32_t lead = 0) {
        auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        merc->mercId = id;
        merc->mercCfgId = cfg;
        merc->mercLv = 10;
        auto store = Module::YingLingNew::Start::model::YLStartManager::getInstance();
        store->baseMercDic()[id] = merc;
        auto stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        stats->a_mercId = static_cast<Socket::MercId>(id);
        stats->s_aoyi_skill = Socket::Int16(aoyi);
        stats->r_lead_skill = Socket::Int16(lead);
        store->exMercDic()[id] = stats;
        return merc;
    }
    bool settle(const std::function<bool()>& done) {
        return testsupport::runLoopUntil([&] {
            session.clock().advance(34);
            engine().advanceTime(1.0 / 30);
            return done();
        });
    }
    // Frames of 34 ms on the stepped clock, with the interval timers' turn.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            session.clock().advance(34);
            engine().advanceTime(1.0 / 30);
            ::common::Time::TimerManage::getInstance().newFrameHandler(0.034);
            runtime::EventLoop::instance().runPending();
        }
    }
    // A page taken out of the pool and shown, as the content area shows it.
    template <class Page, class... Args>
    std::shared_ptr<Page> open(Args&&... args) {
        auto page = std::make_shared<Page>(std::forward<Args>(args)...);
        pages.push_back(page);
        EXPECT_TRUE(settle([&] { return page->skin() != nullptr; }));
        page->OnGetFromPool();
        stage().addChild(page);
        page->onActive();
        return page;
    }
    static engine::display::DisplayObject* named(engine::display::DisplayObject* root, const std::string& name) {
        return testsupport::namedIn(root, name);
    }
    static std::string text(engine::display::DisplayObject* root, const std::string& name) {
        auto* f = dynamic_cast<engine::text::TextField*>(named(root, name));
        return f ? f->text() : "<none>";
    }
    static bool shown(engine::display::DisplayObject* root, const std::string& name) {
        auto* object = named(root, name);
        return object && object->visible();
    }
    // The requests the peer got since the last call (a marker shows all have come).
    std::vector<testsupport::ProtocolPeer::Received> sent() {
        constexpr uint16_t kMarker = 106;
        session.socket().sendMessage(kMarker);
        settle([this] {
            const auto& got = session.peer().received();
            return !got.empty() && got.back().id == kMarker;
        });
        auto frames = session.peer().received();
        if (!frames.empty()) frames.pop_back();
        session.peer().clearReceived();
        return frames;
    }
    // "id:body bytes" of every frame sent since the last call.
    std::string requests() {
        std::string out;
        for (const auto& f : sent()) {
            out += (out.empty() ? "" : " ") + std::to_string(f.id) + ":";
            for (uint8_t byte : f.body) out += std::to_string(byte) + ".";
        }
        return out;
    }
    // Taps the button of the only open alert named `button` ("OK", "CANCEL"); the alert's text.
    std::string answerAlert(const std::string& button) {
        using ::common::uiComponents::Alert;
        if (Alert::openAlerts().size() != 1) return "alerts open: " + std::to_string(Alert::openAlerts().size());
        auto alert = Alert::openAlerts().front();
        const std::string shownText = alert->text();
        std::shared_ptr<::common::uiComponents::Scale9Button> pressed;
        for (const auto& b : alert->buttons())
            if (b->name() == button) pressed = b;
        tap(pressed.get());
        return shownText;
    }
    // Lets loads and clips settle, then writes the stage's picture (which must not be blank).
    void settleAndShoot(const std::string& name) {
        auto round = [this] {
            frames(6);
            testsupport::runLoopUntil([] { return runtime::EventLoop::instance().backgroundPending() == 0; });
        };
        for (int i = 0; i < 8; ++i) round();
        // Stepped frames do not wait for file reads: the shared view load queue may
        // take a round per file, so a backlog of batches drains here before the picture.
        for (int i = 0; i < 64 && GameBase::WindowMgr::view::ModuleLoadQueue::moduleLoading(); ++i) round();
        shoot(name, 1000);
    }
    static std::string warning() {
        const auto& showing = ::common::uiComponents::manager::TipsManager::showing();
        return showing.kind.empty() ? "" : showing.content.toString();
    }

    testsupport::ServerSession session;
    std::vector<std::shared_ptr<GameBase::Main::view::ContentView>> pages;
};

}  // namespace skilltest
