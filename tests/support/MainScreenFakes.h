/*
 * Lets a test stand in for the parties the main screen asks, by turning each interface call into a
 * call of a std::function the test supplies. The small fakes each wrap one function and need it to
 * be set. MainpageWorld instead implements all the home page's interfaces in one object, whose
 * functions may be left empty and whose counts come from a table. Its static helpers register that
 * one object under each interface type and take the registrations away again, both walking the
 * same list of types.
 */
#pragma once
// Fakes of the main screen's own questions, each answering through a function
// the test gives (tests provide them with common::Seams::ScopedProvider or
// provide/withdraw).
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "mainscreen/GameBase/Main/controller/MainContentCtrlAsks.h"
#include "mainscreen/GameBase/Main/controller/MainViewCtrlAsks.h"
#include "mainscreen/GameBase/Main/controller/MainViewEventCenterAsks.h"
#include "mainscreen/GameBase/Main/model/PanelJumpJudageAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageBattleAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageBossAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageGemAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageGuildBattleAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageHeroAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageItemAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageRankAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageRewardsAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageShopAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageSkillAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageSocialAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageTowerAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageVillageAsks.h"
#include "mainscreen/Module/mainpage/controller/MainpageWelfareAsks.h"

namespace testsupport {

// Where the content controller sends open requests.
struct ContentRequestsTo : GameBase::Main::controller::MainContentCtrlAsks {
    // The function must not be empty: setContentType calls it without a check, and calling an
    // empty std::function throws std::bad_function_call.
    explicit ContentRequestsTo(std::function<void(int32_t, int32_t)> f) : to(std::move(f)) {}
    void setContentType(int32_t type, int32_t key) override { to(type, key); }
    std::function<void(int32_t, int32_t)> to;
};

// The chat's guild check.
struct GuildCheck : GameBase::Main::model::PanelJumpJudageAsks {
    explicit GuildCheck(std::function<bool(bool)> f) : check(std::move(f)) {}
    // Passes showTip through, so the test's function can see whether the caller wanted a tip as
    // well as decide the answer.
    bool checkGuildExist(bool showTip) override { return check(showTip); }
    std::function<bool(bool)> check;
};

// The main window the event centre updates.
struct WindowIs : GameBase::Main::controller::MainViewEventCenterAsks {
    explicit WindowIs(std::function<GameBase::Main::view::MainView*()> f) : shown(std::move(f)) {}
    // Asks the function on every call, so a test can change or remove the window between events
    // without providing a new fake. The raw pointer carries no ownership; the test keeps the
    // window alive.
    GameBase::Main::view::MainView* window() override { return shown(); }
    std::function<GameBase::Main::view::MainView*()> shown;
};

// Who makes the main window.
struct WindowMaker : GameBase::Main::controller::MainViewCtrlAsks {
    explicit WindowMaker(std::function<std::shared_ptr<GameBase::Main::view::MainView>()> f) : make(std::move(f)) {}
    // The result is shared with the caller, so a test that wants to inspect the window later can
    // keep its own copy of the pointer inside the function.
    std::shared_ptr<GameBase::Main::view::MainView> makeView() override { return make(); }
    std::function<std::shared_ptr<GameBase::Main::view::MainView>()> make;
};

// Everything the home page asks of the later features, answered by the test's
// functions and count table (an empty function: the interface's own answer).
// provideAll() puts it behind every one of the page's interfaces; withdrawAll()
// takes them all away.
struct MainpageWorld : Module::mainpage::controller::MainpageHeroAsks,
                       Module::mainpage::controller::MainpageBattleAsks,
                       Module::mainpage::controller::MainpageItemAsks,
                       Module::mainpage::controller::MainpageGemAsks,
                       Module::mainpage::controller::MainpageShopAsks,
                       Module::mainpage::controller::MainpageWelfareAsks,
                       Module::mainpage::controller::MainpageRewardsAsks,
                       Module::mainpage::controller::MainpageRankAsks,
                       Module::mainpage::controller::MainpageBossAsks,
                       Module::mainpage::controller::MainpageGuildBattleAsks,
                       Module::mainpage::controller::MainpageSkillAsks,
                       Module::mainpage::controller::MainpageSocialAsks,
                       Module::mainpage::controller::MainpageVillageAsks,
                       Module::mainpage::controller::MainpageTowerAsks {
    using Query = Module::mainpage::controller::MainpageQuery;
    using LineUpHero = Module::mainpage::controller::LineUpHero;

    // One answer for every party's counts: the table's value, 0 when absent.
    double count(Query q) override {
        // Uses find rather than the index operator, so that asking for an absent count does not
        // add an entry to the table. This single override serves each base interface that declares
        // the same method, which is why one table is enough.
        auto found = counts.find(q);
        return found == counts.end() ? 0 : found->second;
    }
    std::vector<LineUpHero> teamMember(int32_t team) override {
        // Without a function the line-up is empty, whatever team is asked for.
        return team_ ? team_(team) : std::vector<LineUpHero>{};
    }
    // The numeric questions share one pattern: call the function if it is set, otherwise answer 0.
    int32_t nowCost() override { return nowCost_ ? nowCost_() : 0; }
    int32_t costByLv(int32_t level) override { return costByLv_ ? costByLv_(level) : 0; }
    int32_t heroPoint() override { return heroPoint_ ? heroPoint_() : 0; }
    int32_t newHeroes() override { return newHeroes_ ? newHeroes_() : 0; }
    std::optional<int32_t> mateSlotLevel(int32_t slot) override {
        // An empty optional is a different answer from level 0, so a test that wants level 0 has
        // to set a function returning it.
        return mateSlotLevel_ ? mateSlotLevel_(slot) : std::nullopt;
    }
    void setSelectType(int32_t type) override {
        // A command with no result: without a function the call is dropped, so a test that cares
        // must record it itself.
        if (setSelectType_) setSelectType_(type);
    }
    std::vector<Module::mainpage::controller::MainpageHD> mainpageHDs() override {
        return mainpageHDs_ ? mainpageHDs_() : std::vector<Module::mainpage::controller::MainpageHD>{};
    }
    std::optional<Module::mainpage::controller::LevelRewardEntry> levelReward(int32_t level) override {
        // With no function set, no level has a reward entry.
        return levelReward_ ? levelReward_(level) : std::nullopt;
    }
    void requestShopList() override {
        if (requestShopList_) requestShopList_();
    }

    // Tests write here directly. Since count() looks the value up each time, a change made after
    // provideAll() shows in the next answer.
    std::map<Query, double> counts;
    // The trailing underscore keeps these members apart from the methods they answer for, since a
    // class cannot use one name for both.
    std::function<std::vector<LineUpHero>(int32_t)> team_;
    std::function<int32_t()> nowCost_, heroPoint_, newHeroes_;
    std::function<int32_t(int32_t)> costByLv_;
    std::function<std::optional<int32_t>(int32_t)> mateSlotLevel_;
    std::function<void(int32_t)> setSelectType_;
    std::function<std::vector<Module::mainpage::controller::MainpageHD>()> mainpageHDs_;
    std::function<std::optional<Module::mainpage::controller::LevelRewardEntry>(int32_t)> levelReward_;
    std::function<void()> requestShopList_;

    // Calls f once for each interface type, passing the type as a template argument and no value.
    // An interface added to the base list must be added here too; otherwise neither provideAll()
    // nor withdrawAll() reaches it.
    template <class F>
    static void eachAsks(F&& f) {
        using namespace Module::mainpage::controller;
        // The word template is required because the type of f depends on F; without it the
        // compiler would read the following < as a comparison.
        f.template operator()<MainpageHeroAsks>();
        f.template operator()<MainpageBattleAsks>();
        f.template operator()<MainpageItemAsks>();
        f.template operator()<MainpageGemAsks>();
        f.template operator()<MainpageShopAsks>();
        f.template operator()<MainpageWelfareAsks>();
        f.template operator()<MainpageRewardsAsks>();
        f.template operator()<MainpageRankAsks>();
        f.template operator()<MainpageBossAsks>();
        f.template operator()<MainpageGuildBattleAsks>();
        f.template operator()<MainpageSkillAsks>();
        f.template operator()<MainpageSocialAsks>();
        f.template operator()<MainpageVillageAsks>();
        f.template operator()<MainpageTowerAsks>();
    }
    static void provideAll(const std::shared_ptr<MainpageWorld>& world) {
        // Every interface gets the same object, so all of them answer from one set of counts and
        // functions.
        eachAsks([&world]<class Asks>() { common::Seams::Seam<Asks>::provide(world); });
    }
    static void withdrawAll() {
        // Needs no world, because each registration is found by its interface type alone.
        eachAsks([]<class Asks>() { common::Seams::Seam<Asks>::withdraw(); });
    }
};

}  // namespace testsupport
