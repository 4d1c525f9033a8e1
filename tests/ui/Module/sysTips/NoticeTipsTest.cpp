// The shutdown notice (shown once its layout is there, counting down each frame,
// gone after its moment) and the notice panel (the last texts asked for, its
// dark mask, its button taking both away).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/TimeMgr/TimeMgr.h"
#include "core/GameBase/TimeMgr/TimeUtil.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/Clock.h"
#include "services/common/Time/TimerManage.h"
#include "tests/support/ScopedTexts.h"
#include "tests/ui/GameBase/WindowMgr/view/support/ModuleViewFixture.h"
#include "ui/Module/sysTips/tips/CloseNoticeTip.h"
#include "ui/Module/sysTips/tips/SysNotic1.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/style/ButtonStyle.h"

using GameBase::LayerMgr::LayerMgr;
using Module::sysTips::tips::CloseNoticeTip;
using Module::sysTips::tips::SysNotic1;

namespace {

// The test finds these children through CloseNoticeTip's constants, so the names have to agree
// with them; a mismatch shows up as "<missing>". Both labels start empty, which lets the test see
// when each is filled.
constexpr const char* kNoticeLayout = R"(<view>
  <component type="Sprite" name="tip_bottom" x="0" y="0">
    <component type="Sprite" name="_N_canvas_bg" x="0" y="0" index="0"/>
    <component type="Label" name="_N_label_content" text="" width="400" height="30" x="0" y="0" size="16" font="Custom_Arial" visible="true" index="1"/>
    <component type="Label" name="_N_label_time" text="" width="400" height="30" x="0" y="40" size="16" font="Custom_Arial" visible="true" index="2"/>
  </component>
</view>)";

// The panel stands at 0, 0, so the button's own position is also its position on the stage: 250 to
// 370 across and 400 to 450 down. Its text is empty here and has to come from the panel's code.
constexpr const char* kPanelLayout = R"(<view textureAtlsName="ui">
  <component type="Sprite" name="notic1" x="0" y="0">
    <component type="Label" name="_txt1" text="" width="400" height="30" x="100" y="300" size="16" font="Custom_Arial" visible="true" index="0"/>
    <component type="Label" name="_txt2" text="" width="400" height="30" x="100" y="340" size="16" font="Custom_Arial" visible="true" index="1"/>
    <component type="Button" name="_btn" styleName="NoticeButton" x="250" y="400" width="120" height="50" scaleX="1" scaleY="1" visible="true" enabled="true" size="16" text="" index="2"/>
  </component>
</view>)";

// leftTime counts in these seconds, while setServerTime() takes milliseconds, hence the factor
// 1000 in stopTime().
constexpr double kNow = 1'000'000;  // server seconds at the start

// Writes the layouts and the atlas and creates the two layers the tips attach themselves to. Each
// test runs in two stages: idle() first lets the loads finish and the skin appear, then the skin
// is checked through its parent, which is the layer while shown and null once gone.
class NoticeTipsTest : public testui::ModuleViewFixture {
protected:
    void SetUp() override {
        ModuleViewFixture::SetUp();
        if (IsSkipped()) return;
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "main/main.png", pngOf(16, 8));
        bundle.write(Config::ConfigManager::UI_FILE_PATH + "main/main.xml", kAtlasXml);
        writeLayout(CloseNoticeTip::LAYOUT, kNoticeLayout);
        writeLayout(SysNotic1::LAYOUT, kPanelLayout);
        // The layers are static and belong to no fixture, so each test needs new ones. TopLayer is
        // added second and so lies above TipsLayer; the panel goes to the former, the shutdown
        // notice to the latter.
        LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        LayerMgr::TopLayer = std::make_shared<engine::display::Sprite>();
        engineInstance->stage()->addChild(LayerMgr::TipsLayer);
        engineInstance->stage()->addChild(LayerMgr::TopLayer);
        // Drops a server time that an earlier test may have set.
        GameBase::TimeMgr::TimeMgr::resetInstance();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The tips go before the timer manager, because the shutdown notice registers a
            // callback there that points to the tip object.
            CloseNoticeTip::resetInstance();
            SysNotic1::resetInstance();
            common::uiComponents::manager::CssManager::resetInstance();
            common::uiComponents::manager::TextureManager::resetInstance();
            common::Time::TimerManage::disposeInstance();
            GameBase::TimeMgr::TimeMgr::resetInstance();
            LayerMgr::TipsLayer.reset();
        }
        ModuleViewFixture::TearDown();
    }

    // The button look the panel's layout names, over a small UI atlas.

    static std::string label(const std::shared_ptr<engine::display::Sprite>& skin, const char* name) {
        // "<missing>" keeps an absent label apart from an empty one, which matters where "" is the
        // expected text.
        auto* field = dynamic_cast<engine::text::TextField*>(skin->getChildByName(name));
        return field ? field->text() : "<missing>";
    }
    // Stands for one drawn frame and runs the timers. The step of 1/30 s does not shorten the
    // countdown, which follows the clock: the first frame still shows the full 90 seconds.
    static void frame() { common::Time::TimerManage::getInstance().newFrameHandler(1.0 / 30); }
    // The loads run on real time; the countdown on a clock the test steps.
    void stopTime() {
        // The manual clock is installed first, so that the server time is set against it and
        // afterwards moves only when the test advances it. Call this after idle(), as the loads
        // need real time to pass.
        clock.emplace(0);
        GameBase::TimeMgr::TimeMgr::getInstance()->setServerTime(kNow * 1000);
    }

    std::optional<runtime::ScopedManualClock> clock;
};

}  // namespace

TEST_F(NoticeTipsTest, AShutdownNoticeCountsDownEachFrameAndLeavesAfterItsMoment) {
    testsupport::ScopedTexts texts({{CloseNoticeTip::TEXT_NOTICE, "Notice: "},
                                    {CloseNoticeTip::TEXT_TIME_LEFT, "Left: "},
                                    {GameBase::TimeMgr::TimeUtil::TEXT_DAY, "d"},
                                    {GameBase::TimeMgr::TimeUtil::TEXT_HOUR, "h"},
                                    {GameBase::TimeMgr::TimeUtil::TEXT_MINUTE, "m"},
                                    {GameBase::TimeMgr::TimeUtil::TEXT_SECOND, "s"}});
    auto tip = CloseNoticeTip::getInstance();
    tip->desc = "servers restart";
    // 90 seconds ahead, which the countdown writes as 01m30s: minutes and seconds in two digits,
    // with no part for the days and hours that are zero.
    tip->leftTime = static_cast<int32_t>(kNow) + 90;
    tip->showTip();  // before the layout: kept for it
    ASSERT_TRUE(idle());
    stopTime();
    auto skin = tip->skin();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->parent(), LayerMgr::TipsLayer.get());
    EXPECT_FALSE(skin->getChildByName(CloseNoticeTip::BACKGROUND)->touchable());
    EXPECT_EQ(label(skin, CloseNoticeTip::CONTENT_LABEL), "Notice: servers restart");

    // showTip() fills in the announcement but not the time; that text first appears with the next
    // frame.
    EXPECT_EQ(label(skin, CloseNoticeTip::TIME_LABEL), "");
    frame();
    EXPECT_EQ(label(skin, CloseNoticeTip::TIME_LABEL), "Left: 01m30s");
    (*clock)->advance(1000);
    frame();
    EXPECT_EQ(label(skin, CloseNoticeTip::TIME_LABEL), "Left: 01m29s");

    (*clock)->advance(90'000);  // one second past the moment
    // 1 s + 90 s = 91 s have passed, one more than the 90 given, so this refresh removes the
    // notice instead of writing a time.
    frame();
    EXPECT_FALSE(skin->parent());
    EXPECT_EQ(tip->leftTime, 0);
    // The timer has to be gone too, or it would go on calling a notice nobody sees. The callback
    // is identified by object and method together.
    EXPECT_FALSE(common::Time::TimerManage::getInstance().hasTimer(
        common::Time::TimerManage::Callback(tip.get(), &CloseNoticeTip::onTimer)));

    // A moment already past: shown, then gone at the first refresh.
    tip->leftTime = static_cast<int32_t>(kNow);
    // The skin exists by now, so the notice appears at once, without idle(). showTip() does not
    // reject a past moment; the refresh does the removing.
    tip->showTip();
    EXPECT_EQ(skin->parent(), LayerMgr::TipsLayer.get());
    frame();
    EXPECT_FALSE(skin->parent());

    // An empty announcement shows nothing.
    tip->desc.clear();
    // A moment well ahead, so that only the empty text can be the reason for showing nothing.
    tip->leftTime = static_cast<int32_t>(kNow) + 500;
    tip->showTip();
    EXPECT_FALSE(skin->parent());
}

TEST_F(NoticeTipsTest, TheNoticePanelShowsTheLastTextsAndItsButtonTakesItAway) {
    testsupport::ScopedTexts texts({{SysNotic1::TEXT_CONFIRM, "OK"}});
    // The layout names this style, so it has to be registered before the panel is built.
    buttonStyle("NoticeButton");
    auto panel = SysNotic1::getInstance();
    // Neither request can be shown yet. They do not queue up: the second replaces the first, and
    // only its texts appear once the layout is there.
    panel->showNotic("first", "pair");
    panel->showNotic("server down", "try later");
    ASSERT_TRUE(idle());
    auto skin = panel->skin();
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->parent(), LayerMgr::TopLayer.get());
    EXPECT_EQ(label(skin, "_txt1"), "server down");
    EXPECT_EQ(label(skin, "_txt2"), "try later");
    // Index 0 is the lowest child, so the mask darkens what lies behind the panel without covering
    // its labels and button.
    auto* mask = dynamic_cast<engine::display::Image*>(skin->getChildAt(0));
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->width(), engineInstance->stage()->stageWidth());  // the whole screen
    EXPECT_EQ(mask->height(), engineInstance->stage()->stageHeight());
    auto* button = dynamic_cast<common::uiComponents::Scale9Button*>(skin->getChildByName("_btn"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(), "OK");

    // The middle of the button: 250 + 60 = 310 and 400 + 25 = 425.
    const double x = button->x() + button->width() / 2, y = button->y() + button->height() / 2;
    // The touch goes through the stage's own processing instead of a direct handler call, so it
    // also shows that the mask does not catch it. The queue is worked off in advanceTime(), once
    // per phase, to allow a look between press and lift.
    engineInstance->touchProcessor()->enqueue(0, "began", x, y);
    engineInstance->touchProcessor()->advanceTime(0.1);
    EXPECT_EQ(skin->parent(), LayerMgr::TopLayer.get());  // not lifted yet
    engineInstance->touchProcessor()->enqueue(0, "ended", x, y);
    engineInstance->touchProcessor()->advanceTime(0.1);
    EXPECT_FALSE(skin->parent());
    EXPECT_EQ(skin->getChildAt(0), mask);  // the mask went with it

    // A closed panel can be used again, and with its skin built it shows immediately.
    panel->showNotic("again", "later");
    EXPECT_EQ(skin->parent(), LayerMgr::TopLayer.get());
    EXPECT_EQ(label(skin, "_txt1"), "again");
}
