// The equipment panel on a bag of 2,000 stacks: one bag update (handler1200)
// and the refresh chain the panel runs on the "item_change" it raises (the
// worn slots, the details, both lists sorted and handed to the grids).
// Reports CPU time and allocations per update.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/Config/ConfigManager.h"
#include "features/equip/Module/Equip/manager/EquipMgr.h"
#include "features/equip/Module/Equip/view/EquipView.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemController.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/itemCmd/SCMD1200.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/MVCBase/ISocket.h"
#include "support/AllocCounter.h"
#include "support/BundleFiles.h"
#include "support/QuietSocket.h"
#include "support/RecordingEngine.h"

using Module::Item::Main::ItemController;
using Module::Item::Main::ItemManager;
using runtime::Value;

namespace {

// The table has five times as many rows as the bag has stacks, so the bag uses only a part of the
// definitions.
constexpr int kRows = 10000;
constexpr int kStacks = 2000;
constexpr Socket::MercId kHero = 1;

// The panel's layout as far as its refresh reads it.
const char* const kPanel = R"(<view><component type="Sprite" name="panel" x="0" y="0">
  <component type="Label" name="_name" text="" width="200" height="24" x="20" y="20" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_itemName" text="" width="300" height="24" x="20" y="560" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_gold" text="" width="100" height="24" x="60" y="600" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_value" text="" width="100" height="24" x="60" y="640" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_des" text="" width="300" height="24" x="20" y="680" size="16" scaleX="1" scaleY="1" visible="true"/>
</component></view>)";
const char* const kCell = R"(<view><component type="Sprite" name="cell" x="0" y="0">
  <component type="Label" name="_lv" text="" width="46" height="20" x="40" y="62" size="12" scaleX="1" scaleY="1" visible="true"/>
</component></view>)";

using benchsupport::packedLayout;
using benchsupport::packedTable;
using benchsupport::writeFile;

// Writes the item table, a table with one hero and the two layouts when constructed, so the files
// are in place before the managers read them.
struct EquipBundle : benchsupport::BundleFolder {
    EquipBundle() {
        // Indexed by id % 10, this sets the mix of type_1: three rows in ten are kind 1, two are
        // kind 8, and kinds 2 to 6 get one each. Kind 7 does not occur.
        const int kinds[] = {1, 1, 1, 2, 3, 4, 5, 6, 8, 8};
        auto items = std::make_shared<runtime::Dictionary>();
        // All fields follow from the id, so each run sees the same data. Row 260, for example, has
        // quality 2, level 60, type_1 1, type_2 1, career 2, silver 100 and value1 80.
        for (int id = 1; id <= kRows; ++id)
            items->set(Value(id), Value::object({{"id", id},
                                                 {"name", "item " + std::to_string(id)},
                                                 {"item_icon", id},
                                                 {"quality", id % 6},
                                                 {"level", id % 200},
                                                 {"type_1", kinds[id % 10]},
                                                 {"type_2", 1 + id % 4},
                                                 {"career", id % 3},
                                                 {"silver", 10 * (id % 50)},
                                                 {"type1", "att"},
                                                 {"value1", id % 90}}));
        // The only hero row; its key 101 must match the mercCfgId given to the hero in the
        // benchmark.
        auto heroes = std::make_shared<runtime::Dictionary>();
        heroes->set(Value(101), Value::object({{"id", 101},
                                               {"name", "hero"},
                                               {"career", 1},
                                               {"star", 3},
                                               {"mainId", 101},
                                               {"resId", 11},
                                               {"initLv", 1}}));
        const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH, xml = Config::ConfigManager::CONFIG_DATA_PATH;
        writeFile(root / (bin + ItemManager::ITEM_FILE), packedTable(items));
        writeFile(root / (bin + "yl_cs.cfg"), packedTable(heroes));
        for (const char* name : {"sys.xml", "sys_open.xml", "main_role_index.xml"})
            writeFile(root / (xml + name), "<root/>");
        writeFile(root / (Config::ConfigManager::UI_FILE_PATH + "item/item_equip.ui"), packedLayout(kPanel));
        writeFile(root / (Config::ConfigManager::UI_FILE_PATH + "item/item_equip_item.ui"), packedLayout(kCell));
    }
};

// Sets up one hero, a full bag and an open panel with a card selected, then times handler1200
// alone. The panel does its work inside that call by way of the notification.
void BM_PanelRefreshAfterABagUpdate(benchmark::State& state) {
    // Written on the first call only; the library may call the function again with more
    // iterations.
    static EquipBundle bundle;
    benchsupport::readFromBundle(bundle.root);
    benchsupport::QuietSocket::install();
    auto engine = benchsupport::startRecordingEngine();

    auto store = ItemManager::getInstance();
    auto heroes = Module::YingLingNew::Start::model::YLStartManager::getInstance();
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = kHero;
    merc->mercCfgId = 101;
    // Item levels run from 0 to 199, so at level 150 the hero has items both below and above his
    // own level.
    merc->mercLv = 150;
    heroes->baseMercDic()[kHero] = merc;
    heroes->exMercDic()[kHero] = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    // Files the hero under purpose 1 before the panel is created, so that there is someone whose
    // worn slots can be shown.
    Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(1, {kHero});
    for (int i = 1; i <= kStacks; ++i) {
        auto item = std::make_shared<Module::Item::Record::ItemBase>();
        // The ids used further down come from this formula: 100007 is i = 1 and 100014 is i = 2.
        // Changing it means changing those as well.
        item->world_id = 100000 + i * 7;
        // 37 shares no factor with 10,000, so the 2,000 stacks all have different definitions. i =
        // 1 gives 38, i = 2 gives 75, and i = 271 wraps round to 28.
        item->cfg_id = 1 + (i * 37) % kRows;
        // The first four stacks are worn by the hero and the remaining 1,996 lie in the bag.
        item->role_id = i <= 4 ? static_cast<int32_t>(kHero) : 0;
        item->stack_num = 1;
        store->baseDic()[item->world_id] = item;
        store->get_cfg(item->cfg_id);  // definitions are cached before timing
    }
    auto view = std::make_shared<Module::Equip::view::EquipView>();
    auto& loop = runtime::EventLoop::instance();
    // Runs posted work until the layout is built, waiting only while background work is pending.
    // After 500 rounds it gives up and the check below reports it.
    for (int i = 0; i < 500 && !view->skin(); ++i) {
        loop.runPending();
        if (loop.backgroundPending() > 0) loop.waitForPost(20);
    }
    if (!view->skin()) {
        state.SkipWithError("the panel's layout was not built");
        return;
    }
    // Has to come before the timed loop: without the listener the handler would update the bag but
    // no panel would refresh.
    view->OnGetFromPool();  // listens to "item_change"
    // Selects the first stack, one of the worn ones, so that each refresh also has details to fill
    // in.
    view->clickCard(store->get_item_by_id(100007));

    auto controller = ItemController::getInstance();
    // A new message already holds one list entry, which is filled in here rather than added. The
    // same message is sent in each iteration.
    auto update = std::make_shared<Socket::itemCmd::SCMD1200>();
    // This is the stack of i = 2, so the update concerns an entry already in the bag and does not
    // make the bag grow.
    update->item_list.front()->a_world_id = 100014;
    // Definition 260 is also the one of stack i = 7, as 1 + 7 * 37 = 260, so the fill has cached
    // it and no first lookup falls into the timing.
    update->item_list.front()->b_cfg_id = Socket::Int16(260);
    uint64_t allocations = 0;
    for (auto _ : state) {
        // Taken inside the loop, so that building the bag and the panel does not count towards the
        // allocations.
        const uint64_t before = benchsupport::allocationCount();
        controller->handler1200(update);
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // The panel is disposed of before the controller and managers are reset. Those resets matter
    // because this function does not clear the singletons on entry, and a later call would
    // otherwise start with this bag.
    view->dispose();
    view.reset();
    ItemController::resetInstance();
    ItemManager::resetInstance();
    Module::Equip::manager::EquipMgr::resetInstance();
    Module::YingLingNew::SelectHelper::model::YLSelectManager::resetInstance();
    Module::YingLingNew::Start::model::YLStartManager::resetInstance();
    engine->dispose();
}
BENCHMARK(BM_PanelRefreshAfterABagUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
