// The warning tip (keyword colours, a text that comes before its layout,
// centring) and the confirm-spend tip (its row, its buttons, and the one answer
// its caller always gets), shown through the tip registry as the game does.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Sprite.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/ScopedTexts.h"
#include "tests/support/TempDir.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/Module/sysTips/tips/SaleTip.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TipsManager.h"
#include "ui/common/uiComponents/manager/style/ButtonStyle.h"

using common::uiComponents::manager::TipsManager;
using GameBase::LayerMgr::LayerMgr;
using Module::sysTips::tips::SaleTip;
using Module::sysTips::tips::WarnTip;

namespace {

// Only the two labels the warning tip looks up by name are needed here, info above click.
constexpr const char* kWarnLayout = R"(<?xml version="1.0" encoding="utf-8"?>
<view textureAtlsName="ui">
  <component type="Sprite" name="tishikuang" x="0" y="0">
    <component type="Label" name="_T_label_info" text="" width="300" height="40" x="0" y="0" size="20" font="Custom_Arial" visible="true" index="0"/>
    <component type="Label" name="_T_label_click" text="touch" width="300" height="30" x="0" y="50" size="16" font="Custom_Arial" visible="true" index="1"/>
  </component>
</view>)";

// Layout files are stored compressed, so the test packs its XML the same way. The result is built
// from a range rather than a C string, because compressed bytes may contain zeros.
std::string compressedLayout(const std::string& text) {
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    bytes.compress();
    return std::string(bytes.data().begin(), bytes.data().end());
}

// Runs both tips through the real registry on a 640 by 960 stage, the size the centring checks
// rely on.
class SysTipsTest : public testui::UiFixture {
protected:
    void SetUp() override {
        // The game folders are entered before the layout is written and the UI started, so the
        // loader finds the file there.
        testsupport::enterGameFolders(bundle, user);
        bundle.write("Assets/Ui/" + std::string(WarnTip::LAYOUT), compressedLayout(kWarnLayout));
        startUi(true, 640, 960);
        // The 16 by 16 size of this region is what the spend row's icon is measured against.
        atlas->addRegion("CanvasSkin34", runtime::Rectangle(60, 30, 16, 16));
        auto button = std::make_shared<common::uiComponents::manager::style::ButtonStyle>();
        button->name = "Button1";
        button->upSkin = "Button_upSkin";
        button->downSkin = "Button_downSkin";
        button->rect = runtime::Rectangle(10, 10, 10, 10);
        common::uiComponents::manager::CssManager::addCss("Button1", button);
        StageManager::StageProxy::setGStage(&stage());
        LayerMgr::TipsLayer = std::make_shared<engine::display::Sprite>();
        stage().addChild(LayerMgr::TipsLayer);
        // Tips are later shown by NAME, so both classes must be registered first.
        TipsManager::regist<WarnTip>();
        TipsManager::regist<SaleTip>();
    }
    void TearDown() override {
        // Open tips are closed while their layer and stage still exist; only then are those taken
        // away.
        TipsManager::clear();
        LayerMgr::TipsLayer.reset();
        StageManager::StageProxy::setGStage(nullptr);
        UiFixture::TearDown();
        testsupport::leaveGameFolders();
    }

    // Gives null when no tip is open or when the open one is of another type. The pointer owns
    // nothing, so fetch it again after a show or hide.
    template <class T>
    static T* current() {
        return dynamic_cast<T*>(TipsManager::instance().currTip().get());
    }
    // The skin appears only after the layout has loaded, so this runs the loop for a limited time.
    // On a timeout the tip comes back without a skin, which is why callers check both.
    static WarnTip* shownWarning() {
        auto* tip = current<WarnTip>();
        if (tip) testsupport::runLoopUntil([&] { return tip->skin() != nullptr; }, 2000);
        return tip;
    }
    static engine::text::TextField* info(WarnTip* tip) {
        return dynamic_cast<engine::text::TextField*>(tip->skin()->getChildByName(WarnTip::INFO_LABEL));
    }

    // Touches the middle of a button in stage coordinates, adding the tip's position to the
    // button's own. With lift false the touch stays down, which lets a test look at the state
    // between press and release.
    void press(SaleTip* tip, const common::uiComponents::Scale9Button& button, bool lift = true) {
        const double x = tip->x() + button.x() + button.width() / 2;
        const double y = tip->y() + button.y() + button.height() / 2;
        touch("began", x, y);
        if (lift) touch("ended", x, y);
    }

    // A confirm-spend tip whose answers are recorded with whether it was still open.
    void askToSpend() {
        // The suffix is added when the spend tip is still the current one as the answer arrives. A
        // plain "okBtn" therefore proves that the tip closed before its caller was told.
        SaleTip::CallBack answer = [this](const std::string& button) {
            answers.push_back(button + (current<SaleTip>() ? " (still open)" : ""));
        };
        TipsManager::show(SaleTip::NAME,
                          runtime::Value::object({{"type", runtime::Value(2)},
                                                  {"money", runtime::Value(50)},
                                                  {"callBack", runtime::Value::box(std::move(answer))}}));
    }

    testsupport::TempDir bundle;
    testsupport::TempDir user;
    // A fixture member, so it is still alive if closing a tip in TearDown brings a late answer.
    std::vector<std::string> answers;
};

}  // namespace

TEST_F(SysTipsTest, AWarningIsColouredByItsKeywordsGreenFirst) {
    testsupport::ScopedTexts texts({{WarnTip::TEXT_GREEN_KEYWORD, "won"}, {WarnTip::TEXT_RED_KEYWORD, "lost"}});
    struct Case {
        const char* text;
        uint32_t color;
    };
    // The third text holds both keywords with the red one first, which shows that green wins by
    // priority and not by position.
    const Case cases[] = {
        {"you won 5 gold", WarnTip::GREEN},
        {"you lost 5 gold", WarnTip::RED},
        {"you lost, then won", WarnTip::GREEN},
        {"nothing happened", WarnTip::WHITE},
    };
    // This first show pays for the asynchronous load, so the loop below can expect a skin
    // immediately.
    TipsManager::show(WarnTip::NAME, runtime::Value("loading"));
    auto* tip = shownWarning();
    ASSERT_TRUE(tip && tip->skin());
    for (const auto& c : cases) {
        TipsManager::show(WarnTip::NAME, runtime::Value(c.text));
        // Showing a warning again may put another object in place, so the earlier pointer is not
        // reused.
        tip = current<WarnTip>();
        ASSERT_TRUE(tip && tip->skin()) << c.text;  // the loader's cached file builds at once
        EXPECT_EQ(info(tip)->text(), c.text);
        EXPECT_EQ(info(tip)->color(), c.color) << c.text;
        EXPECT_FALSE(tip->skin()->touchable());
        // The free space is cut to a whole number and then halved downwards: a tip 301 wide leaves
        // 339 and sits at 169.
        EXPECT_EQ(tip->x(), static_cast<int32_t>(640 - tip->width()) >> 1);
        EXPECT_EQ(tip->y(), static_cast<int32_t>(960 - tip->height()) >> 1);
    }
}

TEST_F(SysTipsTest, AWarningWhoseTextCameFirstShowsItsStoredColourAndClickLine) {
    testsupport::ScopedTexts texts({{WarnTip::TEXT_GREEN_KEYWORD, "won"}, {WarnTip::TEXT_RED_KEYWORD, "lost"}});
    // Made directly rather than through the registry, so that data and click setting are certain
    // to arrive before the skin. Both must be stored and applied when the layout is built.
    auto tip = std::make_shared<WarnTip>();
    tip->setData(runtime::Value("you won"));
    tip->setClick(false);
    ASSERT_TRUE(testsupport::runLoopUntil([&] { return tip->skin() != nullptr; }, 2000));
    EXPECT_EQ(info(tip.get())->text(), "you won");
    EXPECT_EQ(info(tip.get())->color(), WarnTip::WHITE);  // not the keyword's green
    EXPECT_FALSE(tip->skin()->getChildByName(WarnTip::CLICK_LABEL)->visible());
    EXPECT_FALSE(tip->skin()->touchable());

    // Fetched beforehand because the tip gives up its skin on dispose, while the check that it
    // left its parent still needs it.
    auto skin = tip->skin();
    tip->dispose();
    EXPECT_FALSE(skin->parent());
    EXPECT_FALSE(tip->skin());
}

TEST_F(SysTipsTest, TheSpendRowIsCentredInThePanel) {
    askToSpend();
    auto* tip = current<SaleTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->money->text(), "50 ?");
    EXPECT_EQ(tip->icon->width(), 16);  // the fixture's region for that name
    // The 6 is two gaps of 3, one on each side of the icon. With a question 200 wide and an amount
    // 60 wide the row is 282: it starts at 84, the icon at 287 and the amount at 306, ending at
    // 366, which leaves 84 on the right as well.
    const double row = tip->content->width() + tip->icon->width() + tip->money->width() + 6;
    EXPECT_EQ(tip->content->x(), static_cast<int32_t>(450 - row) >> 1);
    EXPECT_EQ(tip->icon->x(), tip->content->x() + tip->content->width() + 3);
    EXPECT_EQ(tip->money->x(), tip->icon->x() + tip->icon->width() + 3);
    // The icon is aligned to the bottom of the text, not to its middle.
    EXPECT_EQ(tip->icon->y() + tip->icon->height(), tip->content->y() + tip->content->height());
    EXPECT_EQ(tip->okBtn->x(), 83);
    EXPECT_EQ(tip->cancelBtn->x(), 246);
    EXPECT_EQ(tip->x(), static_cast<int32_t>(640 - tip->width()) / 2);
}

TEST_F(SysTipsTest, TheSpendRowIsTallEnoughForItsBitmapFontToDrawIt) {
    // A line of this font at the row's size is taller than the row was meant to be.
    auto font = std::make_shared<engine::text::BitmapFont>();
    // A line half as high again as the font size would not fit a row 35 high, so the fields have
    // to grow.
    font->setLineHeight(font->size() * 1.5);
    engine::text::TextField::registerBitmapFont(font, "QV_Font");
    askToSpend();
    auto* tip = current<SaleTip>();
    ASSERT_TRUE(tip);
    for (auto* field : {tip->content.get(), tip->money.get()}) {
        EXPECT_GE(field->height(), 45) << field->text();
        EXPECT_GT(field->textBounds().width, 0) << field->text();
        // Growth must be even above and below: the middle stays at 70.5, so a field 45 high starts
        // at 48.
        EXPECT_EQ(field->y() + field->height() / 2, 53 + 35 / 2.0) << field->text();  // the row keeps its middle
    }
    EXPECT_EQ(tip->icon->y() + tip->icon->height(), tip->content->y() + tip->content->height());
    // The tip goes first so that no open field still uses the font. The font is registered
    // globally by name and would otherwise change the measurements of later tests.
    TipsManager::clear();
    engine::text::TextField::unregisterBitmapFont("QV_Font", false);
}

TEST_F(SysTipsTest, CallerTextsReplaceTheQuestionAndCaptionsAndABadCurrencyKeepsNoIcon) {
    // No callBack is passed, so this also covers a tip that has nobody to answer.
    TipsManager::show(SaleTip::NAME, runtime::Value::object({{"type", runtime::Value(9)},
                                                             {"money", runtime::Value(7)},
                                                             {"content", runtime::Value("Buy?")},
                                                             {"okLabel", runtime::Value("Yes")},
                                                             {"cacelLabel", runtime::Value("")}}));
    auto* tip = current<SaleTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->content->text(), "Buy?");
    EXPECT_EQ(tip->okBtn->text(), "Yes");
    EXPECT_NE(tip->cancelBtn->text(), "");  // an empty caption keeps the default
    // An unknown type leaves the icon empty, yet the tip still opens and shows its amount.
    EXPECT_EQ(tip->icon->width(), 0);
    EXPECT_EQ(tip->money->text(), "7 ?");
    // The bad currency type is named (other lines may follow it).
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(),
                            [](const std::string& line) { return line.find("！9") != std::string::npos; }));
}

TEST_F(SysTipsTest, TheCallerHearsOneAnswerAfterTheTipHasClosedHoweverItCloses) {
    enum class How { Ok, Cancel, Mask, Replaced, Hidden };
    const std::pair<How, std::string> cases[] = {
        {How::Ok, "okBtn"},           {How::Cancel, "cancelBtn"}, {How::Mask, "cancelBtn"},
        {How::Replaced, "cancelBtn"}, {How::Hidden, "cancelBtn"},
    };
    // Every way of closing other than the ok button must count as a cancel, so the caller is never
    // left waiting.
    for (const auto& [how, answer] : cases) {
        answers.clear();
        askToSpend();
        auto* tip = current<SaleTip>();
        ASSERT_TRUE(tip) << static_cast<int>(how);
        switch (how) {
            case How::Ok: press(tip, *tip->okBtn); break;
            case How::Cancel: press(tip, *tip->cancelBtn); break;
            case How::Mask:
                // This point near the stage corner misses the centred panel and lands on the mask
                // around it.
                touch("began", 5, 5);
                touch("ended", 5, 5);
                break;
            // Opening another tip closes the spend tip, so its pointer must not be used after
            // this.
            case How::Replaced: TipsManager::show(WarnTip::NAME, runtime::Value("w")); break;
            case How::Hidden: TipsManager::hide(); break;
        }
        // A further hide after the tip has closed must not produce a second answer; in the
        // replaced case it closes the warning.
        TipsManager::hide();
        // Comparing the whole list catches a missing answer, a repeated one and one given while
        // the tip was open.
        EXPECT_EQ(answers, std::vector<std::string>{answer}) << static_cast<int>(how);
    }

    answers.clear();
    askToSpend();
    // Only the release decides: with the finger still down the tip stays open and says nothing.
    press(current<SaleTip>(), *current<SaleTip>()->okBtn, false);  // not lifted yet
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(current<SaleTip>());
}
