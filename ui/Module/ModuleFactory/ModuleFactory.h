#pragma once
// The registry of feature modules: each module id has a model, a controller and
// a main view, and every registration is announced on the bus.
//
// Modules are compiled into the client. A module that the show path may bring
// up registers its set-up under its file name (registerModule); asking for a
// module file resolves to that set-up, which registers the module's parts.
// Nothing is ever loaded as code: an unknown module file is logged, the busy
// indicator comes down and whoever waited for it is dropped.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/events/RuntimeEvents.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/common/Singleton/Singleton.h"

namespace MVCBase {
class MGManager;
class MGController;
}  // namespace MVCBase
namespace engine::display {
class DisplayObject;
}

namespace Module::ModuleFactory {

class ModuleFactory : public runtime::EventDispatcher {
    VELMORA_SINGLETON(ModuleFactory, Ref, GetInstance, Process)
public:
    static constexpr const char* EVENT_MODULE_M_INITED = "evt_module_M_inited";
    static constexpr const char* EVENT_MODULE_V_INITED = "evt_module_V_inited";
    static constexpr const char* EVENT_MODULE_C_INITED = "evt_module_C_inited";
    static constexpr const char* EVENT_MODULE_INITCOMPLETED = "evt_module_init_completed";
    static constexpr int32_t LOAD_TYPE_LOAD_ONLY = 1;
    static constexpr int32_t LOAD_TYPE_LOAD_AND_SHOW = 2;

    using View = std::shared_ptr<engine::display::DisplayObject>;

    ModuleFactory();
    ~ModuleFactory() override;
    std::string className() const override { return "ModuleFactory"; }

    // Models and controllers are the features' singletons: held, not owned.
    void SetModuleModel(int32_t ModuleId, MVCBase::MGManager* O);
    void SetModuleController(int32_t ModuleId, MVCBase::MGController* O);
    void SetModuleView(int32_t ModuleId, const View& O);
    MVCBase::MGManager* GetModuleModel(int32_t ModuleId) const;
    MVCBase::MGController* GetModuleController(int32_t ModuleId) const;
    View GetModuleView(int32_t ModuleId) const;
    const std::map<int32_t, MVCBase::MGManager*>& ModelInstanceDict() const { return _ModelInstanceDict; }

    // The compiled-in set-up of the module file `name` ("Mail.swf"); a later
    // registration replaces an earlier one.
    void registerModule(const std::string& name, std::function<void()> setup);
    bool hasModule(const std::string& name) const { return _Modules.count(name) != 0; }
    // Module files brought up so far.
    bool isLoaded(const std::string& name) const { return _ModelContent.count(name) != 0; }

private:
    struct Pending {
        std::string moduleFile;
        int32_t moduleId = 0;
        std::vector<std::string> files;
    };

    void AddListener();
    void OnLoadModuleHandler(runtime::Event* e);
    void LoadModuleSwf(const std::string& URL);
    void ModuleSwfLoadCompleted(const std::string& url);
    void showUI(const std::string& moduleName);
    void loadOne(const std::string& file);
    void fileArrived(const std::string& path);
    void fileFailed(runtime::Event* e);
    void tryLoad(const Pending& pending);
    // Ends every wait on `name` with an error line; the indicator comes down.
    void fail(const std::string& name, const std::string& why, bool always);
    void watchLoader();

    std::map<int32_t, MVCBase::MGManager*> _ModelInstanceDict;
    std::map<int32_t, MVCBase::MGController*> _ControllerInstanceDict;
    std::map<int32_t, View> _MainViewInstanceDict;
    std::map<std::string, bool> _ShowUI;
    std::map<std::string, bool> _ModelContent;
    std::map<std::string, std::function<void()>> _Modules;
    std::vector<std::shared_ptr<Pending>> _Pending;
    runtime::Subscriptions _Subs;
    runtime::Subscriptions _LoaderSubs;
};

}  // namespace Module::ModuleFactory
