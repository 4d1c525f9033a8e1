// Views from description files: the display tree a file builds, the attribute
// conversions, the atlas name carried between builds, and refused files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameBase/Log/controller/Log.h"
#include "display/display/Button.h"
#include "display/display/Sprite.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Consts/TextFieldC.h"
#include "tests/support/FakeTexture.h"
#include "tests/support/LogLines.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/ButtonEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/CustomButton.h"
#include "ui/common/uiComponents/Panel.h"
#include "display/display/Image.h"
#include "ui/common/uiComponents/Scale9Button.h"
#include "ui/common/uiComponents/Scale9Image.h"
#include "ui/common/uiComponents/TabBar.h"
#include "ui/common/uiComponents/manager/CreatePanel.h"

using common::uiComponents::BitmapEx;
using common::uiComponents::ButtonEx;
using common::uiComponents::Canvas;
using common::uiComponents::CustomButton;
using common::uiComponents::Panel;
using common::uiComponents::Scale9Button;
using common::uiComponents::manager::CreatePanel;
using engine::display::DisplayObject;
using engine::display::Sprite;
using GameBase::Log::controller::Log;

namespace {

// CreatePanel::build expects zlib data, so descriptions written as text are packed here first.
// compress works in place.
runtime::ByteArray compressed(const std::string& text) {
    runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    bytes.compress();
    return bytes;
}

// Names in child order, which is also the drawing order from back to front.
std::vector<std::string> namesOf(const Sprite& container) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < container.numChildren(); ++i) names.push_back(container.getChildAt(i)->name());
    return names;
}

// Besides the UI this fixture captures two kinds of message: trace lines, where CreatePanel
// reports what it skips or can't find, and game log lines, where the asset store reports missing
// textures. Handler, log switches and atlas name are global state, so SetUp saves or resets them
// and TearDown puts them back.
class CreatePanelTest : public testui::UiFixture {
protected:
    void SetUp() override {
        startUi();
        atlas->addRegion("Panel_backgroundSkin", runtime::Rectangle(0, 0, 30, 30));
        // The atlas name outlives a build, so without a reset the result of a test would depend on
        // the one before it.
        CreatePanel::resetAtlsName();
        // The handler captures this fixture, so the previous one is kept and has to be put back
        // before the fixture is destroyed.
        previous = runtime::setTraceHandler([this](const std::string& line) { traces.push_back(line); });
        logWasOn = Log::EnableLog;
        logWasToFile = Log::IsToFile;
        Log::EnableLog = true;
        Log::IsToFile = true;
        testsupport::logLinesTo(logLines);
    }
    void TearDown() override {
        // Runs first so that nothing more is written to logLines, a member that goes away with the
        // fixture.
        testsupport::quietLog();
        Log::EnableLog = logWasOn;
        Log::IsToFile = logWasToFile;
        runtime::setTraceHandler(previous);
        CreatePanel::resetAtlsName();
        UiFixture::TearDown();
    }

    std::shared_ptr<Sprite> buildText(const std::string& xml) { return CreatePanel::build(compressed(xml)); }

    // The asset store's warnings, from the game log.
    std::vector<std::string> missingTextures() const {
        // Cuts off whatever stands before the tag in a log line, so the tests can compare whole
        // warnings without knowing the line's prefix.
        std::vector<std::string> found;
        for (const std::string& line : logLines)
            if (auto at = line.find("[GAssetsMgr] Missing texture"); at != std::string::npos) found.push_back(line.substr(at));
        return found;
    }

    runtime::TraceHandler previous;
    std::vector<std::string> traces;
    std::vector<std::string> logLines;
    bool logWasOn = false;
    bool logWasToFile = false;
};

}  // namespace

// Builds one description that uses most widget types and checks each widget for the rule it stands
// for. A failed cast gives null, so each ASSERT_NE must stay ahead of the lines that use the
// pointer.
TEST_F(CreatePanelTest, FixtureBuildsTheExpectedTree) {
    auto view = CreatePanel::build(compressed(readFixture("sample-view.xml")));
    EXPECT_EQ(view->name(), "sample");
    EXPECT_DOUBLE_EQ(view->x(), 12.5);  // the view's own place is not rounded
    EXPECT_EQ(namesOf(*view), (std::vector<std::string>{"bg", "group", "ok9", "title", "ok", "box", "frame", "dialog", "tabs"}));
    EXPECT_EQ(CreatePanel::atlsName(), "ui");

    // The cast checks the class that the type name led to; the lookup alone would accept any child
    // called "bg".
    auto* bg = dynamic_cast<BitmapEx*>(view->getChildByName("bg"));
    ASSERT_NE(bg, nullptr);
    EXPECT_NE(bg->image()->texture(), nullptr) << "the region comes from the named atlas";
    EXPECT_EQ(bg->x(), 1);
    EXPECT_EQ(bg->y(), 0);  // halves go up
    EXPECT_TRUE(bg->touchable()) << "a picture without \"enabled\" takes touches";

    auto* ok = dynamic_cast<ButtonEx*>(view->getChildByName("ok"));
    ASSERT_NE(ok, nullptr) << "a style without a grid gives the plain button";
    EXPECT_TRUE(ok->enabled());
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->fontSize(), 16);

    // The counterpart of "ok": a button whose style does have a grid becomes a Scale9Button.
    auto* ok9 = dynamic_cast<Scale9Button*>(view->getChildByName("ok9"));
    ASSERT_NE(ok9, nullptr);
    EXPECT_EQ(ok9->width(), 30);
    EXPECT_FALSE(ok9->enabled());
    EXPECT_EQ(ok9->x(), 60);

    auto* title = dynamic_cast<common::Consts::TextFieldC*>(view->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->visible()) << "only the exact text \"true\" shows a widget";
    EXPECT_FALSE(title->touchable());
    EXPECT_EQ(title->fontName(), "Arial");
    EXPECT_EQ(title->fontSize(), 24);
    EXPECT_EQ(title->hAlign(), "left");
    EXPECT_EQ(title->vAlign(), "bottom");
    EXPECT_EQ(title->x(), 20);
    EXPECT_EQ(title->y(), 5);

    auto* box = view->getChildByName("box");
    EXPECT_EQ(box->x(), 0);
    EXPECT_EQ(box->scaleX(), 1);
    EXPECT_EQ(box->scaleY(), 2);

    auto* frame = dynamic_cast<Canvas*>(view->getChildByName("frame"));
    ASSERT_NE(frame, nullptr);
    // "CanvasNo" is the name a new canvas already has: no restyle, plain image.
    EXPECT_NE(std::dynamic_pointer_cast<engine::display::Image>(frame->background()), nullptr);
    EXPECT_EQ(frame->background()->width(), 80);
    EXPECT_FALSE(frame->touchable());
    auto* dialog = dynamic_cast<Panel*>(view->getChildByName("dialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->visible());
    EXPECT_TRUE(dialog->touchable());
    // A panel without a close button still owns the button object; it just isn't on the display
    // list. Code that needs to know should ask hasCloseBtn and not test the pointer.
    EXPECT_FALSE(dialog->hasCloseBtn());
    EXPECT_EQ(dialog->closeBtn()->parent(), nullptr);

    auto* tabs = dynamic_cast<common::uiComponents::TabBar*>(view->getChildByName("tabs"));
    ASSERT_NE(tabs, nullptr);
    // The empty label keeps its place in the list but gets no button: three labels, two children.
    // Indexes count labels, so "Two" is button 2 and not 1.
    EXPECT_EQ(tabs->labels(), (std::vector<std::string>{"One", "", "Two"}));
    EXPECT_EQ(tabs->numChildren(), 2);
    EXPECT_EQ(tabs->fontSize(), 14);
    EXPECT_TRUE(tabs->getBtn(2)->selected());
    EXPECT_EQ(tabs->getBtn(2)->x(), 102);
    EXPECT_TRUE(tabs->enabled());

    auto* group = dynamic_cast<Sprite*>(view->getChildByName("group"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->x(), 5);
    EXPECT_EQ(group->y(), 6);
    // Children of a nested container are ordered and looked up within that container, separately
    // from those of the view.
    EXPECT_EQ(namesOf(*group), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(group->getChildByName("first")->touchable());
    EXPECT_NE(dynamic_cast<CustomButton*>(group->getChildByName("second")), nullptr);

    // Exactly one trace is expected for the whole description, so a message about any other node
    // fails here as well as a lost one.
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("\"Script\""), std::string::npos) << traces[0];
    // The whole list is compared: a second missing region, or the same one reported twice, would
    // fail.
    EXPECT_EQ(missingTextures(), std::vector<std::string>{"[GAssetsMgr] Missing texture: NoSuchRegion (atlas ui)"});
}

// Three readings of the same text: toNumber keeps fractions, nearest rounds halves upwards and
// whole cuts towards zero. So "2.5" gives 2.5, 3 and 2, while "-2.5" gives -2.5, -2 and -2.
// 4294967297 is 2^32 + 1 and wraps to 1 as a whole number. Text with trailing letters, such as
// "12px", is NaN as a number and 0 as a whole number.
TEST_F(CreatePanelTest, AttributeConversions) {
    struct Case {
        const char* text;
        double number, nearest;
        int32_t whole;
    };
    const double nan = std::nan("");
    for (const Case& c : std::vector<Case>{{"", 0, 0, 0},
                                           {" 2.5 ", 2.5, 3, 2},
                                           {"-2.5", -2.5, -2, -2},
                                           {"0x1F", 31, 31, 31},
                                           {"4294967297", 4294967297.0, 4294967297.0, 1},
                                           {"12px", nan, nan, 0},
                                           {"NaN", nan, nan, 0}}) {
        SCOPED_TRACE(c.text);
        double number = CreatePanel::toNumber(c.text);
        // NaN is not equal to itself, so an equality check would fail on a correct result.
        if (std::isnan(c.number)) {
            EXPECT_TRUE(std::isnan(number));
            EXPECT_TRUE(std::isnan(CreatePanel::nearest(c.text)));
        } else {
            EXPECT_EQ(number, c.number);
            EXPECT_EQ(CreatePanel::nearest(c.text), c.nearest);
        }
        EXPECT_EQ(CreatePanel::whole(c.text), c.whole);
    }
    // The largest 24-bit colour goes through the hexadecimal form unchanged.
    EXPECT_EQ(CreatePanel::toUnsigned("0xFFFFFF"), 0xFFFFFFu);

    // The index attributes fix the child order, so the scales can be compared as one list. "NaN"
    // and "undefined" leave the scale at 1, but a picture with no scaleX at all ends at 0, the
    // number that empty text converts to.
    auto view = buildText(R"(<r><component>
        <component type="EmptyContainer" name="e" scaleX="NaN" index="0"/>
        <component type="BitmapEx" name="a" scaleX="NaN" index="1"/>
        <component type="BitmapEx" name="b" scaleX="undefined" index="2"/>
        <component type="BitmapEx" name="c" scaleX="2" index="3"/>
        <component type="BitmapEx" name="d" index="4"/>
    </component></r>)");
    std::vector<double> scales;
    for (int32_t i = 0; i < view->numChildren(); ++i) scales.push_back(view->getChildAt(i)->scaleX());
    EXPECT_EQ(scales, (std::vector<double>{1, 1, 1, 2, 0}));
}

TEST_F(CreatePanelTest, AtlasNameCarriesOverToLaterDescriptions) {
    // The first view is built just for its side effect: it names the atlas "ui", and the second,
    // which names none, takes its picture from there.
    buildText(R"(<r textureAtlsName="ui"><component/></r>)");
    auto view = buildText(R"(<r><component><component type="BitmapEx" name="p" texture="CanvasSkin"/></component></r>)");
    EXPECT_EQ(CreatePanel::atlsName(), "ui");
    EXPECT_NE(static_cast<BitmapEx*>(view->getChildAt(0))->image()->texture(), nullptr);
}

// A picture takes its region from the view's atlas alone: a name only another
// atlas or a texture of its own holds leaves the picture empty, and says so.
TEST_F(CreatePanelTest, APictureTheViewsAtlasLacksIsOneWarningPerName) {
    // This second atlas holds "emblem", so the name is known to the store but not to the atlas the
    // view uses.
    auto other = std::make_shared<engine::textures::TextureAtlas>(std::make_shared<testdisplay::FakeTexture>(16, 16));
    other->addRegion("emblem", runtime::Rectangle(0, 0, 8, 8));
    store().addTextureAtlas("other", other);
    const std::string xml = R"(<r textureAtlsName="ui"><component>
        <component type="BitmapEx" name="found" texture="CanvasSkin"/>
        <component type="BitmapEx" name="none" texture=""/>
        <component type="BitmapEx" name="elsewhere" texture="emblem"/>
        <component type="Bitmap9Ex" name="nowhere" texture="gone" scale9Rect="1,1,1,1"/>
    </component></r>)";
    // The same description is built twice, yet each missing name is expected once, so the second
    // round must add no warning. The picture with an empty texture name is not reported in either
    // round.
    for (int i = 0; i < 2; ++i) {
        auto view = buildText(xml);
        EXPECT_NE(static_cast<BitmapEx*>(view->getChildByName("found"))->image(), nullptr);
        EXPECT_EQ(static_cast<BitmapEx*>(view->getChildByName("elsewhere"))->image(), nullptr);
    }
    // Before its atlas is loaded a view finds its pictures on refill: nothing is missing yet.
    buildText(R"(<r textureAtlsName="later"><component><component type="BitmapEx" name="p" texture="x"/></component></r>)");
    EXPECT_EQ(missingTextures(), (std::vector<std::string>{"[GAssetsMgr] Missing texture: emblem (atlas ui)",
                                                           "[GAssetsMgr] Missing texture: gone (atlas ui)"}));
}

// Each layer refuses in its own way: unpacking gives an IOError, bad XML or a description without
// a view a TypeError, and an unknown style an ArgumentError. The last case is less plain: a node
// of unknown type is skipped, so there is no child "ghost" to put at its index, and that gives an
// ArgumentError too.
TEST_F(CreatePanelTest, RefusesBadDescriptions) {
    const std::string good = R"(<r><component><component type="EmptyContainer" name="a"/></component></r>)";
    runtime::ByteArray truncated = compressed(good);
    // Half of the packed bytes: the start is valid zlib data, so the failure comes from the
    // missing end and not from the header as in the first case.
    std::vector<uint8_t> cut(truncated.data().begin(), truncated.data().begin() + truncated.length() / 2);
    struct Case {
        const char* label;
        runtime::ByteArray bytes;
        const char* errorName;
    };
    std::vector<Case> cases{
        {"not zlib", runtime::ByteArray(std::vector<uint8_t>{'<', 'r', '/', '>'}), "IOError"},
        {"truncated", runtime::ByteArray(cut), "IOError"},
        {"malformed xml", compressed("<r><component></r>"), "TypeError"},
        {"no view", compressed("<r/>"), "TypeError"},
        {"missing style", compressed(R"(<r><component><component type="Button" styleName="Nope"/></component></r>)"),
         "ArgumentError"},
        {"index of a skipped node",
         compressed(R"(<r><component><component type="Unknown" name="ghost" index="0"/></component></r>)"),
         "ArgumentError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        try {
            CreatePanel::build(c.bytes);
            // Reached when no error is thrown, which would otherwise pass unnoticed because the
            // checks sit in the catch block.
            ADD_FAILURE() << "built";
        } catch (const runtime::Error& e) {
            // The catch takes the common base class, so the kind of error is told apart by its
            // name.
            EXPECT_STREQ(e.name(), c.errorName) << e.what();
        }
    }
    EXPECT_THROW(CreatePanel::getComponent2(nullptr), runtime::TypeError);
}

TEST_F(CreatePanelTest, NestingDepthIsBounded) {
    std::string deep = "<r><component>";
    // 200 containers inside each other must be refused with a RangeError. The exact limit isn't
    // fixed here, just that it lies below this depth, so it can be changed within that range.
    for (int i = 0; i < 200; ++i) deep += R"(<component type="Sprite" name="s" index="0">)";
    for (int i = 0; i < 200; ++i) deep += "</component>";
    deep += "</component></r>";
    EXPECT_THROW(buildText(deep), runtime::RangeError);
}

// A button made from a tab style carries a second set of textures for its selected look, while an
// ordinary style has none. Both are cast to Scale9Button, and only the first can switch.
TEST_F(CreatePanelTest, AButtonOfATabStyleCanShowItsChosenLook) {
    auto view = buildText(
        R"(<view><component type="Sprite" name="v"><component type="Button" name="tab" styleName="TabBarNo" )"
        R"(x="0" y="0" width="120" height="40" text="x"/><component type="Button" name="plain" styleName="Button9" )"
        R"(x="0" y="50" width="120" height="40" text="y"/></component></view>)");
    auto* tab = dynamic_cast<Scale9Button*>(view->getChildByName("tab"));
    auto* plain = dynamic_cast<Scale9Button*>(view->getChildByName("plain"));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(tab->selectedState(), nullptr);
    tab->setSelected(true);
    // Compares the set of textures itself: selecting the button swaps the whole background set for
    // the selected one.
    EXPECT_EQ(tab->background()->textures(), tab->selectedState());
    EXPECT_EQ(plain->selectedState(), nullptr);
}

TEST_F(CreatePanelTest, GetBtnStylesAButton) {
    auto button = CreatePanel::getBtn("TabBarNo");
    EXPECT_NE(button->selectedState(), nullptr);
    EXPECT_EQ(button->fontColor(), 0xFFFFFFu);
    EXPECT_EQ(button->scaleWhenDown(), 0.9);
    // Given an existing button, getBtn restyles it and returns the same object, so pointers held
    // elsewhere stay valid. Without one it makes a new button, as in the first call.
    EXPECT_EQ(CreatePanel::getBtn("Button9", button), button);
    // An unknown style name throws instead of giving back an unstyled button.
    EXPECT_THROW(CreatePanel::getBtn("Nope"), runtime::ArgumentError);
}

// A value label's captions show only while it holds a value; a caption name the
// view lacks is said once, and captions are looked up among the label's siblings.
TEST_F(CreatePanelTest, CaptionsShowOnlyWithTheirValue) {
    // "price" lists its captions with two spaces between them, so splitting must drop the empty
    // name. "cap2" sits inside "inner" and is therefore no sibling of "def", which makes it count
    // as missing although the view contains it.
    auto view = buildText(R"(<r><component>
        <component type="Label" name="cap" text="售价：" visible="true" index="0"/>
        <component type="Label" name="unit" text="金币" visible="true" index="1"/>
        <component type="Label" name="price" captions="cap  unit" text="" visible="true" index="2"/>
        <component type="Label" name="atk" captions="gone" text="12" visible="true" index="3"/>
        <component type="Sprite" name="inner">
            <component type="Label" name="cap2" text="攻击" visible="true" index="0"/>
        </component>
        <component type="Label" name="def" captions="cap2" text="" visible="true" index="4"/>
    </component></r>)");
    auto* price = dynamic_cast<engine::text::TextField*>(view->getChildByName("price"));
    ASSERT_NE(price, nullptr);
    DisplayObject* cap = view->getChildByName("cap");
    DisplayObject* unit = view->getChildByName("unit");
    // The description says visible="true" for both captions, but the empty price takes precedence
    // as soon as the view is built.
    EXPECT_FALSE(cap->visible());
    EXPECT_FALSE(unit->visible());
    // Changing the text is enough to switch the captions, in both directions; no other call is
    // needed.
    price->setText("40");
    EXPECT_TRUE(cap->visible());
    EXPECT_TRUE(unit->visible());
    price->setText("");
    EXPECT_FALSE(cap->visible());
    // A missing caption is reported but doesn't affect the label that names it.
    EXPECT_TRUE(view->getChildByName("atk")->visible());
    // One line per label and missing name, in the order of the labels. The later text changes on
    // "price" add none, and its double space produces no report of an empty name.
    EXPECT_EQ(traces, (std::vector<std::string>{"CreatePanel: label \"atk\" names a missing caption \"gone\"",
                                                "CreatePanel: label \"def\" names a missing caption \"cap2\""}));
}

// An empty note stands in for a value: it shows while the label is empty and
// hides once a value arrives, beside captions that do the opposite.
TEST_F(CreatePanelTest, EmptyNotesShowOnlyWithoutValue) {
    // "held" stands before its note "none2" in the description, and that name isn't reported as
    // missing. Names are thus resolved once the siblings exist, so a label may refer to one
    // further down. "lost" exists nowhere and is reported.
    auto view = buildText(R"(<r><component>
        <component type="Label" name="cap" text="当前奥义" visible="true" index="0"/>
        <component type="Label" name="none" text="无" visible="true" index="1"/>
        <component type="Label" name="skill" captions="cap" emptyNotes="none" text="" visible="true" index="2"/>
        <component type="Label" name="held" emptyNotes="none2 lost" text="盾击" visible="true" index="3"/>
        <component type="Label" name="none2" text="暂无" visible="true" index="4"/>
    </component></r>)");
    auto* skill = dynamic_cast<engine::text::TextField*>(view->getChildByName("skill"));
    ASSERT_NE(skill, nullptr);
    DisplayObject* cap = view->getChildByName("cap");
    DisplayObject* none = view->getChildByName("none");
    // "skill" starts empty, so its caption hides and its note shows, although both are marked
    // visible in the description.
    EXPECT_FALSE(cap->visible());
    EXPECT_TRUE(none->visible());
    skill->setText("盾击");
    EXPECT_TRUE(cap->visible());
    EXPECT_FALSE(none->visible());
    skill->setText("");
    EXPECT_TRUE(none->visible());
    // "held" has a value from the start, so its note is hidden without any text change.
    EXPECT_FALSE(view->getChildByName("none2")->visible());
    EXPECT_EQ(traces, (std::vector<std::string>{"CreatePanel: label \"held\" names a missing empty note \"lost\""}));
}
