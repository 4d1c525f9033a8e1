/*
 * Takes the game from an empty display root to the login screen, driven by events. Being added to
 * the stage triggers MainInit, which sets up services and the log and then requests the start
 * files. onComplete sorts arriving files by url into members or managers and counts them. When
 * loadedNum equals totalNum, that same call goes on to initTexture and then initModules, whose
 * last step starts the login. A file that fails is not counted, so the start halts there.
 */
#include "app/Game.h"

#include <pugixml.hpp>

#include "core/GameRootAsks.h"
#include "core/Config/ConfigManager.h"
#include "core/GameBase/AssetsMgr/GAssetsMgr.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/LoadMgr/BatchLoadTask.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/FileLoaderLogAnswers.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "core/GameBase/VersionMgr/VersionMgr.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/GameLoader.h"
#include "display/display/Stage.h"
#include "display/events/Event.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/textures/Texture.h"
#include "display/textures/TextureAtlas.h"
#include "login/GameBase/Login/controller/LoginController.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/PlatFormLoginView.h"
#include "login/GameBase/NEMgr/NotificationMgr.h"
#include "login/GameBase/logout/controller/LogoutController.h"
#include "login/GameBase/platform/PlatformSDK.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/GlobalEventCenter.h"
#include "services/common/Events/ParamEvent.h"
#include "services/common/Seams/Seam.h"
#include "services/common/Time/TimerManage.h"
#include "ui/Module/ModuleFactory/ModuleFactory.h"
#include "ui/Module/sysTips/SysController.h"
#include "ui/Module/sysTips/tips/WarnTip.h"
#include "ui/common/uiComponents/Loading.h"
#include "ui/common/uiComponents/manager/CssManager.h"
#include "ui/common/uiComponents/manager/TextureManager.h"
#include "ui/common/uiComponents/manager/TipsManager.h"

using Config::ConfigManager;
using GameBase::LoadMgr::FileLoader;
using GameBase::Log::controller::Log;

namespace {

constexpr const char* KEEP_AWAKE = "keepAwake";

// Serves the start files that are not pictures. Content that is not a ByteArray throws here, and
// onComplete catches it, so the file stays uncounted.
std::shared_ptr<runtime::XML> xmlOf(const runtime::Value& content) {
    auto bytes = content.as<runtime::ByteArray>();
    if (!bytes) throw runtime::TypeError("the start file holds no bytes");
    return runtime::XML::parse(bytes->toString());
}

}  // namespace

// These paths are built anew on each call and onComplete compares urls against them, so
// UI_FILE_PATH must not change between loadResource and the last arrival.
std::string Game::uiAtlasPicture() { return ConfigManager::UI_FILE_PATH + "skin/uiTexture.png"; }
std::string Game::uiAtlasDescription() { return ConfigManager::UI_FILE_PATH + "skin/uiTexture.xml"; }
std::string Game::styleSheet() { return ConfigManager::UI_FILE_PATH + "skin/uiCss.xml"; }

Game::Game() {
    // The engine adds its root right after making it, so the stage arrives by event.
    mStageListening +=
        addEventListener(engine::events::Event::ADDED_TO_STAGE, engine::events::EventListener([this] { MainInit(); }));
}

Game::~Game() = default;

void Game::MainInit() {
    // Dropping the subscription first keeps a later ADDED_TO_STAGE from running the whole start
    // again.
    mStageListening.clear();
    // The boot's directories and version table are carried over before loadResource resolves its
    // first path through GetPath.
    ConfigManager::RUN_TIME_HOME_DIR = GameLoader::RUN_TIME_HOME_DIR;
    ConfigManager::EXTERNAL_SD_CARD = GameLoader::DOCUMENT_DIR;
    GameBase::VersionMgr::VersionMgr::versionDic = GameLoader::versionDic;
    common::Time::TimerManage::getInstance();
    GameBase::NEMgr::NotificationMgr::getInstance().clearNotification();
    common::Events::GlobalEventCenter::startGlobalListeners();
    GameBase::LayerMgr::LayerMgr::GetInstance();
    if (auto* s = stage()) s->setColor(0);
    // LogLayer belongs to the layer manager, so the GetInstance call above has to come first. The
    // pointer passed on does not own the layer.
    Log::Init(GameBase::LayerMgr::LayerMgr::LogLayer.get());
    Log::Add(START_TEXT, Log::DEBUG);
    common::Seams::Seam<GameBase::LoadMgr::FileLoaderLogAsks>::provide(
        std::make_shared<GameBase::Log::controller::FileLoaderLogAnswers>());
    runtime::NativeApplication::instance().setSystemIdleMode(KEEP_AWAKE);
    loadResource();
}

void Game::loadResource() {
    auto loader = FileLoader::getInstance();
    // Both listeners are in place before the first request, because a cached file can report
    // COMPLETE from inside load().
    mLoading += loader->addEventListener(runtime::Event::COMPLETE, runtime::Listener(this, &Game::onComplete));
    mLoading += loader->addEventListener(FileLoader::LOAD_ERROR, runtime::Listener(this, &Game::onLoadError));
    Log::Add("Assets/config.xml true path:" + GameBase::VersionMgr::GetPath::truePath(ConfigManager::CONFIG_FILE_PATH),
             Log::DEBUG);
    // Counted before the requests: a file served from the cache may arrive inside its request.
    totalNum += START_FILES;
    // The last argument matches how onComplete reads the content: true for the two pictures, taken
    // as Bitmap, and false for the other four, taken as ByteArray. A file added here also needs a
    // branch there, an entry in isStartFile and a higher START_FILES.
    loader->load(ConfigManager::CONFIG_FILE_PATH, FileLoader::Callback(), 1, false);
    loader->load(uiAtlasPicture(), FileLoader::Callback(), 2, true);
    loader->load(uiAtlasDescription(), FileLoader::Callback(), 2, false);
    loader->load(styleSheet(), FileLoader::Callback(), 2, false);
    loader->load(FONT_PICTURE, FileLoader::Callback(), 2, true);
    loader->load(FONT_DESCRIPTOR, FileLoader::Callback(), 2, false);
}

bool Game::isStartFile(const std::string& url) const {
    return url == ConfigManager::CONFIG_FILE_PATH || url == FONT_PICTURE || url == FONT_DESCRIPTOR ||
           url == styleSheet() || url == uiAtlasPicture() || url == uiAtlasDescription();
}

void Game::onComplete(common::Events::ParamEvent* event) {
    if (!event) return;
    std::string url = event->param.get("url").toString();
    runtime::Value content = event->param.get("content");
    Log::Add("加载资源 :" + url, Log::DEBUG);
    // Each branch raises loadedNum as its last step, so an exception part-way leaves the file
    // uncounted.
    try {
        if (url == ConfigManager::CONFIG_FILE_PATH) {
            auto xml = xmlOf(content);
            Log::Add("Game load config " + content.as<runtime::ByteArray>()->toString(), Log::DEBUG);
            ConfigManager::InitData(xml->root());
            ++loadedNum;
        } else if (url == FONT_PICTURE) {
            auto picture = content.as<runtime::Bitmap>();
            if (!picture) throw runtime::TypeError("the font picture is not an image");
            fontTexture = engine::textures::Texture::fromBitmap(picture, false, false, 1, "bgra");
            // The pixels are released once the texture has been made from them. fontTexture is
            // kept for initTexture, which builds the font on it.
            picture->bitmapData()->dispose();
            GameBase::AssetsMgr::GAssetsMgr::getInstance()->addTexture(FONT_NAME, fontTexture);
            ++loadedNum;
        } else if (url == FONT_DESCRIPTOR) {
            fontXml = xmlOf(content);
            ++loadedNum;
        } else if (url == styleSheet()) {
            common::uiComponents::manager::CssManager::instance().initCss(xmlOf(content));
            ++loadedNum;
        } else if (url == uiAtlasPicture()) {
            // The picture is just stored at this point. Its texture is made in initTexture, so the
            // pixels must not be disposed of yet.
            textureBmp = content.as<runtime::Bitmap>();
            if (!textureBmp) throw runtime::TypeError("the UI atlas picture is not an image");
            ++loadedNum;
        } else if (url == uiAtlasDescription()) {
            atlsXml = xmlOf(content);
            ++loadedNum;
        }
    } catch (const std::exception& e) {
        // A start file that cannot be used stops the start with a clear line, never a crash.
        mFailed = true;
        Log::Add("start file " + url + " cannot be used: " + e.what(), Log::ERROR);
    }
    FileLoader::getInstance()->clearFileStorage(url);
    // With totalNum at 6, five good files and one unusable one leave loadedNum at 5, and the call
    // returns here. The sixth good file gets past this line, and from then on mHandedOver blocks a
    // second pass.
    if (loadedNum != totalNum || mHandedOver) return;
    mLoading.clear();
    mHandedOver = true;
    initTexture();
    initModules();
}

void Game::onLoadError(common::Events::ParamEvent* event) {
    // The error event carries the url itself as its param, whereas COMPLETE carries an object with
    // url and content.
    std::string url = event ? event->param.toString() : "";
    // The loader is shared, so an error may concern a file that is not part of the start.
    if (!isStartFile(url)) return;
    mFailed = true;
    Log::Add("start file " + url + " failed to load; the game cannot start", Log::ERROR);
}

// Needs the two pictures and two descriptions that onComplete stored. The XML objects are passed
// as raw pointers while the members keep ownership.
void Game::initTexture() {
    auto font = std::make_shared<engine::text::BitmapFont>(fontTexture, fontXml.get());
    engine::text::TextField::registerBitmapFont(font, FONT_NAME);
    auto texture = engine::textures::Texture::fromBitmap(textureBmp, true, false, 1, "bgra");
    auto atlas = std::make_shared<engine::textures::TextureAtlas>(texture, atlsXml.get());
    GameBase::AssetsMgr::GAssetsMgr::getInstance()->addTextureAtlas(ConfigManager::UiTextureName, atlas);
    auto& textures = common::uiComponents::manager::TextureManager::instance();
    // The same atlas object goes to both managers under one name. It must be added here before
    // initUiAtls refers to it by that name.
    textures.addTextureAtls(ConfigManager::UiTextureName, atlas);
    textures.initUiAtls(ConfigManager::UiTextureName);
    if (textureBmp->bitmapData()) textureBmp->bitmapData()->dispose();
}

void Game::initModules() {
    GameBase::Login::request::WebRequest::instance().sendRecord(1);
    onRegistEvent();
    onRegistModule();
    onRegistControler();
    // Comes last, when onRegistControler has created the platform SDK and the controllers.
    start();
}

void Game::onRegistEvent() {
    common::Events::GameDispatcher::getInstance();
    GameBase::LoadMgr::BatchLoadTask::instance()->onRegist();
}

void Game::onRegistModule() {
    common::uiComponents::Loading::Init();
    Module::ModuleFactory::ModuleFactory::GetInstance();
    common::uiComponents::manager::TipsManager::regist<Module::sysTips::tips::WarnTip>();
}

void Game::onRegistControler() {
    // Asked through a seam, so an answer for GameRootAsks must have been provided before the last
    // start file arrives.
    common::Seams::Seam<GameBase::GameRootAsks>::ask().makeNewerGuide();
    GameBase::platform::PlatformSDK::getInstance().createSDK();
    GameBase::Login::controller::LoginController::GetInstance();
    GameBase::logout::controller::LogoutController::getInstance();
    GameBase::gamehead::NativeStageCtrl::getInstance().startGameHead();
    Module::sysTips::SysController::getInstance();
}

void Game::start() {
    auto& login = GameBase::Login::controller::LoginController::GetInstance();
    // A login view that is already set is kept; the platform view is the default.
    if (!login.loginView()) login.setLoginView(GameBase::Login::view::PlatFormLoginView::instance());
    login.go();
}

// Being static, it works without a Game object. It calls go() without the view check in start(),
// so it counts on a start that has already run.
void Game::reStartGame(uint32_t) {
    GameBase::Login::controller::LoginController::GetInstance().go();
    GameBase::gamehead::NativeStageCtrl::getInstance().clearNativeStage();
}
