#pragma once
// The module registry. Partial: the window framework's issue fills it.
namespace Module::ModuleFactory {

class ModuleFactory {
public:
    static ModuleFactory& GetInstance() {
        static ModuleFactory factory;
        return factory;
    }
};

}  // namespace Module::ModuleFactory
