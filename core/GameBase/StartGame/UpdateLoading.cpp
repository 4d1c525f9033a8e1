/*
 * Carries the client's start from the first config read to the finished resource update, as a
 * chain of asynchronous steps in which each handler launches the next. The constructor begins the
 * first half: it reads the config file, asks the web-root pointer and raises TEST_OK. Being placed
 * on the stage begins the second half: the screen is built, the channel is asked for its version
 * verdict, and from there the path runs through the local store, the client version, a second
 * config read and the updater. The second half uses directories and addresses that the first half
 * leaves in ConfigManager, so the config must have been read before the screen is placed. Timers,
 * alerts and outside listeners are tied to mSubs, which ends them with this object.
 */
#include "core/GameBase/StartGame/UpdateLoading.h"

#include <cmath>
#include <pugixml.hpp>
#include <algorithm>

#include "core/Config/ConfigManager.h"
#include "core/Config/LanguageConfig.h"
#include "core/GameBase/FirstRunMgr/UnzipMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "core/GameBase/StartGame/UpdateLoadingAsks.h"
#include "core/GameBase/StartGame/UpdateLoadingUI.h"
#include "core/GameBase/VersionMgr/GetPath.h"
#include "core/GameBase/VersionMgr/UpdateMgr.h"
#include "core/GameBase/VersionMgr/VersionMgr.h"
#include "core/GameLoader.h"
#include "platform/runtime/display/Bitmap.h"
#include "platform/runtime/display/NativeStage.h"
#include "platform/runtime/events/InputEvents.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/filesystem/FileStream.h"
#include "platform/runtime/lang/Random.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/net/URLLoader.h"
#include "platform/runtime/net/navigateToURL.h"
#include "platform/runtime/system/ApplicationDescriptor.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/system/NativeAlert.h"
#include "platform/runtime/system/NativeApplication.h"
#include "platform/runtime/text/TextField.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Consts/Global.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"

namespace GameBase::StartGame {

using Config::ConfigManager;
using VersionMgr::GetPath;
using VersionMgr::UpdateMgr;

namespace {

std::string T(int32_t id) { return Config::LanguageConfig::textOrNumber(id); }

// Cuts off instead of rounding, so 0.999 reads "99%" and not "100%". Binary fractions can fall one
// short: 0.29 * 100 is 28.999999999999996 and gives "28%".
std::string percent(double fraction) { return std::to_string(static_cast<int64_t>(std::trunc(fraction * 100))) + "%"; }

// Does nothing without a screen or when the slot has no field, so steps that may run before
// InitUI, such as a failed config read, can call it freely.
void setText(UpdateLoadingUI* ui, const char* slot, const std::string& text) {
    if (!ui) return;
    if (auto* field = ui->T(slot)) field->setText(text);
}

std::string numberText(const runtime::Value& v) { return v.isUndefined() ? "undefined" : v.toString(); }

UpdateLoadingAsks& channelSdk() { return common::Seams::Seam<UpdateLoadingAsks>::ask(); }

}  // namespace

// The first separator is a fixed "?", so the address must not carry a query of its own. Address
// "ver.txt", id "a.b" and version "1.2" give "ver.txt?appid=a.b&appver=1.2".
std::string UpdateLoading::pointerRequest(const std::string& address) {
    const auto& descriptor = runtime::ApplicationDescriptor::current();
    return address + "?appid=" + descriptor.id + "&appver=" + descriptor.versionNumber;
}

UpdateLoading::UpdateLoading() {
    // A negative value keeps the hand-over progress switched off in updateViewByTime;
    // updateCompleteHandler sets it to 0 to switch it on.
    _seedProgress = -1;
    _configXmlUrl = ConfigManager::CONFIG_FILE_PATH;
    _talkXmlUrl = "Assets/Config/LoadJIT/yltalk.xml";
    // Set before the first read, because a failure of that read already uses the name as the title
    // of its alert.
    ConfigManager::APP_DISP_NAME = runtime::ApplicationDescriptor::current().name;
    MyLog("20131231:4");
    ConfigManager::InitOSInfo();
    _talkArr.clear();
    loadBytes(
        _configXmlUrl, [this](const runtime::ByteArray& b) { configXmlCompleteHandler(b); }, true);
    MyLog("20131231:5");
}

UpdateLoading::~UpdateLoading() {
    // Cleared first, so that no bound timer, alert answer or outside listener can reach an object
    // that is being taken apart. The file reads and loaders below are closed by hand because their
    // listeners capture the plain `this` and are not held in mSubs.
    mSubs.clear();
    if (_radomTimeId) runtime::clearTimeout(_radomTimeId);
    for (auto& read : mReads) read->close();
    // Each loader is created by the step that needs it, so any of them is still null when the
    // start ended earlier.
    for (auto* loader : {_WebRootPointerLoader.get(), _KernalVerLoader.get(), mSecondRootLoader.get()})
        if (loader) loader->close();
}

void UpdateLoading::MyLog(const std::string& text) {
    if (log) log("UpdateLoading:" + text);
}

void UpdateLoading::plainLog(const std::string& text) {
    if (log) log(text);
}

// The event lives on this stack frame, so a listener must not keep its pointer.
void UpdateLoading::raise(const char* type) {
    runtime::Event e(type);
    dispatchEvent(e);
}

void UpdateLoading::quit() { runtime::NativeApplication::instance().exit(); }

// The handler gets the index of the pressed button: 0 for `first`, 1 for `second`. Where native
// alerts are not supported it is never called, so whatever waits in it (a retry, the next step)
// does not happen and the app ends after QUIT_DELAY_MS.
void UpdateLoading::alert(const std::string& message, const std::string& title, const std::string& first,
                          const std::string& second, std::function<void(int)> handler) {
    if (!runtime::NativeAlert::isSupported()) {
        // Nothing can ask the player: say it on the screen and leave instead of waiting for ever.
        MyLog("no native alert: " + message);
        setText(_UI.get(), "_txt_ud", message);
        runtime::setTimeout(mSubs.bind([this] { quit(); }), QUIT_DELAY_MS);
        return;
    }
    runtime::NativeAlert::show(message, title, first, second,
                               mSubs.bind([this, handler = std::move(handler)](int index) {
                                   // The start goes on from inside these handlers. An exception
                                   // that ended one halfway would leave the screen up with no step
                                   // pending, so it is logged and the app leaves.
                                   try {
                                       handler(index);
                                   } catch (const std::exception& e) {
                                       MyLog(std::string("alert handler failed: ") + e.what());
                                       quit();
                                   }
                               }),
                               true, -1);
}

// Start files.

void UpdateLoading::loadBytes(const std::string& path, std::function<void(const runtime::ByteArray&)> callback,
                              bool required) {
    // Reads one start file, preferring the copy in the local store to the one in the bundle. Both
    // prefixes are joined to the path as they are, so they must end with a separator. On success
    // the callback gets the whole content; on failure a required file leads to the retry alert,
    // while an optional one is just logged and its callback never runs.
    std::string local = GameLoader::RUN_TIME_HOME_DIR + path;
    std::string bundle = GameLoader::APP_INSTALL_PATH + path;
    auto stream = std::make_shared<runtime::FileStream>();
    // mReads owns the stream while the read is pending. The listeners hold the raw pointer, since
    // a shared one stored in the stream's own listener would keep the stream alive for ever.
    mReads.push_back(stream);
    runtime::FileStream* raw = stream.get();
    // Gives up that ownership, so `raw` must not be touched after this has run.
    auto done = [this, raw] { std::erase_if(mReads, [raw](const auto& s) { return s.get() == raw; }); };
    auto onError = [this, path, required, callback, done](const std::string& why) {
        runtime::trace(path + ": 加载错误 " + why);
        done();
        // The retry is a fresh loadBytes with a new stream, and a file that fails again brings the
        // alert again.
        if (required)
            startFileError(path, [this, path, callback] { loadBytes(path, callback, true); });
        else
            MyLog("optional start file missing: " + path);
    };
    stream->addEventListener(runtime::Event::COMPLETE, runtime::Listener([raw, callback, done](runtime::Event*) {
                                 runtime::ByteArray bytes;
                                 raw->readBytes(bytes);
                                 raw->close();
                                 // The entry goes before the callback runs, because the callback
                                 // may start further reads, which add to mReads.
                                 done();
                                 callback(bytes);
                             }));
    stream->addEventListener(runtime::IOErrorEvent::IO_ERROR, runtime::Listener([raw, onError](runtime::Event* e) {
                                 raw->close();
                                 onError(static_cast<runtime::IOErrorEvent*>(e)->text());
                             }));
    try {
        // An empty home directory means there is no local store, and paths marked as bundle-only
        // skip it even when a copy exists there. Existence is checked for each read, so after
        // DeleteStorageDir the same path resolves to the bundle.
        bool hasLocal =
            !GameLoader::RUN_TIME_HOME_DIR.empty() && !GetPath::fromBundleOnly(path) && runtime::File(local).exists();
        stream->openAsync(runtime::File(hasLocal ? local : bundle), runtime::FileMode::READ);
    } catch (const std::exception& e) {
        // Copied out because the exception is gone by the time the posted callback runs.
        std::string why = e.what();
        // Reported on a later turn, as an asynchronous read would.
        runtime::EventLoop::instance().post(mSubs.bind([onError, why] { onError(why); }));
    }
}

void UpdateLoading::startFileError(const std::string& path, std::function<void()> retry) {
    MyLog("start file unreadable: " + path);
    std::string message = START_FILE_ERROR;
    // START_FILE_ERROR must contain "{0}": without it find returns npos and replace throws
    // std::out_of_range.
    message.replace(message.find("{0}"), 3, path);
    alert(message, ConfigManager::APP_DISP_NAME, T(909), T(910), [this, retry = std::move(retry)](int index) {
        if (index == 0)
            retry();
        else if (index == 1)
            quit();
    });
}

// False means the failure has already been reported with the retry alert, so a caller just
// returns. The retry has to repeat the caller's whole step, as that step ends here. Both malformed
// XML and an exception out of InitData take this path.
bool UpdateLoading::readConfig(const runtime::ByteArray& bytes, const std::function<void()>& retry) {
    try {
        runtime::XML xml(bytes.toString());
        ConfigManager::InitData(xml.root());
        return true;
    } catch (const std::exception& e) {
        MyLog(std::string("config.xml unreadable: ") + e.what());
        startFileError(_configXmlUrl, retry);
        return false;
    }
}

void UpdateLoading::configXmlCompleteHandler(const runtime::ByteArray& bytes) {
    // Reads the file again instead of parsing the same bytes once more, so a file replaced in the
    // meantime is picked up.
    auto retry = [this] {
        loadBytes(
            _configXmlUrl, [this](const runtime::ByteArray& b) { configXmlCompleteHandler(b); }, true);
    };
    if (!readConfig(bytes, retry)) return;
    // DeleteStorageDir and UnzipAssets work on ConfigManager's copy of this directory, so it has
    // to be in place before the second half of the start.
    ConfigManager::RUN_TIME_HOME_DIR = GameLoader::RUN_TIME_HOME_DIR;
    ConfigManager::EXTERNAL_SD_CARD = GameLoader::DOCUMENT_DIR;
    MyLog("WRP URL:" + ConfigManager::WebServRootPointer.value_or(""));
    MyLog("App Disp Name:" + ConfigManager::APP_DISP_NAME);
    LoadWebRootPointer();
}

// Web-root pointer.

void UpdateLoading::LoadWebRootPointer() {
    MyLog("LoadWebRootPointer->1");
    // The loader is made once and reused by each retry. That is why both answer handlers take
    // their listeners off: every load then starts with a single pair.
    if (!_WebRootPointerLoader) {
        _WebRootPointerLoader = std::make_shared<runtime::URLLoader>();
        _WebRootPointerLoader->dataFormat = runtime::URLLoaderDataFormat::TEXT;
    }
    MyLog("LoadWebRootPointer->2");
    _WebRootPointerLoader->addEventListener(runtime::Event::COMPLETE,
                                            runtime::Listener(this, &UpdateLoading::WRPcompleteHandler));
    _WebRootPointerLoader->addEventListener(runtime::IOErrorEvent::IO_ERROR,
                                            runtime::Listener(this, &UpdateLoading::WRPioErrorHandler));
    MyLog("LoadWebRootPointer->3");
    _WebRootPointerLoader->load(runtime::URLRequest(pointerRequest(ConfigManager::WebServRootPointer.value_or(""))));
    MyLog("LoadWebRootPointer->4");
}

void UpdateLoading::WRPcompleteHandler(runtime::Event*) {
    std::string answer = _WebRootPointerLoader->data().toString();
    MyLog("WRP Loaded:" + answer);
    _WebRootPointerLoader->removeEventListener(runtime::Event::COMPLETE,
                                               runtime::Listener(this, &UpdateLoading::WRPcompleteHandler));
    _WebRootPointerLoader->removeEventListener(runtime::IOErrorEvent::IO_ERROR,
                                               runtime::Listener(this, &UpdateLoading::WRPioErrorHandler));
    // Stored before TEST_OK is raised, so its listeners can already use the address. The answer is
    // taken as it came, without trimming.
    ConfigManager::WebServRoot = answer;
    raise(TEST_OK);
}

void UpdateLoading::WRPioErrorHandler(runtime::Event* e) {
    auto* error = static_cast<runtime::IOErrorEvent*>(e);
    MyLog("WRP Error. Type:" + error->type() + "Content:" + error->text());
    // Must happen before the player is asked, since a retry adds the same two listeners to the
    // same loader.
    _WebRootPointerLoader->removeEventListener(runtime::Event::COMPLETE,
                                               runtime::Listener(this, &UpdateLoading::WRPcompleteHandler));
    _WebRootPointerLoader->removeEventListener(runtime::IOErrorEvent::IO_ERROR,
                                               runtime::Listener(this, &UpdateLoading::WRPioErrorHandler));
    alert(T(887), T(888), ConfigManager::APP_DISP_NAME, T(890), [this](int index) { WRPOnClickAlert(index); });
}

// Every index other than 0 quits, which includes an alert closed without a button.
void UpdateLoading::WRPOnClickAlert(int index) {
    MyLog("WRP CLICK->index" + std::to_string(index));
    if (index == 0)
        LoadWebRootPointer();
    else
        quit();
}

// Placing the screen and the channel check.

void UpdateLoading::addToStageHandler() {
    MyLog("20131209:addToStageHandler");
    InitUI();
    // InitUI builds a new screen on each call, but the key listener is added once: a second one
    // would handle the same key press twice.
    if (runtime::Stage* s = stage(); s && !mListeningKeys) {
        mSubs += s->addEventListener(runtime::KeyboardEvent::KEY_DOWN,
                                     runtime::Listener(this, &UpdateLoading::keyboardHandler));
        mListeningKeys = true;
    }
}

void UpdateLoading::InitUI() {
    MyLog("loadCode");
    _UI = std::make_shared<UpdateLoadingUI>();
    uiCompleteHandler();
}

void UpdateLoading::uiCompleteHandler() {
    MyLog("uiCompleteHandler");
    addChild(_UI);
    AdjustBg();
    MyLog("Start platform sdk");
    channelSdk().createSDK();
    MyLog("End platform sdk");
    channelSdk().setLogFunc(log);
    FirstRunMgr::UnzipMgr::GetInstance().setLogFunc(log);
    // Subscribed before updateVersion is called, so an answer raised within that call is not lost.
    // The subscription is kept in two places: mVersionSub lets onVersionHandle cancel it alone,
    // and mSubs ends it together with the screen.
    mVersionSub = common::Events::GameDispatcher::addNotify(PLATFORM_UPDATE_CHECK_COMPLETE,
                                                            runtime::Listener(this, &UpdateLoading::onVersionHandle));
    mSubs += mVersionSub;
    channelSdk().spicialCall("activeOpenLog");
    channelSdk().updateVersion();
}

// Fits a view of 2:3 into the stage and centres it. The longer side is taken as the height
// whatever the stage reports, so a stage still measured in landscape gives the portrait layout.
void UpdateLoading::AdjustBg() {
    runtime::Stage* s = GameLoader::GameLoaderStage ? GameLoader::GameLoaderStage : stage();
    if (!s || !_UI) return;
    double w = s->stageWidth(), h = s->stageHeight();
    double longSide = std::max(w, h), shortSide = std::min(w, h);
    double ratio = 0.6666666666666666;
    double viewW, viewH;
    // Stage wider than 2:3: full height, with equal margins left and right. For 768 x 1024 the
    // view is 682.67 wide and starts at x = 42.67.
    if (shortSide / longSide >= ratio) {
        viewH = longSide;
        viewW = longSide * ratio;
        _UI->setX((shortSide - viewW) / 2);
        _UI->setY(0);
    } else {
        viewW = shortSide;
        viewH = shortSide * 1.5;
        _UI->setX(0);
        _UI->setY((longSide - viewH) / 2);
        // Stage narrower than 2:3: full width, with a band above and below. For 1080 x 1920 the
        // view is 1620 high, starts at y = 150 and leaves a gap of 150 at each end.
        double gap = (longSide - viewH) / 2;
        auto bottom = std::make_shared<runtime::Bitmap>(UpdateLoadingUI::BGBarClass());
        bottom->setScaleX(shortSide / UpdateLoadingUI::ORIGINAL_WIDTH);
        // The negative scale mirrors the band, so from its origin at the lower edge it extends
        // upwards; in the example it covers 1920 up to 1770.
        bottom->setScaleY(-gap / UpdateLoadingUI::BAND_HEIGHT);
        bottom->setY(longSide);
        auto top = std::make_shared<runtime::Bitmap>(UpdateLoadingUI::BGBarClass());
        top->setScaleX(shortSide / UpdateLoadingUI::ORIGINAL_WIDTH);
        top->setScaleY(gap / UpdateLoadingUI::BAND_HEIGHT);
        addChild(bottom);
        addChild(top);
        mBands = {bottom, top};
    }
    _UI->setScaleX(viewW / UpdateLoadingUI::ORIGINAL_WIDTH);
    _UI->setScaleY(viewH / UpdateLoadingUI::ORIGINAL_HEIGHT);
}

// Decides from the channel's answer whether the start goes on. 0x3003 and 0x3009 end the app,
// 0x3006 and 0x3007 leave the subscription waiting for another answer, and 0x3008 offers a retry.
// Everything else, including an answer without a code, goes on to the store check.
void UpdateLoading::onVersionHandle(runtime::Event* e) {
    const runtime::Value& param = static_cast<common::Events::ParamEvent*>(e)->param;
    runtime::Value code = param.get("code");
    MyLog("platform version update code -->" + numberText(code) + " : " + numberText(param.get("data")));
    int32_t c = code.isNumeric() ? code.toInt() : -1;
    // Compares the number with its integer form, so 12296.5 does not pass as 0x3008 (12296).
    bool isCode = code.isNumeric() && code.toNumber() == c;
    if (isCode && (c == 0x3003 || c == 0x3009)) {
        quit();
    } else if (isCode && (c == 0x3006 || c == 0x3007)) {
        // the channel answers again later
    } else if (isCode && c == 0x3008) {
        alert(T(891), ConfigManager::APP_DISP_NAME, T(893), T(894), [this](int index) { RetryCheckVerBySDK(index); });
    } else {
        // The store check runs once per start, whatever the channel sends later.
        mVersionSub.cancel();
        TryUnzip();
    }
}

void UpdateLoading::RetryCheckVerBySDK(int index) {
    if (index == 0) {
        // The subscription is still active here, as it is cancelled only when the start goes on,
        // so the new answer arrives in onVersionHandle again.
        channelSdk().updateVersion();
        MyLog("platform version update ! Retry");
    } else if (index == 1) {
        quit();
    }
}

// Local store check and reset.

void UpdateLoading::TryUnzip() {
    MyLog("TryUnzip");
    MyLog("unzip");
    // Runs beside the steps below and none of them waits for it; a missing file costs just the
    // tips.
    loadBytes(
        _talkXmlUrl, [this](const runtime::ByteArray& b) { yltalkCompleteHandler(b); }, false);
    if (FirstRunMgr::UnzipMgr::GetInstance().IsNeedUnzipAssets()) {
        // Emptying the store is synchronous work. The timer lets this call, which runs inside the
        // channel's event, return first.
        runtime::setTimeout(mSubs.bind([this] { DeleteStorageDir([this] { UnzipAssets(); }); }), 1);
    } else {
        CheckKernalVer();
    }
}

// Empties the store but keeps the directory itself. `next` runs in every case, also when the store
// does not exist or could not be emptied, so it must cope with leftovers.
void UpdateLoading::DeleteStorageDir(const std::function<void()>& next) {
    plainLog("DeleteStorageDir !");
    try {
        runtime::File store(ConfigManager::RUN_TIME_HOME_DIR);
        if (store.exists() && store.isDirectory()) {
            for (const runtime::File& entry : store.getDirectoryListing()) {
                // Caught per entry, so one that cannot be deleted does not keep the rest from
                // going.
                try {
                    if (entry.isDirectory())
                        entry.deleteDirectory(true);
                    else
                        entry.deleteFile();
                } catch (const std::exception& e) {
                    runtime::trace("cannot delete " + entry.nativePath() + ": " + e.what());
                }
                runtime::trace("Delete File Path：" + entry.nativePath());
                MyLog("Delete File Path：" + entry.nativePath());
            }
        }
    } catch (const std::exception& e) {
        MyLog(std::string("local store not emptied: ") + e.what());
    }
    next();
}

// Unpacks nothing: it copies the two version files from the install directory into the emptied
// local store and then goes on to the client version check.
void UpdateLoading::UnzipAssets() {
    UpdateLoadingUI* ui = _UI.get();
    setText(ui, "_txt_pt", T(1135));
    setText(ui, "_txt_dt", T(896));
    if (ui && ui->T("_txt_dt")) ui->T("_txt_dt")->setAutoSize(runtime::TextFieldAutoSize::LEFT);
    setText(ui, "_txt_p", "");
    setText(ui, "_txt_pn", "");
    if (ui) ui->SetProgress(0);
    raise(SHOW);
    plainLog("some thing like orig UnzipAssets!");
    try {
        // Comes before the copying because the store may not exist yet; DeleteStorageDir does not
        // create it.
        runtime::File(ConfigManager::RUN_TIME_HOME_DIR).createDirectory();
        for (const std::string& name : {ConfigManager::MAX_VER_FILE_NAME, ConfigManager::VER_FILE_NAME}) {
            runtime::File source(ConfigManager::APP_INSTAL_DIR + name);
            // A bundle without its map still runs: the update then compares against an empty one.
            if (!source.exists()) {
                MyLog("bundle has no " + name);
                continue;
            }
            source.copyTo(runtime::File(ConfigManager::RUN_TIME_HOME_DIR + name), false);
        }
    } catch (const std::exception& e) {
        MyLog(std::string("seeding the local store failed: ") + e.what());
        // The retry goes back through DeleteStorageDir, so a half-finished copy is cleared before
        // the next attempt.
        alert(SEED_ERROR, ConfigManager::APP_DISP_NAME, T(909), T(910), [this](int index) {
            if (index == 0)
                DeleteStorageDir([this] { UnzipAssets(); });
            else if (index == 1)
                quit();
        });
        return;
    }
    CheckKernalVer();
}

// Tips and the hand-over progress.

void UpdateLoading::yltalkCompleteHandler(const runtime::ByteArray& bytes) {
    plainLog("yltalkCompleteHandler !");
    try {
        runtime::XML xml(bytes.toString());
        for (pugi::xml_node tip : xml.root().children()) {
            // Comments and stray text under the root are nodes too and are not tips. A missing
            // attribute reads as an empty string, so such an element still makes an entry.
            if (tip.type() != pugi::node_element) continue;
            _talkArr.push_back(
                runtime::Value::object({{"talkContent", std::string(tip.attribute("talkContent").value())},
                                        {"name", std::string(tip.attribute("name").value())}}));
        }
    } catch (const std::exception& e) {
        // Tips are decoration: the start goes on without them.
        MyLog(std::string("yltalk.xml unreadable: ") + e.what());
        return;
    }
    // Starts the timer chain, which then keeps itself going.
    updateViewByTime();
}

// One tick of the screen's timer: it advances the hand-over progress if that is on, changes the
// tip on every 25th tick and arms the next tick.
void UpdateLoading::updateViewByTime() {
    // Drops a tick that is still pending, so a call from outside the chain does not leave two
    // chains running side by side.
    if (_radomTimeId) runtime::clearTimeout(_radomTimeId);
    _radomTimeId = 0;
    UpdateLoadingUI* ui = _UI.get();
    if (_seedProgress >= 0) {
        // Once started at 0 the value grows by 0.05 a tick. The 18th tick reaches about 0.90 and
        // is the last one drawn; the 19th, at 0.95, is past the limit, and the bar stays where it
        // is. The limit of 0.91 leaves room for the rounding error of the repeated addition.
        _seedProgress += 0.05;
        if (_seedProgress < 0.91) {
            setText(ui, "_txt_pn", "");
            _fakeProgress = common::Consts::Global::getLoadProgress(_seedProgress);
            setText(ui, "_txt_p", percent(_fakeProgress));
            if (ui) ui->SetProgress(_fakeProgress);
        }
    }
    // The check for an empty list also protects the index below: `count - 1` is unsigned and would
    // wrap round to a huge number for a count of 0.
    if (_seedCount % 25 == 0 && !_talkArr.empty()) {
        const size_t count = _talkArr.size();
        // With 4 tips a random 0.74 gives 2.96 and so index 2. The upper bound covers a random
        // value of exactly 1, which would point past the end.
        const size_t index = std::min(count - 1, static_cast<size_t>(runtime::Random::next() * static_cast<double>(count)));
        setText(ui, "_txt_dc", _talkArr[index].get("talkContent").toString());
        setText(ui, "_txt_dn", "--" + _talkArr[index].get("name").toString());
    }
    // Off the stage no new tick is armed, and the chain ends by itself.
    if (stage()) {
        _radomTimeId = runtime::setTimeout(mSubs.bind([this] { updateViewByTime(); }), TIP_INTERVAL_MS);
    }
    ++_seedCount;
}

void UpdateLoading::showInitText(const std::string& text) { setText(_UI.get(), "_txt_pt", text); }

void UpdateLoading::setBottomText(const std::string& text) { setText(_UI.get(), "_txt_ud", text); }

// Client version.

void UpdateLoading::CheckKernalVer() {
    // Each check gets a new loader. Closing the old one keeps a late answer from starting the
    // following steps a second time.
    if (_KernalVerLoader) _KernalVerLoader->close();
    _KernalVerLoader = std::make_shared<runtime::URLLoader>();
    _KernalVerLoader->dataFormat = runtime::URLLoaderDataFormat::TEXT;
    _KernalVerLoader->addEventListener(runtime::Event::COMPLETE,
                                       runtime::Listener(this, &UpdateLoading::OnKernalVerLoaded));
    _KernalVerLoader->addEventListener(runtime::IOErrorEvent::IO_ERROR,
                                       runtime::Listener(this, &UpdateLoading::OnKernalLoadError));
    _KernalVerLoader->load(runtime::URLRequest(pointerRequest(ConfigManager::KernalVerPointer.value_or(""))));
}

void UpdateLoading::OnKernalVerLoaded(runtime::Event*) {
    std::string answer = _KernalVerLoader->data().toString();
    MyLog("Kernal Ver Loaded:" + answer);
    _KernalVerLoader->removeEventListener(runtime::Event::COMPLETE,
                                          runtime::Listener(this, &UpdateLoading::OnKernalVerLoaded));
    _KernalVerLoader->removeEventListener(runtime::IOErrorEvent::IO_ERROR,
                                          runtime::Listener(this, &UpdateLoading::OnKernalLoadError));
    // The answer must be exactly "1"; even "1" with a line break after it counts as a refusal. The
    // text of a refusal is itself the message shown to the player.
    if (answer == "1") {
        resetConfigArg([this] { TryUpdate(); });
        return;
    }
    // Refused: whatever closes the alert leaves and opens the download page.
    alert(answer, ConfigManager::APP_DISP_NAME, T(900), "", [this](int) { exit(); });
}

// A request that fails is not a refusal: the start goes on just as after the answer "1".
void UpdateLoading::OnKernalLoadError(runtime::Event*) {
    MyLog("Kernal Ver Error");
    _KernalVerLoader->removeEventListener(runtime::Event::COMPLETE,
                                          runtime::Listener(this, &UpdateLoading::OnKernalVerLoaded));
    _KernalVerLoader->removeEventListener(runtime::IOErrorEvent::IO_ERROR,
                                          runtime::Listener(this, &UpdateLoading::OnKernalLoadError));
    resetConfigArg([this] { TryUpdate(); });
}

// Reads the config again, asks the web-root pointer again and then runs `next`, or TryUpdate when
// `next` is empty. The local store may have been emptied since the first read, so loadBytes can
// now pick a different copy of the file.
void UpdateLoading::resetConfigArg(std::function<void()> next) {
    auto go = [this, next] {
        if (next)
            next();
        else
            TryUpdate();
    };
    loadBytes(
        _configXmlUrl,
        [this, go, next](const runtime::ByteArray& bytes) {
            // Hands on the original `next`, so a retry repeats this whole step and still ends
            // where the caller wanted.
            if (!readConfig(bytes, [this, next] { resetConfigArg(next); })) return;
            MyLog("ReLoad URL:" + ConfigManager::WebServRootPointer.value_or(""));
            if (mSecondRootLoader) mSecondRootLoader->close();
            mSecondRootLoader = std::make_shared<runtime::URLLoader>();
            mSecondRootLoader->dataFormat = runtime::URLLoaderDataFormat::TEXT;
            // The listeners use the raw pointer, as a shared one would make the loader own itself;
            // mSecondRootLoader keeps it alive.
            runtime::URLLoader* loader = mSecondRootLoader.get();
            // Shared, because each listener holds its own copy of `finish`. Whichever event comes
            // first sets it, so `next` cannot run twice.
            auto fired = std::make_shared<bool>(false);
            auto finish = [this, loader, go, fired](bool ok) {
                if (*fired) return;
                *fired = true;
                // After a failed request WebServRoot keeps its earlier value and the start goes on
                // with that.
                if (ok) {
                    ConfigManager::WebServRoot = loader->data().toString();
                    MyLog("new webRoot URL:" + ConfigManager::WebServRoot);
                }
                go();
            };
            loader->addEventListener(runtime::Event::COMPLETE,
                                     runtime::Listener([finish](runtime::Event*) { finish(true); }));
            loader->addEventListener(runtime::IOErrorEvent::IO_ERROR,
                                     runtime::Listener([finish](runtime::Event*) { finish(false); }));
            std::string address = pointerRequest(ConfigManager::WebServRootPointer.value_or(""));
            MyLog("KernalVerPointer URL:" + address);
            loader->load(runtime::URLRequest(address));
        },
        true);
}

void UpdateLoading::exit() {
    quit();
    // The page is optional: with no address, or an empty one, the app just ends.
    const auto& page = ConfigManager::DownLoadUrl;
    if (page && !page->empty()) runtime::navigateToURL(runtime::URLRequest(*page));
}

// Resource update.

void UpdateLoading::TryUpdate() {
    plainLog("Try Update !");
    UpdateLoadingUI* ui = _UI.get();
    setText(ui, "_txt_pt", T(905));
    setText(ui, "_txt_dt", T(906));
    setText(ui, "_txt_p", "");
    setText(ui, "_txt_pn", "");
    setText(ui, "_txt_ud", "");
    // A start that went through UnzipAssets has raised SHOW already, so its listeners must accept
    // it twice.
    raise(SHOW);
    UpdateMgr& updater = UpdateMgr::getInstance();
    updater.setLog(log);
    // The updater is a single shared object, so a second pass through here must not add the
    // listeners again. They go on before startUpdate, which may raise its first event within the
    // call.
    if (!mListeningUpdate) {
        // The updater outlives this screen.
        mSubs += updater.addEventListener(UpdateMgr::START_UPDATE,
                                          runtime::Listener(this, &UpdateLoading::starUpdateHandler));
        mSubs += updater.addEventListener(UpdateMgr::UPDATE_COMPLETE,
                                          runtime::Listener(this, &UpdateLoading::updateCompleteHandler));
        mSubs += updater.addEventListener(UpdateMgr::UPDATE_NETWORD_ERROR,
                                          runtime::Listener(this, &UpdateLoading::networdErrorHandler));
        mListeningUpdate = true;
    }
    updater.startUpdate();
}

void UpdateLoading::starUpdateHandler(runtime::Event*) {
    runtime::Stage* s = GameLoader::GameLoaderStage ? GameLoader::GameLoaderStage : stage();
    // A repeated START_UPDATE finds the frame listener active and does not add a second one.
    if (s && !mFrameSub.active()) {
        mFrameSub =
            s->addEventListener(runtime::Event::ENTER_FRAME, runtime::Listener(this, &UpdateLoading::updateView));
        mSubs += mFrameSub;
    }
}

void UpdateLoading::updateView(runtime::Event*) {
    UpdateMgr::Progress p = UpdateMgr::getInstance().progress();
    // A total of 0 means there is nothing to fetch, and this is shown as a full bar: "100%" with
    // "0/0". The event is not used, which lets updateCompleteHandler call this with null.
    double fraction = p.total == 0 ? 1 : p.pro;
    UpdateLoadingUI* ui = _UI.get();
    setText(ui, "_txt_pt", T(911));
    setText(ui, "_txt_p", percent(fraction));
    setText(ui, "_txt_pn", std::to_string(p.current) + "/" + std::to_string(p.total));
    setText(ui, "_txt_ud", T(912));
    if (ui) ui->SetProgress(fraction);
}

void UpdateLoading::networdErrorHandler(runtime::Event*) {
    // Retry asks the updater for its pending files and does not go through startUpdate again. The
    // frame listener stays active meanwhile, so the progress keeps being drawn.
    alert(T(907), ConfigManager::APP_DISP_NAME, T(909), T(910), [this](int index) {
        if (index == 0)
            UpdateMgr::getInstance().loadPendingUrls();
        else if (index == 1)
            quit();
    });
}

void UpdateLoading::updateCompleteHandler(runtime::Event*) {
    // Must end before the hand-over progress begins, as updateView would overwrite the same bar
    // and percentage on every frame.
    mFrameSub.cancel();
    // Drawn once more by hand, since the last files may have finished after the latest frame.
    updateView(nullptr);
    // Handed over before COMPLETE is raised, so its listeners find the finished version map.
    GameLoader::versionDic = VersionMgr::VersionMgr::versionDic;
    raise(COMPLETE);
    _seedProgress = 0;
}

// Back key.

void UpdateLoading::keyboardHandler(runtime::Event* e) {
    GameBase::Log::controller::SLOG::INFO("keyboardHandler");
    if (_IsInExitAlert) return;
    auto* key = static_cast<runtime::KeyboardEvent*>(e);
    if (key->keyCode() != BACK_KEY) return;
    // Keeps the platform's own reaction to the back key, and other listeners, from acting before
    // the player has answered.
    key->preventDefault();
    key->stopPropagation();
    key->stopImmediatePropagation();
    // The channel may show an exit panel of its own. In that case no second question is asked, and
    // the flag stays false so that the next press is handled again.
    bool shown = channelSdk().showExitAlert();
    GameBase::Log::controller::SLOG::INFO(std::string("keyboardHandler->_hasShowPlatformExtPanel=") +
                                          (shown ? "true" : "false"));
    if (shown) return;
    _IsInExitAlert = true;
    if (runtime::NativeAlert::isSupported())
        alert(T(883), ConfigManager::APP_DISP_NAME, T(885), T(886), [this](int index) { exitGame(index); });
}

// Every index but 0 means staying, and clearing the flag lets the back key ask again.
void UpdateLoading::exitGame(int index) {
    if (index != 0) {
        _IsInExitAlert = false;
        return;
    }
    channelSdk().spicialCall("exitSDK");
    // The app stays up for EXIT_DELAY_MS after the channel was told, instead of ending within the
    // same call.
    runtime::setTimeout(mSubs.bind([this] { quit(); }), EXIT_DELAY_MS);
}

}  // namespace GameBase::StartGame
