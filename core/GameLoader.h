#pragma once
// The boot entry: opens the loader log, decides the operating-system type, fixes
// the native stage's alignment, computes the local store and the data folder,
// shows the logo and creates the update screen, whose "test_ok", "show" and
// "complete" it answers. On "complete" it hands the native stage to the engine
// shell through `startEngine`; its statics stay for the whole run.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/display/NativeDisplay.h"

namespace runtime {
class Bitmap;
class BitmapData;
class Dictionary;
class Event;
class EventDispatcher;
class Stage;
class TextField;
}  // namespace runtime

namespace GameBase::StartGame {
class UpdateLoading;
}

class GameLoader : public runtime::Sprite {
public:
    static constexpr const char* LOADER_LOG_PATH = "VelmoraLog/GameLoader.log";
    static constexpr int32_t ORIGINAL_WIDTH = 640;
    static constexpr int32_t ORIGINAL_HEIGHT = 960;
    static constexpr int32_t OS_OTHER = 0;
    static constexpr int32_t OS_ANDROID = 1;
    static constexpr int32_t OS_IOS = 2;
    static constexpr int32_t OS_WINDOWS = 3;
    static constexpr const char* LOCAL_STORE = "qtrvlocalstore";
    static constexpr const char* DATA_FOLDER = "Velmora";

    static inline int32_t OSType = -1;
    static inline std::string RUN_TIME_HOME_DIR;
    static inline std::string APP_INSTALL_PATH = "app:/";
    static inline std::string DOCUMENT_DIR;
    static inline std::shared_ptr<runtime::Dictionary> versionDic;
    static inline runtime::Stage* GameLoaderStage = nullptr;
    static inline std::shared_ptr<runtime::Sprite> LogLayer;
    static inline std::shared_ptr<runtime::EventDispatcher> GlobalEventDispatcher;

    // On "complete" the engine shell starts the game's engine (GameLoaderAsks).

    // Makes the boot entry, puts it on `stage` and runs the start there.
    static std::shared_ptr<GameLoader> boot(runtime::Stage& stage);
    // Forgets the instance and the statics (tests).
    static void reset();

    static void Log(const std::string& text);
    static void InitOSInfo();
    // The logo picture (drawn, not shipped).
    static std::shared_ptr<runtime::BitmapData> logoCls();

    GameLoader();
    std::string className() const override { return "GameLoader"; }

    void addToStage();
    void removeFromStageHandler();

    std::shared_ptr<GameBase::StartGame::UpdateLoading> updateScreen() const { return _UL; }
    std::shared_ptr<runtime::Bitmap> logo;

private:
    void InitLog();
    void showLogo();
    void appendChild(const std::shared_ptr<runtime::DisplayObject>& child);
    void showUpdateView();
    void IOS_NC_testAskHandler(runtime::Event* e);
    void IOS_NC_showUpdateView(runtime::Event* e);
    void IOS_NC_StartGame(runtime::Event* e);

    std::shared_ptr<runtime::Sprite> logoBg;
    std::shared_ptr<GameBase::StartGame::UpdateLoading> _UL;
    std::shared_ptr<runtime::TextField> _LogText;
};
