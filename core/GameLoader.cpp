/*
 * Brings up the first screen and hands the stage over to the engine. boot puts one loader on the
 * stage, and addToStage sets the folders, shows the logo and creates the update view. From there
 * the view's events lead: TEST_OK places it, SHOW takes the logo away and COMPLETE asks the
 * installed GameLoaderAsks to start the engine. Folders, log layer and dispatcher are static,
 * shared state that reset clears for another boot.
 */
#include "core/GameLoader.h"

#include <algorithm>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/Log/controller/LoaderLogFile.h"
#include "core/GameBase/StartGame/UpdateLoading.h"
#include "core/GameLoaderAsks.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/BitmapData.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/display/Shape.h"
#include "platform/runtime/geom/Rectangle.h"
#include "platform/runtime/system/Capabilities.h"
#include "platform/runtime/text/TextField.h"

namespace {
std::weak_ptr<GameLoader> gInstance;
}

using GameBase::Log::controller::LoaderLogFile;
using GameBase::StartGame::UpdateLoading;

std::shared_ptr<GameLoader> GameLoader::boot(runtime::Stage& stage) {
    auto loader = std::make_shared<GameLoader>();
    // gInstance is weak and does not keep the loader alive. While the first one lives, a further
    // call returns a loader that is not placed on the stage.
    if (!gInstance.expired()) return loader;
    // Set only after construction, because the constructor creates GlobalEventDispatcher just when
    // no instance is registered.
    gInstance = loader;
    stage.addChild(loader);
    loader->addToStage();
    return loader;
}

// Dropping gInstance lets the next boot place a new loader even if somebody still holds the old
// one.
void GameLoader::reset() {
    gInstance.reset();
    OSType = -1;
    RUN_TIME_HOME_DIR.clear();
    DOCUMENT_DIR.clear();
    versionDic.reset();
    GameLoaderStage = nullptr;
    LogLayer.reset();
    GlobalEventDispatcher.reset();
    common::Seams::Seam<GameLoaderAsks>::withdraw();
}

void GameLoader::Log(const std::string& text) { LoaderLogFile::write(text); }

void GameLoader::InitOSInfo() { OSType = Config::ConfigManager::osTypeOf(runtime::Capabilities::os()); }

std::shared_ptr<runtime::BitmapData> GameLoader::logoCls() {
    // A gold emblem on a dark plate.
    auto picture = std::make_shared<runtime::BitmapData>(320, 160, true, 0xFF201810);
    // All shapes are centred on the 320 by 160 plate: the bar leaves 40 on either side of its 240,
    // the upright 152 on either side of its 16.
    picture->fillRect(runtime::Rectangle(8, 8, 304, 144), 0xFF3A2A18);
    picture->fillRect(runtime::Rectangle(40, 72, 240, 16), 0xFFE0B050);
    picture->fillRect(runtime::Rectangle(152, 24, 16, 112), 0xFFE0B050);
    return picture;
}

GameLoader::GameLoader() {
    LogLayer = std::make_shared<runtime::Sprite>();
    LogLayer->setVisible(false);
    addChild(LogLayer);
    InitOSInfo();
    // Needs LogLayer, which receives the text field, and must come before the first Log here
    // because it opens the log file.
    InitLog();
    Log("Log Inited");
    if (!gInstance.expired()) return;
    GlobalEventDispatcher = std::make_shared<runtime::EventDispatcher>();
}

void GameLoader::InitLog() {
    _LogText = std::make_shared<runtime::TextField>();
    LogLayer->addChild(_LogText);
    _LogText->setWidth(900);
    _LogText->setHeight(400);
    _LogText->setY(40);
    _LogText->setWordWrap(true);
    _LogText->setMultiline(true);
    // The log file's folder follows the operating-system type the config holder decides.
    Config::ConfigManager::InitOSInfo();
    LoaderLogFile::open();
}

void GameLoader::addToStage() {
    GameLoaderStage = stage();
    // Without a stage nothing is set up, so the loader must be added to one before this call.
    if (!GameLoaderStage) return;
    GameLoaderStage->setAlign("TL");
    GameLoaderStage->setScaleMode("noScale");
    RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
    APP_INSTALL_PATH = "app:/";
    DOCUMENT_DIR = Config::ConfigManager::dataFolder();
    Log("显示Logo:20131220-2255");
    showLogo();
    Log("20131231:2");
    showUpdateView();
    GameLoaderStage->setColor(0xFFFFFF);
}

void GameLoader::showLogo() {
    double w = runtime::Capabilities::screenResolutionX();
    double h = runtime::Capabilities::screenResolutionY();
    logoBg = std::make_shared<runtime::Sprite>();
    auto plate = std::make_shared<runtime::Shape>();
    // An alpha of 0.001 is practically invisible, yet gives logoBg the extent of the whole screen.
    plate->graphics().beginFill(0xFFFFFF, 0.001);
    plate->graphics().drawRect(0, 0, w, h);
    logoBg->addChild(plate);
    addChild(logoBg);
    logo = std::make_shared<runtime::Bitmap>(logoCls());
    // Short side is measured against the original width and long side against the original height,
    // so a turned screen gets the same scale. The smaller ratio wins: 2 and 1.5 give 1.5, which
    // fits both ways.
    double scale = std::min(std::min(w, h) / ORIGINAL_WIDTH, std::max(w, h) / ORIGINAL_HEIGHT);
    logo->setScaleX(scale);
    logo->setScaleY(scale);
    logo->setX(static_cast<int32_t>(w - logo->width()) >> 1);
    logo->setY(static_cast<int32_t>(h - logo->height()) >> 1);
    appendChild(logo);
}

void GameLoader::appendChild(const std::shared_ptr<runtime::DisplayObject>& child) {
    addChild(child);
    // A new child lands on top, so the log layer is moved back to the last index. LogLayer is
    // static and may belong to another loader, hence the contains check.
    if (LogLayer && contains(LogLayer.get())) setChildIndex(LogLayer, numChildren() - 1);
}

void GameLoader::showUpdateView() {
    Log("20131231:3");
    _UL = std::make_shared<UpdateLoading>();
    // The view stays hidden and off the display list until TEST_OK arrives.
    _UL->setVisible(false);
    _UL->log = &GameLoader::Log;
    _UL->addEventListener(UpdateLoading::SHOW, runtime::Listener(this, &GameLoader::IOS_NC_showUpdateView));
    _UL->addEventListener(UpdateLoading::TEST_OK, runtime::Listener(this, &GameLoader::IOS_NC_testAskHandler));
    _UL->addEventListener(UpdateLoading::COMPLETE, runtime::Listener(this, &GameLoader::IOS_NC_StartGame));
}

void GameLoader::IOS_NC_testAskHandler(runtime::Event*) {
    _UL->setVisible(true);
    // Asked before addChild, after which it would always be true. addToStageHandler thus runs only
    // when the view is first placed, not on a repeated TEST_OK.
    bool placed = contains(_UL.get());
    addChild(_UL);
    if (!placed) _UL->addToStageHandler();
}

void GameLoader::IOS_NC_showUpdateView(runtime::Event*) {
    _UL->setVisible(true);
    if (logo) {
        // The logo leaves the screen but is kept; removeFromStageHandler releases it.
        if (contains(logo.get())) removeChild(logo);
        if (GameLoaderStage) GameLoaderStage->setColor(0);
    }
}

void GameLoader::IOS_NC_StartGame(runtime::Event*) {
    // Without an installed shell or a stage the hand-over is only logged; either way the view goes
    // on to show its loading text.
    if (common::Seams::Seam<GameLoaderAsks>::provided() && GameLoaderStage)
        common::Seams::Seam<GameLoaderAsks>::ask().startEngine(*GameLoaderStage);
    else
        Log("hand-over: no engine shell installed");
    _UL->showInitText("loading...");
    _UL->setBottomText("");
}

void GameLoader::removeFromStageHandler() {
    Log("20131231:99");
    // The logo may already be off the display list or released, so both are checked and a second
    // call does no more than log.
    if (logo) {
        if (contains(logo.get())) removeChild(logo);
        logo->setBitmapData(nullptr);
        logo.reset();
    }
}
