/*
 * Exercises the floating word and the flying object effects through the path the game uses: a
 * notification with a property map goes through GameDispatcher to the registered effect, which
 * puts an object on a layer and lets the engine juggler animate and remove it. Words appear on
 * TipsLayer and flutters on TopLayer. The dispatcher, layers, stage proxy and font engine are
 * shared by the process, so the fixture sets them up in order and clears them after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "core/common/Consts/ColorTxt.h"
#include "core/common/controler/CommonFlutterEffect.h"
#include "core/common/controler/FlutterWordEffect.h"
#include "display/animation/Juggler.h"
#include "display/text/TextField.h"
#include "platform/runtime/text/FontEngine.h"
#include "services/common/Events/EffectMessage.h"
#include "services/common/Events/GameDispatcher.h"
#include "tests/display/support/EngineFixture.h"

using common::controler::CommonFlutterEffect;
using common::controler::FlutterWordEffect;
using common::Events::EffectMessage;
using common::Events::GameDispatcher;
using GameBase::LayerMgr::LayerMgr;
using runtime::Value;

namespace {

// The game's 640 x 960 stage with its layers.
class FlutterEffects : public testdisplay::EngineFixture {
protected:
    void SetUp() override {
        // Fixed metrics keep text sizes independent of the fonts on the machine; the old engine is
        // kept so that TearDown can put it back.
        previousFonts = runtime::FontEngine::setCurrent(std::make_shared<runtime::FixedMetricsFontEngine>());
        GameDispatcher::dispose();
        startEngine(true, 640, 960);
        StageManager::StageProxy::setGStage(&stage());
        // Called for its effect: the static layers that the tests read must exist, and the stage
        // has to be published first.
        LayerMgr::GetInstance();
        FlutterWordEffect::onRegist();
        CommonFlutterEffect::onRegist();
    }
    void TearDown() override {
        FlutterWordEffect::onRemove();
        CommonFlutterEffect::onRemove();
        LayerMgr::resetInstance();
        StageManager::StageProxy::reset();
        GameDispatcher::dispose();
        EngineFixture::TearDown();
        runtime::FontEngine::setCurrent(previousFonts);
    }

    void word(runtime::Map request) { GameDispatcher::sendNotify(EffectMessage::FlutterWordEffect, Value::object(request)); }
    void flutter(runtime::Map request) {
        GameDispatcher::sendNotify(EffectMessage::CommonFlutterEffect, Value::object(request));
    }
    // Null unless the layer holds exactly one child and that child is a text field, so a test for
    // non-null also rules out a second word.
    engine::text::TextField* shownWord() const {
        return LayerMgr::TipsLayer->numChildren() == 1
                   ? dynamic_cast<engine::text::TextField*>(LayerMgr::TipsLayer->getChildAt(0))
                   : nullptr;
    }
    void advance(double seconds) { engine().getJuggler()->advanceTime(seconds); }

    std::shared_ptr<runtime::FontEngine> previousFonts;
};

}  // namespace

TEST_F(FlutterEffects, AWordShowsInTheMiddleForItsTimeAndGoes) {
    word({{"delay", Value(1)}});
    word({{"txt", Value("")}, {"delay", Value(1)}});
    word({{"txt", Value::null()}, {"delay", Value(1)}});
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 0);

    word({{"txt", Value("OK")}, {"delay", Value(1)}});
    auto* field = shownWord();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "OK");
    EXPECT_EQ(field->fontSize(), 14);
    EXPECT_EQ(field->color(), 0xffcc00u);
    EXPECT_FALSE(field->bold());
    EXPECT_FALSE(field->touchable());
    EXPECT_EQ(field->fontName(), "Verdana");
    // The width is the font size times the number of letters plus two: 14 × (2 + 2) = 56 here, and
    // 20 × (10 + 2) = 240 for the ten digits in the next test. The height is twice the font size.
    EXPECT_EQ(field->width(), 14 * 4);
    EXPECT_EQ(field->x(), 292);  // (640 - 56) / 2
    EXPECT_EQ(field->y(), 466);  // (960 - 28) / 2, rounded down
    advance(0.6);
    ASSERT_EQ(shownWord(), field);
    EXPECT_EQ(field->x(), 292);  // nothing to animate: it stays
    advance(0.4);
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 0);
}

TEST_F(FlutterEffects, AWordTakesItsSizePlaceAndEndValues) {
    word({{"txt", Value("0123456789")}, {"fontSize", Value(20)}, {"delay", Value(2)}});
    ASSERT_TRUE(shownWord());
    EXPECT_EQ(shownWord()->width(), 240);
    EXPECT_EQ(shownWord()->height(), 40);
    EXPECT_EQ(shownWord()->x(), 200);
    EXPECT_EQ(shownWord()->y(), 460);
    // Runs out the first word's full delay; if it were still on the layer, shownWord() would
    // return null for the next one.
    advance(2);

    // Present fields count even when 0 or false.
    word({{"txt", Value("gain")}, {"sx", Value(0)}, {"sy", Value(100)}, {"bold", Value(true)},
          {"color", Value(0x00ff00)}, {"delay", Value(0.8)}, {"ty", Value(500)}, {"alpha", Value(0)}});
    auto* field = shownWord();
    ASSERT_TRUE(field);
    // An sx of 0 is a real position; if it were taken for missing, the word would be centred.
    EXPECT_EQ(field->x(), 0);
    EXPECT_TRUE(field->bold());
    EXPECT_EQ(field->color(), 0x00ff00u);
    advance(0.4);
    // Half of the 0.8 delay has passed: y is midway between 100 and 500, and alpha midway between
    // 1 and 0. No end value was given for x, so it stays.
    EXPECT_NEAR(field->y(), 300, 1e-9);
    EXPECT_NEAR(field->alpha(), 0.5, 1e-9);
    EXPECT_EQ(field->x(), 0);
}

TEST_F(FlutterEffects, RegistersOnceAndOnDemand) {
    FlutterWordEffect::onRegist();  // a second time: still one listener
    word({{"txt", Value("one")}, {"delay", Value(1)}});
    // Two listeners would have put two words on the layer.
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 1);
    advance(1);

    FlutterWordEffect::onRemove();
    EXPECT_FALSE(FlutterWordEffect::hasRegist());
    word({{"txt", Value("lost")}, {"delay", Value(1)}});
    EXPECT_EQ(LayerMgr::TipsLayer->numChildren(), 0);
    // Calling the effect directly registers it again and also shows the word of this very call.
    FlutterWordEffect::showWordEff(Value::object({{"txt", Value("found")}, {"delay", Value(1)}}));
    EXPECT_TRUE(FlutterWordEffect::hasRegist());
    ASSERT_TRUE(shownWord());
    EXPECT_EQ(shownWord()->text(), "found");
}

TEST_F(FlutterEffects, AFlutterTakesItsTargetToTheTopLayerForWholeSeconds) {
    auto window = std::make_shared<engine::display::Sprite>();
    auto badge = std::make_shared<engine::display::Sprite>();
    window->addChild(badge);
    flutter({{"target", Value(std::static_pointer_cast<runtime::Object>(badge))},
             {"property", Value::object({{"x", Value(100)}, {"alpha", Value(0)}})},
             {"delay", Value(1.9)}});
    // The target is moved, not copied: it leaves window as soon as the flutter starts.
    EXPECT_EQ(badge->parent(), LayerMgr::TopLayer.get());
    advance(0.5);
    // The delay of 1.9 is cut to 1 second, so half a second is half of the way to 100. With the
    // full 1.9 it would be at about 26.
    EXPECT_NEAR(badge->x(), 50, 1e-9);
    advance(0.49);
    EXPECT_EQ(badge->parent(), LayerMgr::TopLayer.get());
    advance(0.01);
    EXPECT_EQ(badge->parent(), nullptr);  // not put back
    EXPECT_EQ(window->numChildren(), 0);

    // Below a second it lasts no time: it ends on the next step.
    flutter({{"txt", Value("#0x00ff00#+5")}, {"delay", Value(0.5)}});
    ASSERT_EQ(LayerMgr::TopLayer->numChildren(), 1);
    // Without a target the effect builds its own object from the text.
    EXPECT_TRUE(dynamic_cast<common::Consts::ColorTxt*>(LayerMgr::TopLayer->getChildAt(0)));
    advance(0.001);
    EXPECT_EQ(LayerMgr::TopLayer->numChildren(), 0);

    // An empty target with an empty text, or a target that is no display object, leaves nothing to
    // show, so the request is dropped.
    flutter({{"target", Value("")}, {"txt", Value("")}, {"delay", Value(1)}});
    flutter({{"target", Value(7)}, {"delay", Value(1)}});
    EXPECT_EQ(LayerMgr::TopLayer->numChildren(), 0);
}
