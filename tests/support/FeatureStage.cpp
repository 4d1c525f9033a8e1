/*
 * Builds and ends the world a UI test runs in. SetUp() clears leftovers, makes the engine,
 * registers the skin, enters the game folders and then makes layers, tips, texts and the
 * connection from one World value. TearDown() ends the game's objects while the engine still
 * stands, then the statics, texts and font, and the engine and folders last. Flags and an optional
 * member remember which extras were made, so the end undoes just those. The touch and picture
 * helpers drive the engine's stage and need a SetUp() that went through.
 */
#include "tests/support/FeatureStage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "battle/GameBase/MinorFight/controller/MinorController.h"
#include "battle/GameBase/MinorFight/event/MinorDispatcher.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/StageManager/StageProxy.h"
#include "display/core/Engine.h"
#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "display/events/TouchProcessor.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "mainscreen/GameBase/Main/view/MainContent.h"
#include "mainscreen/GameBase/Main/view/map/ContentPopDic.h"
#include "mainscreen/Module/mainpage/controller/MainpageCtrl.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Stage3D.h"
#include "platform/runtime/display3D/RecordingContext3D.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/utils/Clock.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Time/TimerManage.h"
#include "tests/support/GameFolders.h"
#include "tests/support/LoopWait.h"
#include "tests/support/Singletons.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/controller/PopEffectCtr.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/ModuleLoadQueue.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/Alert.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

namespace testsupport {

namespace {

using common::uiComponents::manager::CssManager;
using common::uiComponents::manager::TextureManager;
using common::uiComponents::manager::TipsManager;
using GameBase::LayerMgr::LayerMgr;

class SilentSocket : public MVCBase::ISocket {
public:
    void sendMessage(uint32_t, const MVCBase::MessageBody&) override {}
    // The subscription is empty and the handler is dropped, so no reply can reach a controller and
    // there is nothing to remove later.
    runtime::Subscription addCmdListener(int32_t, const CmdHandler&) override { return {}; }
    void removeCmdListener(int32_t, const CmdHandler&) override {}
};

// What screens keep in plain statics, which the singleton registry does not
// know: ended here, so no fixture has to remember them.
void endStatics() {
    common::uiComponents::Alert::resetStatics();
    GameBase::WindowMgr::controller::PopEffectCtr::reset();
    GameBase::WindowMgr::view::PopContainer::resetWaitQueue();
    // Templates still loading too: a window dropped while its layout loads must
    // not hold up the next test's.
    GameBase::WindowMgr::view::ModuleLoadQueue::reset();
    TipsManager::clear();
    GameBase::Main::view::MainContent::disposeStatic();
    GameBase::Main::view::map::ContentPopDic::resetTable();
    // Not in the singleton registry; a controller kept into the next test sends on
    // a connection that is gone.
    Module::mainpage::controller::MainpageCtrl::resetInstance();
    GameBase::MinorFight::event::MinorDispatcher::disposeStatic();
    common::Time::TimerManage::disposeInstance();
    // makeLayers() fills at most three of these eight slots; the others are emptied too, for tests
    // or screens that set them by themselves.
    for (auto* layer : {&LayerMgr::SceneLayer, &LayerMgr::MainUILayer, &LayerMgr::UILayer, &LayerMgr::EffectLayer,
                        &LayerMgr::TopLayer, &LayerMgr::GuideLayer, &LayerMgr::TipsLayer, &LayerMgr::LogLayer})
        layer->reset();
    // StageProxy was given a plain pointer to the engine's stage, so it is cleared here, before
    // TearDown() disposes the engine.
    StageManager::StageProxy::setGStage(nullptr);
    runtime::Random::use(nullptr);
    // Account values are plain statics as well: a level or name set by one test would otherwise
    // show up on the next one's screens.
    Config::AccountInfo::nickName.clear();
    Config::AccountInfo::level = 0;
    Config::AccountInfo::currExp = 0;
    Config::AccountInfo::totalExp = 0;
    Config::AccountInfo::creat_cfg = 0;
}

// The fixture sheet with its default canvas plain: its grid is wider than the
// skin, which would make every frame cover its neighbours.
std::string fixtureSheet() {
    std::string css = FeatureStage::fileText(fixturePath("ui/uiCss.xml"));
    // The match is to the character, odd spaces included. If the sheet has no such text, find()
    // gives npos and the sheet is used as it is.
    const std::string grid = R"(rect=" 10 , 20, 30 ,40.9 ")";
    if (auto at = css.find(grid); at != std::string::npos) css.replace(at, grid.size(), R"(rect="")");
    return css;
}

// Both arguments are the contents of files, not paths: callers read them first with fileText() or
// appFile(). A picture that does not decode marks the test as failed.
std::shared_ptr<engine::textures::TextureAtlas> atlasOf(const std::string& image, const std::string& xml) {
    auto texture = FeatureStage::textureOf(image);
    if (!texture) ADD_FAILURE() << "an atlas picture that does not decode";
    return std::make_shared<engine::textures::TextureAtlas>(texture, runtime::XML::parse(xml).get());
}

}  // namespace

void FeatureStage::SetUp() {
    // Asked once, so every step below works from the same values even if an override computes
    // them.
    const World w = world();
    // Set before registerSkin(), because appFile() picks its root by this member.
    mSampleBundle = w.sampleBundle;
    // Cleared on the way in as well as at the end, since a test on another fixture may have left
    // these filled.
    GameBase::WindowMgr::view::ModuleLoadQueue::reset();
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
    TextureManager::resetInstance();
    CssManager::resetInstance();
    // The engine comes before the skin, whose atlases and font are built on textures.
    makeEngine(w);
    // GTEST_SKIP returns from here, but googletest still calls TearDown(), which must therefore
    // cope with a world that has an engine and no skin, layers or tips.
    if (!engine::core::Engine::context()) GTEST_SKIP() << "no headless GPU context";
    registerSkin(w);
    if (HasFatalFailure()) return;
    // After the skin: the fresh bus leaves the asset store made for it at its
    // default size, where a test bundle's system values seldom name one (a size
    // of 0 would drop every picture a closed window lets go of).
    enterGameFolders(bundle, user);
    // enterGameFolders() has just made `bundle` the application root, so the sample bundle has to
    // replace it afterwards. The user root stays the temporary folder.
    if (!mSampleBundle.empty()) runtime::File::setApplicationRoot(mSampleBundle);
    StageManager::StageProxy::setGStage(&stage());
    makeLayers(w);
    TipsManager::clear();
    // One class serves all the names, so a test tells the tips apart by their data or by the name
    // it asked for.
    for (const std::string& name : w.tips) TipsManager::regist<StandInTip>(name);
    if (!w.texts.empty()) useTexts(w.texts);
    if (w.silentSocket) {
        MVCBase::GivenConnection::provide(std::make_shared<SilentSocket>());
        // Tells TearDown() that there is a connection to withdraw.
        mSocket = true;
    }
}

void FeatureStage::TearDown() {
    // The game's objects first, while the engine and the connection they use are
    // there; the run controller, which keeps its own slot, as a logout ends it:
    // before the catalogue and dispatcher it leaves.
    GameBase::MinorFight::controller::MinorController::resetInstance();
    // The first of two passes; the second one, below, catches what endStatics() brings back to
    // life.
    velmora::testing::endAllSingletons();
    common::Seams::withdrawAll();
    endStatics();
    if (mSocket) common::Seams::Seam<MVCBase::ConnectionAsks>::withdraw();
    mSocket = false;
    mTexts.reset();
    // Unregistered only if this fixture registered it and it is still there: a test may have taken
    // the font away itself.
    if (mFont && engine::text::TextField::getBitmapFont(FONT)) engine::text::TextField::unregisterBitmapFont(FONT);
    mFont = false;
    // And the singletons that ending the statics asked for again.
    velmora::testing::endAllSingletons();
    // The engine is null when SetUp() ended before making it. It goes before the native stage and
    // the Stage3D it was built on.
    if (mEngine) mEngine->dispose();
    mEngine.reset();
    mNativeStage.reset();
    mStage3D.reset();
    // The flag is static and outlives the engine, so a test that turned it on must not pass it to
    // the next.
    engine::core::Engine::setHandleLostContext(false);
    // Last, because it resets the event loop, after everything above has had its final chance to
    // queue work there.
    leaveGameFolders();
}

// The event loop gets four turns at the end, whether or not the context has come; SetUp() looks
// for it right after and skips the test without one.
void FeatureStage::makeEngine(const World& w) {
    engine::core::Engine::setHandleLostContext(false);
    mStage3D = std::make_shared<runtime::Stage3D>();
    // With pictures wanted, Stage3D keeps its own way of making a context. Otherwise the factory
    // has to be in place before the engine is made with this Stage3D.
    if (!w.pictures)
        mStage3D->setContextFactory([](const std::string&, const std::string& profile) {
            return std::make_shared<runtime::RecordingContext3D>(profile);
        });
    mNativeStage = std::make_shared<runtime::Stage>(w.width, w.height);
    mNativeStage->setColor(w.color);
    mEngine = std::make_unique<engine::core::Engine>(
        engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), mNativeStage,
        runtime::Rectangle(0, 0, w.width, w.height), mStage3D, "auto", "baseline");
    // Context creation and the first textures arrive on later turns.
    for (int i = 0; i < 4; ++i) runtime::EventLoop::instance().runPending();
}

void FeatureStage::registerSkin(const World& w) {
    // A sheet given by the World wins: the skin's own is read only while this is empty.
    std::string css = w.css;
    if (w.skin == Skin::Fixture) {
        auto ui = atlasOf(fileText(fixturePath("ui/uiTexture.png")), fileText(fixturePath("ui/uiTexture.xml")));
        // Added before initUiAtls(), which gets only the name. The store below shares the same
        // atlas object, not a second copy.
        TextureManager::instance().addTextureAtls(UI, ui);
        TextureManager::instance().initUiAtls(UI);
        if (w.skinInStore) store().addTextureAtlas(UI, ui);
        if (css.empty()) css = fixtureSheet();
    } else if (w.skin == Skin::Bundle) {
        auto ui = atlasOf(appFile("Assets/Ui/skin/uiTexture.png"), appFile("Assets/Ui/skin/uiTexture.xml"));
        TextureManager::instance().addTextureAtls(UI, ui);
        TextureManager::instance().initUiAtls(UI);
        if (w.skinInStore) store().addTextureAtlas(UI, ui);
        if (css.empty()) css = appFile("Assets/Ui/skin/uiCss.xml");
        auto font =
            std::make_shared<engine::text::BitmapFont>(textureOf(appFile("Assets/font/QV_Font.png")),
                                                       runtime::XML::parse(appFile("Assets/font/QV_Font.fnt")).get());
        engine::text::TextField::registerBitmapFont(font, FONT);
        // Lets TearDown() know that the font is this fixture's to unregister.
        mFont = true;
    }
    // With Skin::None and no sheet given, the style manager stays as SetUp() reset it.
    if (!css.empty()) CssManager::instance().initCss(runtime::XML::parse(css));
    // These go to the asset store alone, whatever skinInStore says; the texture manager gets just
    // the skin's atlas.
    for (const auto& [name, path] : w.atlases)
        store().addTextureAtlas(name, atlasOf(appFile(path + ".png"), appFile(path + ".xml")));
}

void FeatureStage::makeLayers(const World& w) {
    for (auto [layer, how] : {std::pair{&LayerMgr::UILayer, w.uiLayer}, std::pair{&LayerMgr::TopLayer, w.topLayer},
                              std::pair{&LayerMgr::TipsLayer, w.tipsLayer}}) {
        if (how == Layer::None) continue;
        *layer = std::make_shared<engine::display::Sprite>();
        // Children are added in the order of the list, so top lies above UI, and tips above both.
        if (how == Layer::OnStage) stage().addChild(*layer);
    }
    // The window stack takes its layer when made.
    GameBase::WindowMgr::model::PopManager::resetInstance();
}

GameBase::AssetsMgr::GAssetsMgr& FeatureStage::store() { return *GameBase::AssetsMgr::GAssetsMgr::getInstance(); }

void FeatureStage::useTexts(const std::vector<std::pair<int32_t, std::string>>& texts) {
    // The old texts end before the new ones begin, so a second call replaces the first.
    mTexts.reset();
    mTexts.emplace(texts);
}

// The touch is queued and then handled at once by moving the processor's time on, so its listeners
// have run when this returns.
void FeatureStage::touch(const char* phase, double x, double y) {
    engine().touchProcessor()->enqueue(0, phase, x, y);
    engine().touchProcessor()->advanceTime(0.1);
}

void FeatureStage::tapAt(double x, double y) {
    touch(engine::events::TouchPhase::BEGAN, x, y);
    touch(engine::events::TouchPhase::ENDED, x, y);
    // Without this extra second a following tapAt() could count as the second tap of a double tap.
    engine().touchProcessor()->advanceTime(1);
}

// Dispatches straight to the object, past the touch processor: there is no hit test, so it also
// reaches an object that is covered or off the stage. No position is set on the touch. The object
// must live through both dispatches.
void FeatureStage::tap(engine::display::DisplayObject* target) {
    ASSERT_NE(target, nullptr);
    for (const char* phase : {engine::events::TouchPhase::BEGAN, engine::events::TouchPhase::ENDED}) {
        // Each phase has a Touch of its own, so a listener cannot recognise the second one by its
        // pointer.
        auto touch = std::make_shared<engine::events::Touch>(1);
        touch->setTarget(target);
        touch->setPhase(phase);
        engine::events::TouchEvent event(engine::events::TouchEvent::TOUCH,
                                         std::make_shared<engine::events::TouchList>(engine::events::TouchList{touch}));
        target->dispatchEvent(event);
    }
}

void FeatureStage::settleAndShoot(runtime::ManualClock& clock, const std::string& name, int atLeast) {
    // Ten rounds of six frames, 60 in all: 2 seconds for the engine and 2040 ms on the clock.
    // Several rounds are needed because what one load brings in may start further loads.
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 6; ++i) {
            // 34 ms is a thirtieth of a second (33.3 ms) rounded up, so a timer set to that
            // interval is due on each frame.
            clock.advance(34);
            engine().advanceTime(1.0 / 30);
            runtime::EventLoop::instance().runPending();
        }
        // Background work runs in real time, which the manual clock does not move, so it is waited
        // for here between the frames.
        runLoopUntil([] { return runtime::EventLoop::instance().backgroundPending() == 0; });
    }
    shoot(name, atLeast);
}

void FeatureStage::shoot(const std::string& name, int atLeast, int step) {
    std::shared_ptr<runtime::BitmapData> picture = stage().drawToBitmapData();
    ASSERT_TRUE(picture);
    // Kept before the checks, so a failing test leaves its picture to look at.
    keepPicture(*picture, name);
    const uint32_t first = picture->getPixel32(0, 0);
    int other = 0;
    // On a 640 by 960 stage a step of 8 looks at 80 x 120 = 9600 pixels; with atLeast at 1000, at
    // least 1001 of them must differ from the corner.
    for (int y = 0; y < picture->height(); y += step)
        for (int x = 0; x < picture->width(); x += step) other += picture->getPixel32(x, y) != first;
    EXPECT_GT(other, atLeast) << name;
}

void FeatureStage::keepPicture(const runtime::BitmapData& picture, const std::string& name) {
    const char* folder = std::getenv("VELMORA_SCREENS");
    // Checked before encoding, so ordinary runs do not pay for a PNG.
    if (!folder) return;
    std::filesystem::create_directories(folder);
    std::vector<uint8_t> png = runtime::ImageCodec::encodePng(picture);
    std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

std::string FeatureStage::fileText(const std::string& path) {
    // Binary mode keeps pictures and compressed layouts byte for byte.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string FeatureStage::appFile(const std::string& relative) const {
    // Builds the full path itself instead of asking runtime::File, because registerSkin() runs
    // before the roots are set.
    return fileText((mSampleBundle.empty() ? bundle.path() : mSampleBundle) + "/" + relative);
}

std::string FeatureStage::uiFile(const std::string& xml) {
    runtime::ByteArray bytes;
    bytes.writeUTFBytes(xml);
    bytes.compress();
    // The string holds compressed bytes, zeros possibly among them, so it has to be written by its
    // size, not as a C string.
    return bytes.toString();
}

std::string FeatureStage::amf3Table(const std::vector<runtime::Value>& rows, const char* key) {
    auto dict = std::make_shared<runtime::Dictionary>();
    // Of two rows with the same key the later one stays. Rows with id 1 and 2 become entries 1 and
    // 2, each still holding its own id.
    for (const auto& row : rows) dict->set(row.get(key), row);
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, runtime::Value(dict));
    return bytes.toString();
}

std::shared_ptr<engine::textures::Texture> FeatureStage::textureOf(const std::string& bytes) {
    auto decoded = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // Null is left to the caller to handle, as atlasOf() does by failing the test.
    return decoded ? engine::textures::Texture::fromBitmapData(decoded.bitmap, false) : nullptr;
}

}  // namespace testsupport
