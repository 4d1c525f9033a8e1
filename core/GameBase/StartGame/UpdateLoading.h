#pragma once
// The update screen: the start-up checks before the display engine exists. It
// reads "Assets/config.xml", asks the web-root pointer, asks the channel SDK for
// its version check, resets the local store when the bundle is newer, asks the
// client-version pointer, reads the configuration again and runs the resource
// update, then raises "complete" for the boot entry. It shows phase texts, a
// progress bar and rotating tips, and answers the back key for the whole run.
//
// Every stop ends in a message and a choice: a start file that cannot be read,
// a failed request or update, and a seeding that fails show an alert offering a
// retry or leaving; without a native alert the message is shown on the screen
// and the client quits after QUIT_DELAY_MS.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/display/NativeDisplay.h"
#include "platform/runtime/lang/Subscription.h"
#include "platform/runtime/lang/Value.h"

namespace runtime {
class ByteArray;
class Event;
class FileStream;
class URLLoader;
}  // namespace runtime

namespace GameBase::StartGame {

class UpdateLoadingUI;

class UpdateLoading : public runtime::Sprite {
public:
    static constexpr const char* TEST_OK = "test_ok";
    static constexpr const char* SHOW = "show";
    static constexpr const char* COMPLETE = "complete";
    // The channel SDK facade's notification of its version check.
    static constexpr const char* PLATFORM_UPDATE_CHECK_COMPLETE = "PLATFORM_UPDATE_CHECK_COMPLETE";
    static constexpr uint32_t BACK_KEY = 0x1000016;
    static constexpr double TIP_INTERVAL_MS = 200;
    static constexpr double QUIT_DELAY_MS = 5000;
    static constexpr double EXIT_DELAY_MS = 500;
    // Shown when a start file cannot be read or parsed ({0}: the file).
    static constexpr const char* START_FILE_ERROR = "The game files are damaged or missing ({0}).";
    // Shown when the bundle's version files cannot be copied into the local store.
    static constexpr const char* SEED_ERROR = "The local game files could not be prepared.";

    UpdateLoading();
    ~UpdateLoading() override;
    std::string className() const override { return "UpdateLoading"; }

    std::function<void(const std::string&)> log;

    // The boot entry calls this once the screen is on the native stage.
    void addToStageHandler();
    void showInitText(const std::string& text);
    void setBottomText(const std::string& text);

    // The request address of a pointer service: address + "?appid=" + id + "&appver=" + version.
    static std::string pointerRequest(const std::string& address);

    // State that tests look at.
    UpdateLoadingUI* view() const { return _UI.get(); }
    bool isInExitAlert() const { return _IsInExitAlert; }
    size_t tipCount() const { return _talkArr.size(); }

private:
    void loadBytes(const std::string& path, std::function<void(const runtime::ByteArray&)> callback, bool required);
    void MyLog(const std::string& text);
    void plainLog(const std::string& text);
    void alert(const std::string& message, const std::string& title, const std::string& first,
               const std::string& second, std::function<void(int)> handler);
    void quit();
    void startFileError(const std::string& path, std::function<void()> retry);

    void configXmlCompleteHandler(const runtime::ByteArray& bytes);
    bool readConfig(const runtime::ByteArray& bytes, const std::function<void()>& retry);
    void InitUI();
    void uiCompleteHandler();
    void AdjustBg();
    void onVersionHandle(runtime::Event* e);
    void RetryCheckVerBySDK(int index);
    void TryUnzip();
    void DeleteStorageDir(const std::function<void()>& next);
    void UnzipAssets();
    void yltalkCompleteHandler(const runtime::ByteArray& bytes);
    void updateViewByTime();

    void LoadWebRootPointer();
    void WRPcompleteHandler(runtime::Event* e);
    void WRPioErrorHandler(runtime::Event* e);
    void WRPOnClickAlert(int index);
    void CheckKernalVer();
    void OnKernalVerLoaded(runtime::Event* e);
    void OnKernalLoadError(runtime::Event* e);
    void resetConfigArg(std::function<void()> next);
    void exit();

    void TryUpdate();
    void starUpdateHandler(runtime::Event* e);
    void updateView(runtime::Event* e);
    void updateCompleteHandler(runtime::Event* e);
    void networdErrorHandler(runtime::Event* e);

    void keyboardHandler(runtime::Event* e);
    void exitGame(int index);
    void raise(const char* type);

    std::string _configXmlUrl;
    std::string _talkXmlUrl;
    std::vector<runtime::Value> _talkArr;
    std::shared_ptr<UpdateLoadingUI> _UI;
    std::shared_ptr<runtime::URLLoader> _WebRootPointerLoader;
    std::shared_ptr<runtime::URLLoader> _KernalVerLoader;
    std::shared_ptr<runtime::URLLoader> mSecondRootLoader;
    std::vector<std::shared_ptr<runtime::FileStream>> mReads;
    std::vector<std::shared_ptr<runtime::DisplayObject>> mBands;
    bool _IsInExitAlert = false;
    bool mListeningKeys = false;
    bool mListeningUpdate = false;
    double _seedProgress = -1;
    double _fakeProgress = 0;
    int32_t _seedCount = 0;
    uint32_t _radomTimeId = 0;
    runtime::Subscription mVersionSub;
    runtime::Subscription mFrameSub;
    // Every registration on the stage, the bus, the updater, timers and alerts; last, so it ends first.
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::StartGame
