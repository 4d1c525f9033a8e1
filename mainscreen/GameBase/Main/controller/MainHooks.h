#pragma once
// The main screen's fixed lists of steps: the controller registry, the resets and
// first requests of the first-data routine, and the requests of the default
// content. Each step has its name in MainStep ("EquipCtrl", "ItemManager.dispose",
// "GuildController.toGetBuildNotic(5)"); the main screen's own operations are
// built in, and every feature installs its operations from its module
// (services/common/Seams/FeatureModule.h), which the program calls at start-up.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "mainscreen/GameBase/Main/controller/MainStep.h"

namespace GameBase::Main::controller {

class MainHooks {
public:
    using Step = std::function<void()>;
    enum class List { Registry, Resets, FirstRequests, DefaultRequests };
    struct Extra {
        std::string label;
        Step step;
    };
    struct Table {
        std::map<MainStep, Step> steps;
        // Steps the fixed lists do not name (a feature's own controller), by list.
        std::map<List, std::vector<Extra>> extras;
    };

    MainHooks() = delete;

    // Puts the operation under its step, replacing one installed before.
    static void install(MainStep step, Step operation);
    // Adds a step the fixed list does not name; it runs after the list's own
    // steps, in the order added. A label added twice to one list replaces the first.
    static void append(List list, std::string label, Step operation);
    static bool installed(MainStep step);

    // Runs the list in order. A step without an operation is skipped (logged once
    // per step); a step that throws is logged and the run goes on.
    static void run(List list);

    static const std::vector<MainStep>& steps(List list);
    // The labels of the list's steps, fixed ones first, then the added ones.
    static std::vector<std::string_view> names(List list);
    // Every step of the lists whose operation is not installed, in list order.
    static std::vector<MainStep> missing();

    // The installed operations; tests save and restore it.
    static Table& table();
};

}  // namespace GameBase::Main::controller
