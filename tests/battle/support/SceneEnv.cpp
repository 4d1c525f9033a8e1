#include "tests/battle/support/SceneEnv.h"

#include <fstream>
#include <iterator>

#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/SoundMgr/SoundMgr.h"
#include "core/GameBase/SoundMgr/SoundXMLDataProxy.h"
#include "display/animation/Juggler.h"
#include "display/display/Sprite.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/ImageCodec.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/ByteArray.h"
#include "tests/support/AtfBytes.h"
#include "tests/support/LoopWait.h"
#include "tests/support/TestEnv.h"
#include "ui/GameBase/WindowMgr/controller/PopEffectCtr.h"
#include "ui/GameBase/WindowMgr/model/PopManager.h"
#include "ui/GameBase/WindowMgr/view/PopContainer.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace battletest {

// The order matters: the base environment comes first because the bundle is written to right after
// it, and the engine comes last, once the store and the static values are reset.
void SceneEnv::SetUp() {
    BattleEnv::SetUp();
    // setCurrent hands back the engine it replaces; it is kept so that TearDown can put it back.
    previousFonts = runtime::FontEngine::setCurrent(std::make_shared<runtime::FixedMetricsFontEngine>());
    using GameBase::SoundMgr::SoundXMLDataProxy;
    // The three sound tables exist but hold an empty root, so sound code that looks them up finds
    // well-formed XML with no entries.
    for (const char* table :
         {SoundXMLDataProxy::MUSIC_INFO_FILE, SoundXMLDataProxy::MUSIC_RANDOM_FILE, SoundXMLDataProxy::SCENE_MAP_FILE})
        bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + table, "<root/>");
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
    // A static value that outlives a test, so it is set here and again in TearDown: a test that
    // changes it affects neither its own successor nor tests outside this fixture.
    GameBase::MinorFight::controller::StepHandOut::multiple =
        GameBase::MinorFight::controller::StepHandOut::START_MULTIPLE;
    // A static setting, made before the engine is constructed so that the constructor already runs
    // under it.
    engine::core::Engine::setHandleLostContext(false);
    stage3D = std::make_shared<runtime::Stage3D>();
    nativeStage = std::make_shared<runtime::Stage>(640, 960);
    // The view port has the same size as the native stage, so the coordinates written in the
    // layout need no scaling between the two.
    engineInstance = std::make_unique<engine::core::Engine>(
        engine::core::Engine::RootClass::of<engine::display::Sprite>("Sprite"), nativeStage,
        runtime::Rectangle(0, 0, 640, 960), stage3D, "auto", "baseline");
    // The context is waited for by turning the loop rather than expected when the constructor
    // returns. A failed assertion leaves SetUp here, before the window layer is set; gtest then
    // skips the test body but still runs TearDown.
    ASSERT_TRUE(turnUntil([] { return engine::core::Engine::context() != nullptr; }));
    // The windows' layer: an open scene stands on it, a closed one leaves it.
    GameBase::WindowMgr::model::PopManager::getInstance().layer = std::make_shared<engine::display::Sprite>();
}

// Shared managers are reset first, while the engine still exists, because what they hold may
// include display objects and textures made under it. The engine is disposed and dropped next,
// then the base environment ends, and the font engine saved in SetUp returns last.
void SceneEnv::TearDown() {
    GameBase::AssetsMgr::GAssetsMgr::resetInstance();
    common::uiComponents::manager::TextureManager::resetInstance();
    GameBase::SoundMgr::SoundMgr::resetInstance();
    GameBase::SoundMgr::SoundXMLDataProxy::resetInstance();
    GameBase::MinorFight::view::MinorScene::disposeStatic();
    GameBase::WindowMgr::controller::PopEffectCtr::reset();
    GameBase::WindowMgr::view::PopContainer::resetWaitQueue();
    GameBase::WindowMgr::model::PopManager::resetInstance();
    common::uiComponents::manager::CssManager::resetInstance();
    GameBase::MinorFight::controller::StepHandOut::multiple =
        GameBase::MinorFight::controller::StepHandOut::START_MULTIPLE;
    // Disposal is a separate step before the pointer is released; the check covers a fixture whose
    // engine was not created.
    if (engineInstance) engineInstance->dispose();
    engineInstance.reset();
    BattleEnv::TearDown();
    runtime::FontEngine::setCurrent(previousFonts);
}

// The condition is tested before the clock moves, so one that already holds costs no time. Each
// failed test advances the manual clock by one millisecond, which lets timers fall due without
// real waiting. The result is the one runLoopUntil reports, so callers have to check it.
bool SceneEnv::turnUntil(const std::function<bool()>& done) {
    return testsupport::runLoopUntil([&] {
        if (done()) return true;
        clock->advance(1);
        return false;
    });
}

// Both conditions are needed: the queue must not be working, and no file may still be waiting in
// it.
bool SceneEnv::settle() {
    return turnUntil([this] { return !store().isQueueBusy() && store().queuedFiles() == 0; });
}

// Moves only the juggler of the current engine, by seconds; the manual clock stays where it is.
// Code that waits on timers or on loading needs turnUntil instead.
void SceneEnv::frame(double seconds) { engine::core::Engine::juggler()->advanceTime(seconds); }

// Writes two files that belong together: the image at atfPath and its description beside it. The
// regions stand in one row from the left edge: frames = 3 and w = 20 give f_00 at x 0, f_01 at x
// 20 and f_02 at x 40.
void SceneEnv::writeAtlas(const std::string& atfPath, int frames, int w, int h, int mw, int mh, int fx, int fy) {
    bundle.write(atfPath, testsupport::atfBytes(5, 7, 1)->toString());
    std::string xml = "<TextureAtlas>";
    for (int i = 0; i < frames; ++i)
        xml += "<SubTexture name='f_0" + std::to_string(i) + "' x='" + std::to_string(i * w) + "' y='0' width='" +
               std::to_string(w) + "' height='" + std::to_string(h) + "'/>";
    // The marker lies at y 100, below the row as long as h is at most 100. Its frame has the
    // region's own size, so only the offset fx, fy sets it apart from an untrimmed region.
    if (mw > 0)
        xml += "<SubTexture name='z_pos' x='0' y='100' width='" + std::to_string(mw) + "' height='" +
               std::to_string(mh) + "' frameX='" + std::to_string(fx) + "' frameY='" + std::to_string(fy) +
               "' frameWidth='" + std::to_string(mw) + "' frameHeight='" + std::to_string(mh) + "'/>";
    // The last three characters are exchanged, so the path must end in a three-letter extension:
    // a/b.atf gets its description in a/b.xml.
    bundle.write(atfPath.substr(0, atfPath.size() - 3) + "xml", xml + "</TextureAtlas>");
}

void SceneEnv::writePng(const std::string& path, int w, int h, uint32_t argb) {
    runtime::BitmapData pixels(w, h, true, argb);
    std::vector<uint8_t> bytes = runtime::ImageCodec::encodePng(pixels);
    // Built from the byte range rather than from a C string, because PNG data contains zero bytes
    // that would cut it short.
    bundle.write(path, std::string(bytes.begin(), bytes.end()));
}

namespace {

// Binary mode keeps the bytes of pictures unchanged on every platform. A file that cannot be
// opened yields an empty string, not an error, so the caller notices it only through what it makes
// of the content.
std::string readFixture(const std::string& name) {
    std::ifstream in(testsupport::fixturePath("ui/" + name), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One row of the layout tables below: the component type, its name, and its box relative to the
// parent. The type is a plain pointer and expects a string literal; the name is a string because
// numbered names are put together at run time.
struct Element {
    const char* type;
    std::string name;
    double x, y, w, h;
};

// Turns one row into a component tag. Nothing is escaped, so names must not contain apostrophes or
// markup. Numbers pass through std::to_string, which writes a double with six decimals: x = 80
// becomes '80.000000'.
std::string component(const Element& e, int index) {
    std::string extra;
    const std::string type = e.type;
    // The map frame and the picture under it leave the map area open.
    const bool open = e.name == "_N_bitmapex_bg3" || e.name == "_N_bitmapex_bg1";
    // Types not named here, such as EmptyContainer, get no extra attributes.
    if (type == "BitmapEx") extra = open ? " texture='none'" : " texture='CanvasSkin'";
    if (type == "Canvas") extra = " styleName='CanvasNo' enabled='true'";
    if (type == "Label") extra = " text='' size='16' HAlign='left'";
    return "<component type='" + type + "' name='" + e.name + "' x='" + std::to_string(e.x) + "' y='" +
           std::to_string(e.y) + "' width='" + std::to_string(e.w) + "' height='" + std::to_string(e.h) +
           "' scaleX='1' scaleY='1' visible='true' index='" + std::to_string(index) + "'" + extra + "/>";
}

// Every element the scene and its speed control name, the map frame in the middle.
std::string sceneLayout() {
    std::vector<Element> elements = {
        {"BitmapEx", "_N_bitmapex_bg1", 0, 80, 640, 600},
        {"BitmapEx", "_N_bitmapex_bg3", 0, 140, 640, 520},
        {"BitmapEx", "_greenline", 10, 700, 120, 8},
        {"BitmapEx", "_N_bitmapex_bot_1", 10, 720, 300, 10},
        {"EmptyContainer", "_headIconPoint", 60, 80, 1, 1},
        {"BitmapEx", "_N_bitmapex_head", 10, 20, 50, 60},
        {"BitmapEx", "_N_aoyi_role_pic", 300, 400, 30, 30},
        {"Label", "_N_label_gh_1", 10, 760, 100, 20},
        {"Label", "_N_label_gh_2", 400, 760, 100, 20},
        {"Canvas", "_N_canvas_ghbg_1", 10, 780, 100, 20},
        {"Canvas", "_N_canvas_ghbg_2", 400, 780, 100, 20},
        {"BitmapEx", "_N_bitmap_jt", 0, 800, 30, 30},
        {"BitmapEx", "_N_bitmap_zd", 600, 900, 30, 30},
        {"Label", "_N_label_speedUp", 560, 40, 60, 30},
        {"BitmapEx", "_N_bitmapex_fightbgnew_2", 0, 860, 30, 30},
        {"Canvas", "_N_canvas_speedHitArea", 540, 30, 100, 50},
        {"Canvas", "_N_speedup_canvas", 0, 0, 100, 30},
        {"Label", "_N_speedup_label", 0, 0, 100, 30},
        {"BitmapEx", "_btnDetail", 10, 900, 30, 30},
        {"BitmapEx", "_N_bitmapex_accelerate", 560, 40, 30, 30},
        {"BitmapEx", "_btnReturn", 600, 10, 30, 30},
        {"Label", "_N_label_mapname", 10, 10, 200, 30},
        {"Label", "_N_label_disrate", 220, 10, 200, 30},
        {"Label", "_N_label_move", 420, 10, 150, 30},
    };
    // The skill background starts at y 961, one past the 960 high stage, so it begins outside the
    // visible area.
    for (const Element& e : std::vector<Element>{{"BitmapEx", "_N_bitmapex_max", 10, 720, 300, 10},
                                                 {"Label", "_N_label_anger", 320, 716, 80, 20},
                                                 {"BitmapEx", "_N_bitmap_jn", 560, 840, 30, 30},
                                                 {"BitmapEx", "_N_bitmap_ay", 600, 840, 30, 30},
                                                 {"Canvas", "_N_canvas_skill_bg", 0, 961, 640, 90},
                                                 {"Canvas", "_N_canvas_namebg", 200, 50, 240, 30},
                                                 {"Label", "_N_label_name", 200, 50, 240, 30},
                                                 {"BitmapEx", "_N_bitmapex_top_1", 0, 0, 640, 4}})
        elements.push_back(e);
    // Numbers 11 to 20 are left out, which gives twenty icons in two groups on one line: 1 to 10
    // at x 20 to 200, and 21 to 30 at x 420 to 600.
    for (int i = 1; i <= 30; ++i)
        if (i <= 10 || i > 20) elements.push_back({"BitmapEx", "_N_buff" + std::to_string(i), 20.0 * i, 740, 16, 16});
    std::string xml = "<view textureAtlsName='ui'><component type='Sprite' name='scene' x='0' y='0'>";
    // Counts the direct children of the scene sprite in the order they are written, across the
    // flat elements, the panel, the unit items and the skill slots. Children of a nested sprite
    // start again at 0.
    int index = 0;
    for (const Element& e : elements) xml += component(e, index++);
    xml += "<component type='Sprite' name='_reportPanel' x='0' y='475' index='" + std::to_string(index++) + "'>" +
           component({"Canvas", "_bg", 0, 0, 352, 160}, 0) +
           component({"BitmapEx", "_bmExReportSlide", 300, 0, 30, 20}, 1) + "</component>";
    // Unit items: picture, both bar layers, labels, frames, marks and four buff icons.
    auto unitItem = [&](const std::string& name, double x, double y) {
        // Uses up one number of the shared index for the sprite itself, so the order of the
        // unitItem calls decides the order of the items; its parts are numbered by inner.
        std::string item = "<component type='Sprite' name='" + name + "' x='" + std::to_string(x) + "' y='" +
                           std::to_string(y) + "' index='" + std::to_string(index++) + "'>";
        int inner = 0;
        std::vector<Element> parts = {{"Canvas", "_N_canvas_tab", 4, 18, 62, 66},
                                      {"Canvas", "_up", 6, 16, 58, 4},
                                      {"BitmapEx", "_N_bitmapex_head", 10, 20, 50, 60},
                                      {"Canvas", "_down", 6, 80, 58, 4},
                                      {"Canvas", "_bg", 0, 86, 120, 6},
                                      {"Canvas", "_greenline", 0, 86, 120, 6},
                                      {"Canvas", "_N_canvas_jingying", 60, 20, 10, 10},
                                      {"Label", "_N_label_name", 0, 0, 80, 16},
                                      {"Label", "_N_label_level", 64, 40, 50, 16},
                                      {"BitmapEx", "_N_bitmapex_boss", 60, 60, 12, 12},
                                      {"Canvas", "_N_canvas_career", 64, 20, 10, 10},
                                      {"Canvas", "_N_canvas_circle", 76, 20, 10, 10}};
        // The icons stand 12 apart, each 12 wide, so they touch without overlapping: x 12, 24, 36
        // and 48.
        for (int b = 1; b <= 4; ++b) parts.push_back({"BitmapEx", "_N_bitmapex_buff" + std::to_string(b), 12.0 * b, 64, 12, 12});
        for (const Element& e : parts) item += component(e, inner++);
        xml += item + "</component>";
    };
    // Names count from 1 but positions from 0: the seven items of this row stand at x 0 to 540 in
    // steps of 90, the five of the next at x 10 to 510 in steps of 125.
    for (int i = 1; i <= 7; ++i) unitItem("_N_mc_mercItem" + std::to_string(i), 90.0 * (i - 1), 600);
    for (int i = 1; i <= 5; ++i) unitItem("_N_mc_monItem" + std::to_string(i), 125.0 * (i - 1) + 10, 200);
    // Skill slots with their cool-down label and icon, and the skill info panel.
    for (int i = 1; i <= 5; ++i)
        xml += "<component type='Sprite' name='_skill" + std::to_string(i) + "' x='" + std::to_string(100.0 * i) +
               "' y='880' index='" + std::to_string(index++) + "'>" +
               component({"BitmapEx", "_icon", 0, 0, 40, 40}, 0) + component({"Label", "_cd", 0, 40, 40, 16}, 1) +
               "</component>";
    xml += "<component type='Sprite' name='_N_bitmap_skill_info' x='0' y='830' index='" + std::to_string(index++) +
           "'>" + component({"BitmapEx", "_icon", 0, 0, 30, 30}, 0) +
           component({"Label", "_N_label_name", 40, 0, 200, 16}, 1) +
           component({"Label", "_N_label_huihe", 40, 16, 200, 16}, 2) +
           component({"Label", "_N_label_miaoshu", 40, 32, 200, 16}, 3) + "</component>";
    return xml + "</component></view>";
}

}  // namespace

// Everything the scene reads is registered or written before the scene is requested, and the wait
// comes last. False means either that the UI picture could not be decoded or that the skin was not
// loaded before the wait ended.
bool SceneEnv::startScene() {
    // Both temporary strings live until decode has returned, so the pointer stays valid during the
    // call but must not be kept beyond it.
    auto uiTexture = runtime::ImageCodec::decode(reinterpret_cast<const uint8_t*>(readFixture("uiTexture.png").data()),
                                                 readFixture("uiTexture.png").size());
    if (!uiTexture.bitmap) return false;
    auto uiXml = runtime::XML::parse(readFixture("uiTexture.xml"));
    auto uiAtlas = std::make_shared<engine::textures::TextureAtlas>(
        engine::textures::Texture::fromBitmapData(uiTexture.bitmap, false), uiXml.get());
    // The store and the texture manager are given the same atlas under the same name, the one the
    // layout's textureAtlsName attribute refers to.
    store().addTextureAtlas("ui", uiAtlas);
    auto& textures = common::uiComponents::manager::TextureManager::instance();
    textures.addTextureAtls("ui", uiAtlas);
    textures.initUiAtls("ui");
    common::uiComponents::manager::CssManager::instance().initCss(runtime::XML::parse(readFixture("uiCss.xml")));

    using GameBase::MinorFight::view::MinorScene;
    // Side pieces: columns 4 x 40, rows 40 x 4; the alternative background 40 x 40.
    std::string atlas = "<TextureAtlas>";
    struct Region {
        const char* name;
        int x, y, w, h;
    };
    for (const Region& r : {Region{"fight_icon_x01", 0, 0, 4, 40}, Region{"fight_icon_old_x01", 6, 0, 4, 40},
                            Region{"fight_icon_x04", 12, 0, 4, 40}, Region{"fight_icon_x02", 20, 0, 40, 4},
                            Region{"fight_icon_old_x02", 20, 6, 40, 4}, Region{"fight_icon_x03", 20, 12, 40, 4},
                            Region{"fight_icon_dtbg", 20, 20, 40, 40}, Region{"fight_icon_boss", 0, 44, 12, 12},
                            Region{"bn_zd", 14, 44, 30, 16}, Region{"fight_line", 0, 60, 60, 4}})
        atlas += "<SubTexture name='" + std::string(r.name) + "' x='" + std::to_string(r.x) + "' y='" +
                 std::to_string(r.y) + "' width='" + std::to_string(r.w) + "' height='" + std::to_string(r.h) + "'/>";
    // Digits of the damage numbers: narrow white strokes side by side.
    for (const char* digit : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-"})
        atlas += "<SubTexture name='fight_icon_" + std::string(digit) + "' x='44' y='44' width='8' height='14'/>";
    // The sheet is plain white, so regions may overlap without looking different: bn_zd reaches
    // into fight_icon_dtbg. It has to be at least 64 high, because fight_line covers y 60 to 64.
    writePng(Config::ConfigManager::UI_FILE_PATH + MinorScene::ATLAS_IMAGE, 64, 64, 0xFFFFFFFF);
    bundle.write(Config::ConfigManager::UI_FILE_PATH + MinorScene::ATLAS_XML, atlas + "</TextureAtlas>");
    const std::string layout = sceneLayout();
    runtime::ByteArray packed(reinterpret_cast<const uint8_t*>(layout.data()), layout.size());
    // The layout goes into the bundle compressed, unlike the atlas description, which is written
    // as plain text.
    packed.compress();
    bundle.write(Config::ConfigManager::UI_FILE_PATH + MinorScene::LAYOUT,
                 std::string(packed.data().begin(), packed.data().end()));

    auto scene = MinorScene::getInstance();
    // Set before the loop turns, so the window has no opening effect by the time its skin arrives.
    quickWindow(*scene);
    return turnUntil([&] { return scene->skinLoaded; });
}

void SceneEnv::quickWindow(GameBase::WindowMgr::view::PopContainer& window) {
    window.popEffectID = GameBase::WindowMgr::controller::PopEffectCtr::NONE_EFFECT_ID;
}

// Writes a table with just the given ids, then drops what was read earlier. Calling it again
// starts from an empty table, so all values a test needs belong in one call.
void SceneEnv::writeSysValues(const std::vector<std::pair<int, std::string>>& values) {
    std::string xml = "<sys>";
    for (const auto& [id, value] : values) {
        std::string escaped;
        // Values stand in double quotes, so only that character is replaced: a"b becomes a&quot;b.
        // An ampersand or a less-than sign passes unchanged, so the caller must supply it already
        // escaped.
        for (char c : value) escaped += c == '"' ? std::string("&quot;") : std::string(1, c);
        xml += "<item id=\"" + std::to_string(id) + "\" value=\"" + escaped + "\"/>";
    }
    bundle.write(Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml", xml + "</sys>");
    // Comes after the write: both the stored file contents and the entry manager built from them
    // are dropped, so the next lookup reads the new table and not an earlier one.
    GameBase::LoadMgr::FileLoader::getInstance()->clearAllFileStorage();
    GameBase::GameMain::Model::EntryMgr::resetInstance();
}

}  // namespace battletest
