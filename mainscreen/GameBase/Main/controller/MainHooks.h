#pragma once
// The main screen's fixed lists of steps: the controller registry, the resets and
// first requests of the first-data routine, and the requests of the default
// content. Each step is a named operation ("EquipCtrl", "ItemManager.dispose",
// "GuildController.toGetBuildNotic(5)"); the main screen's own operations are
// built in, and every library later in the build order installs its operations
// from its install function, which the program calls at start-up.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace GameBase::Main::controller {

class MainHooks {
public:
    using Step = std::function<void()>;
    using Table = std::map<std::string, Step, std::less<>>;

    enum class List { Registry, Resets, FirstRequests, DefaultRequests };

    MainHooks() = delete;

    // Puts the operation under its name, replacing one installed before; a name
    // that no list holds throws ArgumentError (a misspelt install is found at start-up).
    static void install(std::string_view name, Step step);
    static bool installed(std::string_view name);

    // Runs the list in order. A step without an operation is skipped (logged once
    // per name); a step that throws is logged and the run goes on.
    static void run(List list);

    static const std::vector<std::string_view>& names(List list);
    // Every name of the lists whose operation is not installed, in list order.
    static std::vector<std::string_view> missing();

    // The installed operations; tests save and restore it.
    static Table& table();
};

}  // namespace GameBase::Main::controller
