#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/scene/effect/NumTxt.h"
#include "display/textures/SubTexture.h"
#include "display/textures/Texture.h"
#include "tests/battle/support/SceneFixture.h"
#include "ui/common/uiComponents/BitmapEx.h"

namespace {

using common::uiComponents::BitmapEx;
using scene::effect::NumTxt;

// Digits of losses 20 x 30, of gains 22 x 31, signs 18 wide, badges larger than a row.
class DamageNumbers : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        std::vector<std::tuple<std::string, double, double>> regions{
            {"fight_icon_+", 18, 20}, {"fight_icon_-", 18, 10}, {"fight_icon_bj", 100, 60}, {"wz_miss", 80, 40}};
        for (char d = '0'; d <= '9'; ++d) {
            regions.emplace_back(std::string("fight_icon_") + d, 20, 30);
            regions.emplace_back(std::string("fight_icon_") + d + "g", 22, 31);
        }
        addAtlas(NumTxt::ATLAS, regions);
    }
    // Texture names and positions of the shown characters, bottom to top.
    static std::vector<std::tuple<std::string, double, double>> shown(const NumTxt& txt) {
        std::vector<std::tuple<std::string, double, double>> out;
        for (int i = 0; i < txt.numChildren(); ++i) {
            auto* image = dynamic_cast<BitmapEx*>(txt.getChildAt(i));
            if (image && image != txt.bgImage().get()) out.emplace_back(image->textureName(), image->x(), image->y());
        }
        return out;
    }
};

TEST_F(DamageNumbers, AmountsPickTheirDigitSetAndSitOnOneLine) {
    using Row = std::vector<std::tuple<std::string, double, double>>;
    struct Case {
        int amount;
        Row row;
    };
    for (const Case& k : {
             Case{120,
                  {{"fight_icon_+", 0, 7},
                   {"fight_icon_1g", 18, 2},
                   {"fight_icon_2g", 40, 2},
                   {"fight_icon_0g", 62, 2}}},
             Case{-120,
                  {{"fight_icon_-", 0, 12}, {"fight_icon_1", 18, 2}, {"fight_icon_2", 38, 2}, {"fight_icon_0", 58, 2}}},
             Case{0, {{"fight_icon_0", 0, 2}}},
             Case{7, {{"fight_icon_+", 0, 7}, {"fight_icon_7g", 18, 2}}},
         }) {
        auto txt = std::make_shared<NumTxt>();
        txt->setNum(k.amount);
        EXPECT_EQ(shown(*txt), k.row) << k.amount;
    }
}

TEST_F(DamageNumbers, ReusedNumbersKeepTheirPictures) {
    auto txt = std::make_shared<NumTxt>();
    txt->setNum(-120);
    auto first = txt->numList()[0];
    txt->setNum(5);
    EXPECT_EQ(shown(*txt).size(), 2u);
    EXPECT_EQ(txt->numList().size(), 4u);
    EXPECT_EQ(txt->numList()[0], first);
    EXPECT_EQ(txt->numList()[3]->parent(), nullptr);

    txt->setBg(NumTxt::STYLE_MISS);
    txt->setNum(50);  // a miss shows no characters whatever the amount
    EXPECT_TRUE(shown(*txt).empty());
    EXPECT_EQ(txt->numList().size(), 4u);
    ASSERT_EQ(txt->numChildren(), 1);
    EXPECT_EQ(txt->getChildAt(0), txt->bgImage().get());
    EXPECT_EQ(txt->bgImage()->textureName(), NumTxt::MISS_BADGE);
}

TEST_F(DamageNumbers, BadgeIsPlacedAgainstTheCharactersShownWhenSet) {
    auto fresh = std::make_shared<NumTxt>();
    fresh->setBg(NumTxt::STYLE_CRITICAL);
    EXPECT_EQ(fresh->bgImage()->x(), 0);
    EXPECT_EQ(fresh->bgImage()->y(), 0);

    auto reused = std::make_shared<NumTxt>();
    reused->setNum(120);  // 84 wide, rows from y 2 to 33
    reused->setBg(NumTxt::STYLE_CRITICAL);
    EXPECT_EQ(reused->bgImage()->textureName(), NumTxt::CRITICAL_BADGE);
    EXPECT_EQ(reused->bgImage()->x(), -8);      // (84 - 100) >> 1
    EXPECT_EQ(reused->bgImage()->y(), 7 - 15);  // the sign's y + ((31 - 60) >> 1)
    EXPECT_EQ(reused->getChildAt(0), reused->bgImage().get());
    EXPECT_EQ(shown(*reused).size(), 4u);

    reused->setScaleX(2);
    reused->setScaleY(2);
    reused->reset();
    EXPECT_EQ(reused->scaleX(), 1);
    EXPECT_EQ(reused->scaleY(), 1);
    EXPECT_EQ(reused->bgImage()->parent(), nullptr);
    EXPECT_EQ(reused->bg(), NumTxt::STYLE_CRITICAL);
    EXPECT_EQ(reused->num(), 120);
    EXPECT_EQ(shown(*reused).size(), 4u);

    reused->setBg(NumTxt::STYLE_PLAIN);
    EXPECT_EQ(reused->bgImage()->parent(), nullptr);
}

// A number shown again stands as a fresh one would: the same characters, other
// ones, and the same ones again after their atlas was replaced by one of other sizes.
TEST_F(DamageNumbers, ANumberShownAgainStandsAsAFreshOne) {
    auto reused = std::make_shared<NumTxt>();
    struct Step {
        const char* what;
        int amount;
        bool widerAtlas;
    };
    for (const Step& s : {Step{"first", -120, false}, Step{"again", -120, false}, Step{"shorter", -5, false},
                          Step{"back", -120, false}, Step{"wider characters", -120, true},
                          Step{"again", -120, false}}) {
        SCOPED_TRACE(s.what);
        if (s.widerAtlas) {
            store().removeTextureAtlas(NumTxt::ATLAS, false);
            std::vector<std::tuple<std::string, double, double>> regions{{"fight_icon_-", 26, 12}};
            for (char d = '0'; d <= '9'; ++d) regions.emplace_back(std::string("fight_icon_") + d, 31, 33);
            addAtlas(NumTxt::ATLAS, regions);
        }
        reused->setNum(s.amount);
        auto fresh = std::make_shared<NumTxt>();
        fresh->setNum(s.amount);
        EXPECT_EQ(shown(*reused), shown(*fresh));
    }
}

// A number shown again keeps the textures of the characters it already shows;
// once the atlas under the name is another one (a new scene loaded it), every
// character takes its texture from the new atlas, never a stale one.
TEST_F(DamageNumbers, CharactersKeepTheirTexturesWhileTheirAtlasIsHeld) {
    auto txt = std::make_shared<NumTxt>();
    auto textures = [&] {
        std::vector<const engine::textures::Texture*> out;
        for (const auto& image : txt->numList()) out.push_back(image->texture().get());
        return out;
    };
    txt->setNum(-120);
    const auto first = textures();
    txt->setNum(-120);
    EXPECT_EQ(textures(), first);
    txt->setNum(-180);  // the 8 is new, the sign, 1 and 0 stay
    const auto second = textures();
    EXPECT_EQ(second[0], first[0]);
    EXPECT_EQ(second[1], first[1]);
    EXPECT_NE(second[2], first[2]);
    EXPECT_EQ(second[3], first[3]);

    store().removeTextureAtlas(NumTxt::ATLAS, false);
    auto atlas = addAtlas(NumTxt::ATLAS, {{"fight_icon_-", 18, 10}, {"fight_icon_1", 20, 30}, {"fight_icon_8", 20, 30},
                                          {"fight_icon_0", 20, 30}});
    const auto fromNewAtlas = [&] {
        for (const auto& image : txt->numList()) {
            if (image->parent() != txt.get()) continue;
            auto* sub = dynamic_cast<engine::textures::SubTexture*>(image->texture().get());
            ASSERT_NE(sub, nullptr) << image->textureName();
            EXPECT_EQ(sub->parent(), atlas->texture()) << image->textureName();
        }
    };
    txt->setNum(-180);
    fromNewAtlas();
    // A character set aside while the new atlas came in takes it when shown again.
    store().removeTextureAtlas(NumTxt::ATLAS, false);
    atlas = addAtlas(NumTxt::ATLAS, {{"fight_icon_-", 18, 10}, {"fight_icon_1", 20, 30}, {"fight_icon_8", 20, 30},
                                     {"fight_icon_0", 20, 30}});
    txt->setNum(-18);
    fromNewAtlas();
    txt->setNum(-180);
    fromNewAtlas();
}

}  // namespace
