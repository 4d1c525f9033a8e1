// The message box: button order and layout numbers, the close event (detail,
// copied data, sent while the alert is still open), captions from the caller's
// data, and the shared modal mask closing what it guards.
#include <gtest/gtest.h>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/Scale9Button.h"

using common::uiComponents::Alert;
using common::uiComponents::CloseEvent;
using GameBase::LayerMgr::LayerMgr;

namespace {

// Puts alerts on a 640 by 960 stage and records what their close handlers receive, so a test can
// check the event after the alert is gone.
class AlertTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi(true, 640, 960);
        // An alert is shown only while the proxy has a stage, and it is added to the tips layer,
        // so both are set before a test calls Alert::show.
        StageManager::StageProxy::setGStage(&stage());
        LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        stage().addChild(LayerMgr::TipsLayer);
    }

    // Open alerts, the mask and the like are static, so they are dropped first. The layer and the
    // proxy's stage pointer follow, before the base class takes the stage down.
    void TearDown() override {
        Alert::resetStatics();
        LayerMgr::TipsLayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        UiFixture::TearDown();
    }

    // A button acts when the touch ends, so a tap needs both phases at the same place.
    void tap(double x, double y) {
        touch("began", x, y);
        touch("ended", x, y);
    }

    // Taps the middle of a button, in stage coordinates.
    void press(const std::shared_ptr<Alert>& alert, const std::string& name) {
        // Button positions are relative to the alert, so the alert's own position is added. The
        // function returns straight after the tap because closing empties the alert's button list.
        for (auto& button : alert->buttons()) {
            if (button->name() != name) continue;
            tap(alert->x() + button->x() + button->width() / 2, alert->y() + button->y() + button->height() / 2);
            return;
        }
        // FAIL leaves only this helper, not the test that called it, so callers still assert that
        // an event arrived.
        FAIL() << "no button " << name;
    }

    // The handler writes into the fixture's vectors through this, so alerts made with it must not
    // outlive the fixture.
    Alert::CloseHandler record() {
        return [this](CloseEvent* event) {
            details.push_back(event->detail);
            params.push_back(event->param);
            openWhenClosed.push_back(Alert::openAlerts().size());
        };
    }

    std::vector<int32_t> details;
    std::vector<runtime::Value> params;
    // Number of open alerts seen from inside the handler; 1 for a single alert means that it had
    // not yet been taken off the list.
    std::vector<size_t> openWhenClosed;
};

}  // namespace

TEST_F(AlertTest, ButtonsComeInFixedOrderAtTheirPlaces) {
    struct Case {
        int32_t flags;
        int32_t width, height;
        std::vector<std::string> names;
        std::vector<double> xs;
        double y;
    };
    // Buttons are 150 wide with 20 between them, so places go up by 170: 33 and 203, or -120, 50,
    // 220 and 390. A single one is centred: (370 - 150) / 2 = 110. The row starts 87 above the
    // bottom edge: 200 - 87 = 113 and 250 - 87 = 163. Four buttons are wider than the box and
    // reach past both of its sides.
    const std::vector<Case> cases = {
        {Alert::OK | Alert::CANCEL, 370, 200, {"OK", "CANCEL"}, {33, 203}, 113},
        {Alert::OK, 370, 200, {"OK"}, {110}, 113},
        {Alert::YES | Alert::NO, 400, 250, {"YES", "NO"}, {48, 218}, 163},
        {Alert::CANCEL | Alert::NO | Alert::YES | Alert::OK, 370, 200, {"OK", "YES", "NO", "CANCEL"},
         {-120, 50, 220, 390}, 113},
    };
    for (const Case& c : cases) {
        auto alert = Alert::show("message", c.flags, nullptr, false, c.width, c.height);
        ASSERT_EQ(alert->buttons().size(), c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i) {
            SCOPED_TRACE(c.names[i]);
            EXPECT_EQ(alert->buttons()[i]->name(), c.names[i]);
            EXPECT_EQ(alert->buttons()[i]->x(), c.xs[i]);
            EXPECT_EQ(alert->buttons()[i]->y(), c.y);
        }
        EXPECT_EQ(alert->parent(), LayerMgr::TipsLayer.get());
        // Centred on the stage: a 370 by 200 box stands at (135, 380).
        EXPECT_EQ(alert->x(), (640 - c.width) / 2);
        EXPECT_EQ(alert->y(), (960 - c.height) / 2);
        EXPECT_EQ(alert->text(), "message");
        // The message fills the box above the buttons (it was sized after being made).
        ASSERT_TRUE(alert->textField());
        EXPECT_EQ(alert->textField()->y() + alert->textField()->height(), c.y);
    }
    EXPECT_EQ(Alert::openAlerts().size(), cases.size()) << "no queue: every call opens one more";
}

// The message stands centred, clear of the panel's border. A confirmation a
// little longer than the room stays on one line, a little smaller, instead of
// leaving its last word or name alone on a second line; a long message wraps
// at full size.
TEST_F(AlertTest, TheMessageStaysClearOfTheBorderAndAShortOneOnOneLine) {
    struct Case {
        const char* message;
        int32_t width;
        bool oneLine;
    };
    // The flag tells whether the message must stay on one line. The last two are far too long for
    // that and have to wrap.
    const Case cases[] = {
        {"message", 370, true},
        {"钻石不足，是否立即充值？", 370, true},
        {"确认花费30钻石购买守卫之刃", 370, true},
        {"花费50钻石恢复120点体力？", 370, true},
        {"花费120钻石购买“熔炉战锤”？", 400, true},
        {"该档位还需600钻石，充值后可达到第1档，是否充值？", 370, false},
        {"The connection to the server was lost. Do you want to reconnect now?", 370, false},
    };
    constexpr double kMargin = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto alert = Alert::show(c.message, Alert::OK | Alert::CANCEL, nullptr, false, c.width, 200);
        const auto& field = alert->textField();
        ASSERT_TRUE(field);
        // The field itself keeps the margin and is centred within a pixel. The drawn text is then
        // checked separately, since its bounds are relative to the field and need the field's x
        // added.
        EXPECT_GE(field->x(), kMargin);
        EXPECT_NEAR(field->x() + field->width() / 2, c.width / 2.0, 1);
        const runtime::Rectangle drawn = field->textBounds();
        EXPECT_GE(field->x() + drawn.x, kMargin);
        EXPECT_LE(field->x() + drawn.x + drawn.width, c.width - kMargin);
        // Measures one character at the size the alert ended up with, in a field too wide to wrap.
        // One line is about 1 of these heights and two lines about 2, so 1.5 tells them apart.
        const double lineHeight =
            std::make_shared<engine::text::TextField>(4096, 100, "一", "QV_Font", field->fontSize(), 0xFFFFFF)
                ->textBounds()
                .height;
        // A message kept on one line may go from size 28 down to 24 but no smaller, while one that
        // wraps stays at 28.
        if (c.oneLine) {
            EXPECT_LT(drawn.height, 1.5 * lineHeight);
            EXPECT_GE(field->fontSize(), 24);
        } else {
            EXPECT_GT(drawn.height, 1.5 * lineHeight);
            EXPECT_EQ(field->fontSize(), 28);
        }
    }
}

// A message too long for its box, a path without a break among it, is drawn
// smaller and whole, inside the box and above the buttons.
TEST_F(AlertTest, ALongMessageShrinksToItsBoxAboveTheButtons) {
    const std::string message =
        "A game file could not be loaded: Assets/Effects/Battle/Icon/old/1.png. Please restart the game.";
    auto alert = Alert::show(message, Alert::OK, nullptr, false, 370, 200);
    const auto& field = alert->textField();
    ASSERT_TRUE(field);
    // The bounds are relative to the field, so its y is added before comparing with the top of the
    // button.
    const runtime::Rectangle drawn = field->textBounds();
    EXPECT_GE(drawn.x, 0);
    EXPECT_LE(drawn.x + drawn.width, field->width());
    EXPECT_GE(drawn.y, 0);
    EXPECT_LE(field->y() + drawn.y + drawn.height, alert->buttons()[0]->y());
    // Empty bounds would pass all the checks above, so something must really have been drawn.
    EXPECT_GT(drawn.height, 0);
    // At the alert's own size the message would not have fitted.
    const auto unscaled = std::make_shared<engine::text::TextField>(static_cast<int32_t>(field->width()),
                                                                    static_cast<int32_t>(field->height()), message,
                                                                    "QV_Font", 28, 0xFFFFFF);
    // The same text at size 28 in a field of the same size must spill over an edge. Without this
    // check the test could pass on a message that never needed shrinking.
    const runtime::Rectangle full = unscaled->textBounds();
    EXPECT_TRUE(full.y < 0 || full.y + full.height > field->height() || full.x + full.width > field->width());
}

// A caption longer than the stock button widens its button, so it stays on one
// line; the buttons stay apart, in order and inside the alert.
TEST_F(AlertTest, ALongCaptionWidensItsButtonToOneLine) {
    struct Case {
        int32_t flags, width;
    };
    // Measures a caption in bold at size 30, in a field wide enough that it cannot wrap, to get
    // the width one line needs.
    const auto captionWidth = [](const std::string& caption) {
        return std::make_shared<engine::text::TextField>(4096, 57, caption, "QV_Font", 30, 0xFFFFFF, true)
            ->textBounds()
            .width;
    };
    for (const Case& c : {Case{Alert::OK, 390}, Case{Alert::OK | Alert::CANCEL, 440}}) {
        SCOPED_TRACE(c.width);
        // Both cases get both captions; with only the OK flag there is no button for "Leave" to
        // appear on.
        runtime::Value para = runtime::Value::object({{"OKLabel", "Reconnect"}, {"CancelLabel", "Leave"}});
        auto alert = Alert::show("The connection to the server was lost.", c.flags, nullptr, false, c.width, 200, para);
        const auto& buttons = alert->buttons();
        ASSERT_FALSE(buttons.empty());
        // 150 is the stock width, so this shows that the button grew; the next check shows that it
        // grew enough, with 2 pixels to spare.
        EXPECT_GT(buttons[0]->width(), 150);
        EXPECT_GE(buttons[0]->width(), captionWidth("Reconnect") + 2) << "the caption fits on one line";
        EXPECT_GE(buttons[0]->x(), 0);
        EXPECT_LE(buttons.back()->x() + buttons.back()->width(), alert->width());
        if (buttons.size() == 2) {
            EXPECT_EQ(buttons[1]->width(), 150) << "a short caption keeps the stock width";
            // The second button moves along with the widened first one and keeps the usual gap of
            // 20.
            EXPECT_GE(buttons[1]->x(), buttons[0]->x() + buttons[0]->width() + 20);
        }
    }
}

TEST_F(AlertTest, PressedButtonClosesWithItsFlagWhileStillOpen) {
    for (const auto& [name, detail] : std::vector<std::pair<std::string, int32_t>>{
             {"OK", Alert::OK}, {"YES", Alert::YES}, {"NO", Alert::NO}, {"CANCEL", Alert::CANCEL}}) {
        SCOPED_TRACE(name);
        details.clear();
        openWhenClosed.clear();
        // Each round opens a fresh alert with all four buttons and presses a different one, so the
        // detail must come from the button and not from the set of flags.
        auto alert = Alert::show("sure?", Alert::OK | Alert::YES | Alert::NO | Alert::CANCEL, record());
        double x = 0, y = 0;
        // 75 and 28 lead to about the middle of a stock button. The place is worked out before the
        // touches, because the button list is empty once the alert has closed.
        for (auto& button : alert->buttons())
            if (button->name() == name) x = alert->x() + button->x() + 75, y = alert->y() + button->y() + 28;
        touch("began", x, y);
        EXPECT_TRUE(details.empty()) << "a touch that only begins does nothing";
        touch("ended", x, y);
        EXPECT_EQ(details, std::vector<int32_t>{detail});
        EXPECT_EQ(openWhenClosed, std::vector<size_t>{1}) << "the handler runs before the alert closes";
        EXPECT_EQ(alert->parent(), nullptr);
        EXPECT_TRUE(Alert::openAlerts().empty());
        EXPECT_TRUE(alert->buttons().empty());
    }
}

TEST_F(AlertTest, CloseEventCarriesACopyOfTheCallersData) {
    runtime::Value para = runtime::Value::object({{"OKLabel", "Buy"}, {"cost", 20}});
    auto first = Alert::show("buy?", Alert::OK | Alert::CANCEL, record(), false, 370, 200, para);
    // OKLabel replaces the caption of the OK button. There is no CancelLabel in the data, so the
    // other button keeps the default.
    EXPECT_EQ(first->buttons()[0]->text(), "Buy");
    EXPECT_EQ(first->buttons()[1]->text(), Alert::cancelLabel());
    press(first, "OK");
    ASSERT_EQ(params.size(), 1u);
    ASSERT_TRUE(params[0].isMap());
    EXPECT_EQ(params[0].get("cost").toInt(), 20);
    // Writes 99 into the map the event delivered. If that were the caller's own map, para would
    // read 99 as well instead of 20.
    params[0].getMap()->insert_or_assign("cost", runtime::Value(99));
    EXPECT_EQ(para.get("cost").toInt(), 20) << "the event holds a copy";

    // Shown without data, so the second alert falls back to the default caption and its event
    // carries null.
    auto second = Alert::show("again", Alert::OK, record());
    EXPECT_EQ(second->buttons()[0]->text(), Alert::okLabel()) << "the caption was for one alert only";
    press(second, "OK");
    ASSERT_EQ(params.size(), 2u);
    EXPECT_TRUE(params[1].isNull());
}

TEST_F(AlertTest, MaskClosesAlertsThatCanSayNoOrCancel) {
    // Both alerts are modal, and the second takes the single mask over from the first, which is
    // why the question no longer has it as a child.
    auto question = Alert::show("leave?", Alert::OK | Alert::CANCEL, record(), true);
    auto notice = Alert::show("note", Alert::OK, record(), true);
    auto mask = Alert::modalMask();
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->parent(), notice.get()) << "the newest modal alert carries the one mask";
    EXPECT_EQ(notice->getChildIndex(mask.get()), 0);
    EXPECT_EQ(question->getChildIndex(mask.get()), -1);

    // The point lies in the corner, away from the centred boxes, so the touch lands on the mask.
    // Although the notice carries it, the question beneath is what closes, with CANCEL as its
    // detail. The single recorded detail shows that the notice's handler did not run.
    tap(10, 10);
    EXPECT_EQ(details, std::vector<int32_t>{Alert::CANCEL});
    EXPECT_EQ(question->parent(), nullptr);
    EXPECT_EQ(notice->parent(), LayerMgr::TipsLayer.get()) << "an OK-only alert stays until pressed";
    EXPECT_EQ(Alert::openAlerts(), std::vector<std::shared_ptr<Alert>>{notice});

    auto plain = Alert::show("plain", Alert::YES | Alert::NO, record());
    EXPECT_EQ(plain->getChildIndex(mask.get()), -1) << "a plain alert has no mask";
}

TEST_F(AlertTest, WithoutStageTheAlertIsMadeButNotShown) {
    // The tips layer is still there, so the missing stage alone keeps the alert from being shown.
    // It is built with its button all the same, but joins neither the layer nor the list of open
    // alerts.
    StageManager::StageProxy::setGStage(nullptr);
    auto alert = Alert::show("offline", Alert::OK, record(), true);
    EXPECT_EQ(alert->parent(), nullptr);
    EXPECT_TRUE(Alert::openAlerts().empty());
    EXPECT_EQ(alert->buttons().size(), 1u);
}
