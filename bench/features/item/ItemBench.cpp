// The item store's hot paths: the first definition look-up, which reads the
// whole item table (10,000 rows), and a bag of 2,000 stacks refreshed after
// one change (a bag update and what the equipment panel runs on the
// "item_change" it raises). Reports CPU time and allocations per call.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/MVCBase/ISocket.h"
#include "services/common/Events/GameDispatcher.h"
#include "support/BundleFiles.h"
#include "support/CountAllocations.h"
#include "support/QuietSocket.h"

using benchsupport::countAllocations;
using Module::Item::Main::ItemController;
using Module::Item::Main::ItemManager;
using runtime::Value;

namespace {

constexpr int kRows = 10000;
constexpr int kStacks = 2000;

// A bundle with an item table of kRows rows of every category, made once.
struct ItemBundle : benchsupport::BundleFolder {
    ItemBundle() {
        // Indexed by id % 10, so the table is weighted: three rows in ten are of type 1 and two of
        // type 8.
        const int kinds[] = {1, 1, 1, 2, 3, 4, 5, 6, 8, 8};
        auto rows = std::make_shared<runtime::Dictionary>();
        // Values are derived from the id, so the table is the same in every run. Row 5000, for
        // example, has quality 5000 % 6 = 2 and type_1 kinds[0] = 1. The description holds a
        // literal backslash and n, not a line break.
        for (int id = 1; id <= kRows; ++id)
            rows->set(Value(id), Value::object({{"id", id},
                                                {"name", "item " + std::to_string(id)},
                                                {"describe", "a line\\nanother line"},
                                                {"item_icon", id},
                                                {"quality", id % 6},
                                                {"level", id % 200},
                                                {"type_1", kinds[id % 10]},
                                                {"type_2", 1 + id % 4},
                                                {"silver", 10 * (id % 50)},
                                                {"type1", "att"},
                                                {"value1", id % 90},
                                                {"type2", "hp"},
                                                {"value2", id % 300}}));
        runtime::ByteArray bytes;
        runtime::writeObject(bytes, Value(rows));
        // The path is put together from the same constants the game code exposes, so the file
        // follows if the folder or file name changes.
        auto path = root / (Config::ConfigManager::CONFIG_BIN_PATH + ItemManager::ITEM_FILE);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes.toString();
    }
};

// Both benchmarks call this, as either can be run alone through a filter. The flag is set last, so
// a setup step that throws is tried again on the next call.
void useBundle() {
    static ItemBundle bundle;
    static bool ready = false;
    if (ready) return;
    benchsupport::readFromBundle(bundle.root);
    benchsupport::QuietSocket::install();
    ready = true;
}

// Every pass starts with a new item store and a new file loader, so that no pass profits from what
// an earlier one read. The resets and the creation of the store run with the timer paused, which
// leaves the look-up itself to be timed.
void BM_FirstDefinitionLookup(benchmark::State& state) {
    useBundle();
    countAllocations(state, [](benchmark::State& s) {
        s.PauseTiming();
        ItemManager::resetInstance();
        GameBase::LoadMgr::FileLoader::resetInstance();
        auto store = ItemManager::getInstance();
        s.ResumeTiming();
        // Id 5000 lies inside the table's range of 1 to 10000, so the look-up has a row to find.
        benchmark::DoNotOptimize(store->get_cfg(kRows / 2));
    });
    ItemManager::resetInstance();
}
BENCHMARK(BM_FirstDefinitionLookup)->Unit(benchmark::kMillisecond);

void BM_BagRefreshAfterOneChange(benchmark::State& state) {
    useBundle();
    // The library may call this function several times to settle the iteration count, so each call
    // starts from an empty store.
    ItemManager::resetInstance();
    auto store = ItemManager::getInstance();
    for (int i = 1; i <= kStacks; ++i) {
        auto item = std::make_shared<Module::Item::Record::ItemBase>();
        // World ids run from 100007 to 114000 in steps of 7.
        item->world_id = 100000 + i * 7;
        // 37 shares no factor with 10000, so the 2,000 stacks get 2,000 different definitions, all
        // within 1 to 10000: stack 1 gets 38, stack 271 gets 1 + 10027 % 10000 = 28.
        item->cfg_id = 1 + (i * 37) % kRows;
        // Every ninth stack carries a non-zero role id, and every fifth has state 1.
        item->role_id = i % 9 == 0 ? i : 0;
        item->state = i % 5 == 0 ? 1 : 0;
        item->stack_num = 1 + i % 3;
        store->baseDic()[item->world_id] = item;
        store->get_cfg(item->cfg_id);  // definitions are cached before timing
    }
    auto controller = ItemController::getInstance();
    size_t shown = 0;
    // The equipment panel's refresh on a change: its equipment and treasure lists.
    auto panel = common::Events::GameDispatcher::addNotify(
        Module::Item::ItemEvent::ITEM_CHANGE,
        runtime::Listener([&] { shown = store->get_equipments().size() + store->get_treasure(false).size(); }));
    auto update = std::make_shared<Socket::itemCmd::SCMD1200>();
    // 100007 is the world id of stack 1, so the message concerns a stack already in the bag. Its
    // definition changes from 38 to 260, which stack 7 uses (1 + 7 * 37), so that row was looked
    // up before timing.
    update->item_list.front()->a_world_id = 100007;
    update->item_list.front()->b_cfg_id = Socket::Int16(260);
    // The same message object is handed over each time, which keeps building it out of the
    // measurement.
    countAllocations(state, [&](benchmark::State&) { controller->handler1200(update); });
    // Only the listener writes this value; using it here keeps the list sizes from being optimized
    // away.
    benchmark::DoNotOptimize(shown);
    // The listener refers to the locals shown and store, so it has to be cancelled before the
    // function returns.
    panel.cancel();
    ItemController::resetInstance();
    ItemManager::resetInstance();
}
BENCHMARK(BM_BagRefreshAfterOneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
