// The hero cards over small layouts: an owned hero, a bare config and nothing
// (with the prompt), stars and moons, the experience bar's bounds, the level
// hidden before the build, and the advancement card's markers.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/Config/ConfigManager.h"
#include "core/common/Display/EffectMovie.h"
#include "display/text/TextField.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/common/YLAMercView.h"
#include "features/hero/Module/YingLingNew/common/YLMercView.h"
#include "features/hero/Module/YingLingNew/common/YLSMercView.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Consts/Color.h"
#include "tests/features/hero/support/HeroEnv.h"
#include "tests/ui/support/ScopedTips.h"
#include "ui/common/uiComponents/BitmapEx.h"
#include "ui/common/uiComponents/Canvas.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/BitmapData.h"

using namespace herotest;
using common::Consts::Color;
using common::uiComponents::manager::CssManager;
using common::uiComponents::manager::TextureManager;
using Module::YingLingNew::common::YLAMercView;
using Module::YingLingNew::common::YLMercView;
using Module::YingLingNew::common::YLSMercView;

namespace {

// One Canvas component as layout XML. The name goes in unescaped, so it has to be plain text. The
// style is CanvasDark, which SetUp puts into the style sheet; a style name that is not there would
// leave the component without its skin entry.
std::string canvas(const std::string& name, double y = 0) {
    return R"(<component type="Canvas" name=")" + name + R"(" styleName="CanvasDark" x="0" y=")" +
           std::to_string(y) + R"(" width="10" height="10" visible="true"/>)";
}
std::string label(const std::string& name) {
    return R"(<component type="Label" name=")" + name +
           R"(" text="" width="80" height="20" x="0" y="0" size="12" font="QV_Font" visible="true"/>)";
}
// Names run from _star1 to _star5, the same one-based numbering starStyles uses with starSlot.
// They all lie on one spot, since the tests read their styles and not their places.
std::string stars() {
    std::string xml;
    for (int i = 1; i <= 5; ++i) xml += canvas("_star" + std::to_string(i));
    return xml;
}
// Parts that the large and the small layout have in common. The advancement layout is put together
// separately in SetUp because its parts carry other names, such as _N_bitmap_head in place of
// _head.
std::string cardParts() {
    return canvas("_career") + canvas("_tab") + canvas("_N_canvas_costbg_1") + canvas("_career_tab") +
           canvas("_N_canvas_jy") + stars() +
           R"(<component type="BitmapEx" name="_head" x="0" y="0" width="30" height="30" visible="true"/>)";
}

// The cards built straight from their layout bytes, as the loader would deliver them.
template <class Card>
class Built : public Card {
public:
    using Card::Card;
    // Compressed bytes may contain zeros, so the string's size is passed along with its data. The
    // call needs "this->" because Card is a template parameter, and names of such a base are not
    // looked up otherwise.
    void build(const std::string& compressed) {
        runtime::ByteArray bytes(reinterpret_cast<const uint8_t*>(compressed.data()), compressed.size());
        this->initView(bytes);
    }
};

// Sets up what a card needs before it can be built: canvas styles, a texture atlas they point
// into, and one compressed layout per card class. A test makes a Built card and hands it to
// built(), either before or after giving it a hero.
class HeroCards : public HeroEnv {
protected:
    void SetUp() override {
        HeroEnv::SetUp();
        std::string css = R"(<uiCss><component name="Canvas">)";
        // The styles the layouts use and the ones the tests expect by name. Level 3 of the two
        // marker styles is the advancement test's sum: the hero's 2 plus the card's extra 1. A
        // test that expects another level or badge needs its style added here.
        for (const std::string& style : {std::string("CanvasDark"), std::string("Canvas48"), std::string("Canvas49"),
                                         std::string("Canvas104"), std::string("Canvas105"), std::string("Canvas81"),
                                         Color::getAdvanUp(3), Color::getAdvanDown(3)})
            css += R"(<canvas name=")" + style + R"(" skin="CanvasSkin" rect="0,0,0,0"/>)";
        CssManager::instance().initCss(runtime::XML::parse(css + "</component></uiCss>"));
        // A one-region atlas under the UI name, which the layout builder needs.
        auto texture = engine::textures::Texture::fromBitmapData(
            std::make_shared<runtime::BitmapData>(8, 8, true, 0xFF000000), false);
        // The single region covers the whole 8 by 8 bitmap, and its name is the skin that every
        // style above refers to.
        auto xml = runtime::XML::parse(
            "<TextureAtlas imagePath='ui.png'><SubTexture name='CanvasSkin' x='0' y='0' width='8' height='8'/>"
            "</TextureAtlas>");
        auto& textures = TextureManager::instance();
        // Registered under "ui" first, then initialised by that same key; the two strings have to
        // stay equal.
        textures.addTextureAtls("ui", std::make_shared<engine::textures::TextureAtlas>(texture, xml.get()));
        textures.initUiAtls("ui");
        // Only the large layout has the bar, its background and the name, level and stat labels;
        // the small one adds just the cost label to the shared parts.
        std::string large = cardParts() + R"(<component type="Sprite" name="_bar" x="0" y="0" visible="true"/>)" +
                            R"(<component type="Sprite" name="_bar_bg" x="0" y="0" visible="true"/>)";
        // The loop appends the suffix, so "_atk" becomes the label "_atk1". The large and small
        // cards in the tests are constructed with "1" too.
        for (const char* part : {"_name", "_lv", "_atk", "_def", "_hp", "_atkAdd", "_defAdd", "_hpAdd", "_cost"})
            large += label(std::string(part) + "1");
        layout(YLMercView::LAYOUT, large);
        layout(YLSMercView::LAYOUT, cardParts() + label("_cost1"));
        layout(YLAMercView::LAYOUT,
               label("_name") + label("_N_label_lv") + canvas("_N_canvas_car") + canvas("_N_bitmap_kuang") +
                   canvas("_up") + canvas("_down") +
                   R"(<component type="BitmapEx" name="_N_bitmap_head" x="20" y="30" width="100" height="50" visible="true"/>)");
    }
    // Styles and textures are held in singletons, so they are dropped here; otherwise the next
    // test in the process would start with this fixture's skins.
    void TearDown() override {
        CssManager::resetInstance();
        TextureManager::resetInstance();
        HeroEnv::TearDown();
    }
    // Wraps the parts in a view with one root sprite, compresses the XML and files it under the
    // card's layout path. A second call with the same path replaces the first.
    void layout(const std::string& path, const std::string& parts) {
        runtime::ByteArray bytes;
        bytes.writeUTFBytes(R"(<view><component type="Sprite" name="card" x="0" y="0">)" + parts +
                            "</component></view>");
        bytes.compress();
        layouts[path] = std::string(bytes.data().begin(), bytes.data().end());
    }
    // Finds the layout by the card class, so a class without an entry from SetUp makes at() throw.
    // A failed ASSERT leaves only this helper, not the test that called it.
    template <class Card>
    void built(Built<Card>& card) {
        card.build(layouts.at(Card::LAYOUT));
        ASSERT_NE(card.skin(), nullptr);
    }
    std::map<std::string, std::string> layouts;
    // Joins the five style names with a space after each, the last included, which is why the
    // expected strings end in a space. The large card can be passed as well, as it converts to the
    // small card's type.
    static std::string starStyles(const YLSMercView& card) {
        std::string styles;
        for (int i = 1; i <= 5; ++i) styles += card.starSlot(i)->currentStyle().name + " ";
        return styles;
    }

    // Declared before parent, so it is created first and destroyed last. The member shares its
    // name with the engine namespace; before "::" only namespaces and types are looked up, so the
    // next declaration still finds the namespace.
    testui::ScopedTips engine;  // an engine for the cards' display objects
    engine::display::Sprite parent;
};

// One card goes through hero, nothing and hero again, so each step also proves that the state
// before it was cleared. A second card then shows a config without an owned hero.
TEST_F(HeroCards, LargeCardShowsAnOwnedHeroAConfigOrNothing) {
    auto hero = own(1, BRANN, 4);
    hero->mercExp = 40;
    auto stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    stats->h_att = 11;
    stats->i_def = 22;
    stats->e_maxHp = 33;
    // Stats are kept apart from the hero's base record and found by hero id, here 1 as in own()
    // above. They must be in place before the card is filled.
    store().exMercDic()[1] = stats;

    Built<YLMercView> card(&parent, "1");
    card.setTips(true);
    card.setInfo(hero);  // stored until the build
    built(card);
    EXPECT_EQ(card.nameText()->text(), "Brann 主角");
    EXPECT_EQ(card.levelText()->text(), "Lv.4");
    EXPECT_EQ(card.atkText()->text(), "11");
    EXPECT_EQ(card.defText()->text(), "22");
    EXPECT_EQ(card.hpText()->text(), "33");
    EXPECT_EQ(card.costText()->text(), "8");
    EXPECT_DOUBLE_EQ(card.bar()->scaleX(), 0.4);  // 40 of 100 at star 3, level 4
    EXPECT_EQ(card.rankBadge()->currentStyle().name, "Canvas105");
    EXPECT_TRUE(card.rankBadge()->visible());
    // Brann has three stars: slots 1 to 3 take the lit style and the other two the unlit one.
    EXPECT_EQ(starStyles(card), "Canvas48 Canvas48 Canvas48 Canvas49 Canvas49 ");
    EXPECT_EQ(card.promptEffect(), nullptr);

    card.setInfo(nullptr);  // empty, with the prompt
    EXPECT_EQ(card.levelText()->text(), "") << "no hero, no level";
    EXPECT_EQ(card.atkText()->text(), "");
    EXPECT_EQ(card.nameText()->text(), "");
    EXPECT_DOUBLE_EQ(card.bar()->scaleX(), 0);
    EXPECT_FALSE(card.head()->visible());
    EXPECT_FALSE(card.rankBadge()->visible());
    EXPECT_FALSE(card.careerIcon()->visible());
    EXPECT_EQ(starStyles(card), "Canvas49 Canvas49 Canvas49 Canvas49 Canvas49 ");
    ASSERT_NE(card.promptEffect(), nullptr);
    EXPECT_EQ(card.promptEffect()->x(), 47);
    EXPECT_EQ(card.promptEffect()->y(), 80);
    // Giving the hero back has to remove the prompt effect, not merely cover it: the card's
    // pointer is null again.
    card.setInfo(hero);
    EXPECT_EQ(card.promptEffect(), nullptr);

    // A bare config: no level or stats of a hero.
    Built<YLMercView> bare(&parent, "1");
    built(bare);
    // Set after the build this time, so both orders of filling and building are covered.
    bare.setCfgInfo(store().getMercInitCfgVo(ELDRA));
    EXPECT_EQ(bare.nameText()->text(), "Eldra");
    EXPECT_EQ(bare.nameText()->color(), Color::StarColor(4));
    EXPECT_EQ(bare.rankBadge()->currentStyle().name, "Canvas81");
    EXPECT_TRUE(bare.head()->visible());
    card.dispose();
    bare.dispose();
}

TEST_F(HeroCards, StarsThenMoonsAndTheBarStaysWithinItsBounds) {
    Built<YLSMercView> card(&parent, "1");
    built(card);
    // Up to five, each star lights one slot. Above five the slots show moons for the part over
    // five: 7 gives 7 - 5 = 2 moons and three unlit slots. Five is still five stars, and 10 fills
    // all slots with moons.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "Canvas49 Canvas49 Canvas49 Canvas49 Canvas49 "},
        {5, "Canvas48 Canvas48 Canvas48 Canvas48 Canvas48 "},
        {7, "Canvas104 Canvas104 Canvas49 Canvas49 Canvas49 "},
        {10, "Canvas104 Canvas104 Canvas104 Canvas104 Canvas104 "},
    };
    for (const auto& [star, styles] : cases) {
        card.setStar(star);
        EXPECT_EQ(starStyles(card), styles) << star;
    }
    // The ratio is held between 0 and 1: 250 of 100 would be 2.5 and gives 1, and -5 of 100 gives
    // 0. A need of zero or less gives 0 rather than a division.
    const struct {
        int32_t exp, need;
        double ratio;
    } bars[] = {{100, 100, 1}, {250, 100, 1}, {-5, 100, 0}, {5, 0, 0}, {5, -3, 0}, {1, 4, 0.25}};
    for (const auto& b : bars) EXPECT_DOUBLE_EQ(YLMercView::barRatio(b.exp, b.need), b.ratio) << b.exp << "/" << b.need;

    // The small card keeps its hero when given nothing.
    card.setInfo(own(1, DESSA));
    // Unlike the large card, which empties itself on null, this one ignores it: the cost stays at
    // Dessa's 9.
    card.setInfo(nullptr);
    EXPECT_EQ(card.costText()->text(), "9");
    card.dispose();
}

TEST_F(HeroCards, LevelHiddenBeforeTheBuildStaysHidden) {
    Built<YLMercView> card(&parent, "1");
    // No labels exist yet at this point, so the card has to remember the wish and apply it when
    // built. The experience bar is hidden together with the level.
    card.hideLv();
    built(card);
    EXPECT_FALSE(card.levelText()->visible());
    EXPECT_FALSE(card.bar()->visible());
    card.dispose();
}

TEST_F(HeroCards, AdvancementCardAddsItsExtraLevelToTheMarkers) {
    auto hero = own(1, AYLA, 7);
    hero->advanLv = 2;
    Built<YLAMercView> card;
    // Set before the hero arrives, as the markers are worked out from both: 2 of the hero plus 1
    // here gives the level 3 styles checked below.
    card._exAdvance = 1;
    built(card);
    // The layout puts the head at 20, 30 with a size of 100 by 50, and the expected values are 20
    // + 100 and 30 + 50.
    EXPECT_DOUBLE_EQ(card.centX, 120);
    EXPECT_DOUBLE_EQ(card.centY, 80);
    card.setInfo(hero);
    EXPECT_EQ(card.nameText()->text(), "Ayla");
    EXPECT_EQ(card.levelText()->text(), "Lv.7");
    EXPECT_EQ(card.upMarker()->currentStyle().name, Color::getAdvanUp(3));
    EXPECT_EQ(card.downMarker()->currentStyle().name, Color::getAdvanDown(3));
    card.setInfo(nullptr);
    EXPECT_EQ(card.nameText()->text(), "");
    EXPECT_FALSE(card.head()->visible());
    // Played on a card that has just been emptied, so the effect does not depend on a hero being
    // shown.
    card.PlayEffect();
    ASSERT_NE(card.effect(), nullptr);
    EXPECT_DOUBLE_EQ(card.effect()->scaleY(), 1.2);
    card.dispose();
}

}  // namespace
