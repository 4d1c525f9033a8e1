/*
 * Keeps the module registry keyed by id and brings a module up when its notification arrives.
 * OnLoadModuleHandler turns the notification into a Pending wait, loadOne starts each companion
 * file, and fileArrived strikes names off until just the module file is left. tryLoad then runs
 * the registered set-up, and showUI opens the view if _ShowUI holds a mark for that file. A
 * failure leaves through fail, which removes the waits and marks concerned. Much of this can
 * happen inside one call, so the lists are changed before control passes on.
 */
#include "ui/Module/ModuleFactory/ModuleFactory.h"

#include <algorithm>
#include <exception>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "platform/runtime/lang/Trace.h"
#include "services/MVCBase/MGController.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Events/GameDispatcher.h"
#include "services/common/Events/ParamEvent.h"
#include "ui/Module/ModuleFactory/UIEvent2ModuleMap.h"
#include "ui/common/uiComponents/Loading.h"

namespace Module::ModuleFactory {

using common::Events::GameDispatcher;
using common::Events::ParamEvent;
using common::uiComponents::Loading;
using GameBase::Log::controller::SLOG;
using GameBase::LoadMgr::FileLoader;
using runtime::Value;

namespace {

// Cuts out the first occurrence only and returns text without the part unchanged:
// "Assets/ModuleBin/Mail.swf" less MODULEBIN is "Mail.swf", and "Mail.swf" stays as it is.
std::string removeFirst(std::string text, const std::string& part) {
    if (part.empty()) return text;
    if (auto at = text.find(part); at != std::string::npos) text.erase(at, part.size());
    return text;
}

// The lower-cased extension, or an empty string for a name without a dot. The lambda takes
// unsigned char because tolower is undefined for negative values.
std::string kindOf(const std::string& file) {
    auto dot = file.rfind('.');
    std::string kind = dot == std::string::npos ? std::string() : file.substr(dot + 1);
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
    return kind;
}

void announce(const char* type, int32_t id) { GameDispatcher::sendNotify(type, Value::object({{"Id", Value(id)}})); }

}  // namespace

ModuleFactory::ModuleFactory() { AddListener(); }

ModuleFactory::~ModuleFactory() = default;

// The part is stored before the announcement, so a listener can fetch it by the id it receives. A
// second registration replaces the first and is announced again.
void ModuleFactory::SetModuleModel(int32_t ModuleId, MVCBase::MGManager* O) {
    _ModelInstanceDict[ModuleId] = O;
    announce(EVENT_MODULE_M_INITED, ModuleId);
}

void ModuleFactory::SetModuleController(int32_t ModuleId, MVCBase::MGController* O) {
    _ControllerInstanceDict[ModuleId] = O;
    announce(EVENT_MODULE_C_INITED, ModuleId);
}

void ModuleFactory::SetModuleView(int32_t ModuleId, const View& O) {
    _MainViewInstanceDict[ModuleId] = O;
    announce(EVENT_MODULE_V_INITED, ModuleId);
}

MVCBase::MGManager* ModuleFactory::GetModuleModel(int32_t ModuleId) const {
    auto it = _ModelInstanceDict.find(ModuleId);
    return it == _ModelInstanceDict.end() ? nullptr : it->second;
}

MVCBase::MGController* ModuleFactory::GetModuleController(int32_t ModuleId) const {
    auto it = _ControllerInstanceDict.find(ModuleId);
    return it == _ControllerInstanceDict.end() ? nullptr : it->second;
}

ModuleFactory::View ModuleFactory::GetModuleView(int32_t ModuleId) const {
    auto it = _MainViewInstanceDict.find(ModuleId);
    return it == _MainViewInstanceDict.end() ? nullptr : it->second;
}

void ModuleFactory::registerModule(const std::string& name, std::function<void()> setup) {
    _Modules[name] = std::move(setup);
}

void ModuleFactory::AddListener() {
    // Only the main view's shell comes up this way.
    _Subs += GameDispatcher::addNotify("evt_show_ui_1111", runtime::Listener(this, &ModuleFactory::OnLoadModuleHandler));
}

// Decides between three routes: open now when the controller is registered, load at once when the
// module has no companions, or wait for the companions first.
void ModuleFactory::OnLoadModuleHandler(runtime::Event* e) {
    const std::string name = e->type();
    auto entry = UIEvent2ModuleMap::EVENT_MAP().find(name);
    if (entry == UIEvent2ModuleMap::EVENT_MAP().end() || entry->second->empty()) {
        SLOG::ERROR("ModuleFactory: no module for " + name);
        return;
    }
    auto pending = std::make_shared<Pending>();
    // A copy, because fileArrived erases names from it while the table's list is shared and const.
    pending->files = *entry->second;
    pending->moduleFile = pending->files.front();
    pending->moduleId = UIEvent2ModuleMap::getModuleId(name);
    Value data;
    if (auto* pe = dynamic_cast<ParamEvent*>(e)) data = pe->param;

    // The mark in _ShowUI is what later lets showUI open the view. Names such as
    // "evt_only_load_mail" lack "show_ui" and set none, and neither does a request whose LoadType
    // is LOAD_TYPE_LOAD_ONLY.
    if (name.find("show_ui") != std::string::npos) {
        bool loadOnly = data.has("LoadType") &&
                        data.get("LoadType").toNumber() == LOAD_TYPE_LOAD_ONLY;
        if (!loadOnly) _ShowUI[pending->moduleFile] = true;
    }
    // With the controller registered nothing is loaded, and the view gets the event's data. The
    // later route through showUI opens it without data.
    if (auto* ctrl = GetModuleController(pending->moduleId)) {
        if (_ShowUI.count(pending->moduleFile)) ctrl->openView(data);
        return;
    }
    if (pending->files.size() == 1) {
        tryLoad(*pending);
        return;
    }
    Loading::Show();
    // The wait must be listed and the loader watched before the first loadOne, since a companion
    // module can arrive inside that call and fileArrived looks only in _Pending.
    _Pending.push_back(pending);
    watchLoader();
    // Arrivals may come inside this walk and shrink the list: walk a copy.
    const std::vector<std::string> others(pending->files.begin() + 1, pending->files.end());
    for (const std::string& file : others) {
        // The wait may have been completed by fileArrived or dropped by fail during an earlier
        // turn; the remaining files are then not requested.
        if (std::find(_Pending.begin(), _Pending.end(), pending) == _Pending.end()) break;
        loadOne(file);
    }
}

// A companion module counts as arrived when its model is registered, otherwise its set-up runs
// now. Other files go to the loader, whose answer comes back through the listeners of watchLoader.
void ModuleFactory::loadOne(const std::string& file) {
    if (kindOf(file) == "swf") {
        if (GetModuleModel(UIEvent2ModuleMap::getModuleId(file))) {
            fileArrived(file);
            return;
        }
        LoadModuleSwf(std::string(UIEvent2ModuleMap::MODULEBIN) + file);
        return;
    }
    try {
        FileLoader::getInstance()->load(Config::ConfigManager::UI_FILE_PATH + file, FileLoader::Callback(), 1, false);
    } catch (const std::exception& ex) {
        fail(file, ex.what(), true);
    }
}

void ModuleFactory::watchLoader() {
    // Dropping the earlier subscriptions first keeps one pair of listeners however many waits are
    // started, so an arrival is not handled twice.
    _LoaderSubs.clear();
    auto loader = FileLoader::getInstance();
    _LoaderSubs += loader->addEventListener(runtime::Event::COMPLETE, runtime::Listener([this](runtime::Event* e) {
        auto* pe = dynamic_cast<ParamEvent*>(e);
        if (pe && pe->param.has("url")) fileArrived(pe->param.get("url").toString());
    }));
    _LoaderSubs += loader->addEventListener(FileLoader::LOAD_ERROR, runtime::Listener(this, &ModuleFactory::fileFailed));
}

// Both prefixes are stripped so that loader paths and module paths compare equal to the names in
// the lists. A name nobody waits for strikes nothing off.
void ModuleFactory::fileArrived(const std::string& path) {
    const std::string name =
        removeFirst(removeFirst(path, Config::ConfigManager::UI_FILE_PATH), UIEvent2ModuleMap::MODULEBIN);
    // Copy: a finished wait may start another.
    const auto waiting = _Pending;
    for (const auto& pending : waiting) {
        auto& files = pending->files;
        // The search starts after the module file, which is never struck off. The ten-name list of
        // "evt_show_ui_5" therefore needs nine arrivals before its size is 1.
        auto at = std::find(files.begin() + 1, files.end(), name);
        if (at == files.end()) continue;
        files.erase(at);
        if (files.size() == 1) {
            // Removed before tryLoad, because that call can come back into fileArrived and must
            // not find this wait again. The copy in waiting keeps the object alive meanwhile.
            std::erase(_Pending, pending);
            tryLoad(*pending);
        }
    }
    if (_Pending.empty()) _LoaderSubs.clear();
}

// Here the parameter itself is the path, while COMPLETE carries it under "url". Passing false for
// always keeps failures of files nobody here waits for out of the log.
void ModuleFactory::fileFailed(runtime::Event* e) {
    auto* pe = dynamic_cast<ParamEvent*>(e);
    if (!pe) return;
    const std::string path = pe->param.toString();
    fail(removeFirst(removeFirst(path, Config::ConfigManager::UI_FILE_PATH), UIEvent2ModuleMap::MODULEBIN),
         "load error", false);
}

// The name may be a module file or a companion: when "yingling/yl_texture.png" fails, the wait for
// "YingLingStart.swf" goes and so does its show mark. With always set, the failure is reported
// even if no mark or wait was found.
void ModuleFactory::fail(const std::string& name, const std::string& why, bool always) {
    bool waited = _ShowUI.erase(name) != 0;
    const auto waiting = _Pending;
    for (const auto& pending : waiting) {
        if (std::find(pending->files.begin(), pending->files.end(), name) == pending->files.end()) continue;
        std::erase(_Pending, pending);
        _ShowUI.erase(pending->moduleFile);
        waited = true;
    }
    if (_Pending.empty()) _LoaderSubs.clear();
    if (waited || always) {
        const std::string line = "ModuleFactory: module file " + name + " failed: " + why;
        runtime::trace(line);
        SLOG::ERROR(line);
        Loading::Hide();
    }
}

// Reached when no companion is outstanding. A registered model means the set-up need not run
// again, so only the view is opened; otherwise the indicator returns only if a view is to follow.
void ModuleFactory::tryLoad(const Pending& pending) {
    Loading::Hide();
    if (GetModuleModel(pending.moduleId)) {
        showUI(pending.moduleFile);
        return;
    }
    if (_ShowUI.count(pending.moduleFile)) Loading::Show();
    LoadModuleSwf(std::string(UIEvent2ModuleMap::MODULEBIN) + pending.moduleFile);
}

// Runs the set-up synchronously, so the parts it registers are in place before completion is
// reported. An exception ends in fail instead, and an empty function counts as a set-up with
// nothing to do.
void ModuleFactory::LoadModuleSwf(const std::string& URL) {
    const std::string name = removeFirst(URL, UIEvent2ModuleMap::MODULEBIN);
    auto it = _Modules.find(name);
    if (it == _Modules.end()) {
        fail(name, "not compiled into this client", true);
        return;
    }
    try {
        if (it->second) it->second();
    } catch (const std::exception& ex) {
        fail(name, ex.what(), true);
        return;
    }
    ModuleSwfLoadCompleted(URL);
}

void ModuleFactory::ModuleSwfLoadCompleted(const std::string& url) {
    if (url.find(UIEvent2ModuleMap::MODULEBIN) == std::string::npos) return;
    const std::string name =
        removeFirst(removeFirst(url, UIEvent2ModuleMap::MODULEBIN), Config::ConfigManager::WebServRoot);
    ParamEvent done(EVENT_MODULE_INITCOMPLETED, Value(name));
    // Dispatched on the factory itself, not on GameDispatcher. During a first load isLoaded is
    // still false for the listeners, since the name is recorded on the next line.
    dispatchEvent(done);
    _ModelContent[name] = true;
    showUI(name);
    // Comes last so that waits listing this module as a companion can go on.
    fileArrived(url);
}

// Opens the view once per mark and then clears it. A module loaded without a mark stays closed,
// and without a controller the mark is used up with nothing opened.
void ModuleFactory::showUI(const std::string& moduleName) {
    auto mark = _ShowUI.find(moduleName);
    if (mark == _ShowUI.end() || !mark->second) return;
    Loading::Hide();
    if (auto* ctrl = GetModuleController(UIEvent2ModuleMap::getModuleId(moduleName))) ctrl->openView();
    _ShowUI.erase(moduleName);
}

}  // namespace Module::ModuleFactory
