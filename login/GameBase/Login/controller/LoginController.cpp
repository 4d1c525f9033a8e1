#include "login/GameBase/Login/controller/LoginController.h"

#include <memory>

#include "core/Config/ConfigManager.h"
#include "core/Config/ServerList.h"
#include "core/GameBase/LayerMgr/LayerMgr.h"
#include "core/GameBase/Log/controller/Log.h"
#include "core/GameBase/gamehead/NativeStageCtrl.h"
#include "core/StageManager/StageProxy.h"
#include "display/display/Image.h"
#include "display/display/Sprite.h"
#include "display/text/TextField.h"
#include "display/textures/TextureAtlas.h"
#include "login/GameBase/Login/model/LoginProxy.h"
#include "login/GameBase/Login/request/WebRequest.h"
#include "login/GameBase/Login/view/ILoginView.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/File/FileUtil.h"
#include "ui/common/uiComponents/manager/TextureManager.h"

namespace GameBase::Login::controller {

namespace {
std::unique_ptr<LoginController> gLoginController;
constexpr const char* kFont = "QV_Font";

using common::File::FileUtil;
using GameBase::Log::controller::Log;

constexpr const char* kListMember = "serverList";

// Open objects, arrays and scalars only: what a JSON answer can hold.
bool plainData(const runtime::Value& value) {
    if (auto items = value.getArray()) {
        for (const auto& item : *items)
            if (!plainData(item)) return false;
        return true;
    }
    if (auto members = value.getMap()) {
        for (const auto& [name, member] : *members)
            if (!plainData(member)) return false;
        return true;
    }
    return !value.isObject();
}

}  // namespace

LoginController& LoginController::GetInstance() {
    if (!gLoginController) gLoginController.reset(new LoginController());
    return *gLoginController;
}

void LoginController::resetInstance() {
    if (gLoginController && gLoginController->mView) gLoginController->mView->removeFromParent(true);
    gLoginController.reset();
    LoginProgress = 0;
}

void LoginController::setLoginView(std::shared_ptr<view::ILoginView> loginView) { _loginView = std::move(loginView); }

void LoginController::login() { Log::Add("LoginController.login", Log::DEBUG); }

void LoginController::go() {
    ++mGoCount;
    GameBase::Log::controller::Log::Add("LoginController.go", GameBase::Log::controller::Log::DEBUG);
    if (_loginView) {
        _loginView->setIsPop(true);
        return;
    }
    if (!mView && LayerMgr::LayerMgr::UILayer) {
        mView = std::make_shared<engine::display::Sprite>();
        double width = StageManager::StageProxy::UI_WIDTH;
        auto atlas = common::uiComponents::manager::TextureManager::uiAtls();
        double y = StageManager::StageProxy::UI_HEIGHT / 2.0 - 60;
        if (atlas) {
            std::vector<std::string> names;
            atlas->getNames("", names);
            double x = (width - 64.0 * static_cast<double>(names.size())) / 2;
            for (const auto& name : names) {
                auto image = std::make_shared<engine::display::Image>(atlas->getTexture(name));
                image->setX(x);
                image->setY(y);
                mView->addChild(image);
                x += 64;
            }
        }
        auto line = std::make_shared<engine::text::TextField>(static_cast<int32_t>(width), 40, WAITING_TEXT, kFont, 24,
                                                              0xF0D9A0);
        line->setY(y + 80);
        mView->addChild(line);
        LayerMgr::LayerMgr::UILayer->addChild(mView);
    }
    if (StageManager::StageProxy::engine()) gamehead::NativeStageCtrl::getInstance().clearNativeStage();
    // As the login view does once loaded: the last known servers at once, then a fresh list.
    getServerList();
    model::LoginProxy::instance()->setServerListConfig(Config::ServerList::list);
    request::WebRequest::instance().requestNotic(request::WebRequest::SERVER_LIST);
}

std::string LoginController::serverListPath() { return Config::ConfigManager::EXTERNAL_SD_CARD + SERVER_LIST_FILE; }

void LoginController::getServerList() {
    std::string path = serverListPath();
    if (!FileUtil::exist(path)) return;
    try {
        runtime::File file(path);
        auto bytes = FileUtil::readToByteArray(&file);
        if (bytes->length() > MAX_CACHE_BYTES) throw runtime::RangeError("too large");
        bytes->uncompress(MAX_CACHE_BYTES);
        runtime::Amf3Limits limits;
        limits.maxDepth = 8;
        limits.maxBytes = MAX_CACHE_BYTES;
        limits.anonymousOnly = true;
        runtime::Value cache = runtime::readObject(*bytes, limits);
        runtime::Value list = cache.get(kListMember);
        if (!list.isArray() || !plainData(list)) throw runtime::TypeError("no plain server list");
        Config::ServerList::list = list;
    } catch (const std::exception& e) {
        Log::Add(std::string(SERVER_LIST_FILE) + " ignored: " + e.what(), Log::WARN);
    }
}

void LoginController::saveServerList() {
    try {
        runtime::ByteArray bytes;
        runtime::writeObject(bytes, runtime::Value::object({{kListMember, Config::ServerList::list}}));
        bytes.compress();
        FileUtil::quietSave(bytes, serverListPath());
    } catch (const std::exception& e) {
        Log::Add(std::string(SERVER_LIST_FILE) + " not written: " + e.what(), Log::ERROR);
    }
}

}  // namespace GameBase::Login::controller
