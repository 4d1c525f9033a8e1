// The wearing page on a bag of 1,000 stacks of which 300 are unworn emblems:
// one "item_change" and the refresh it runs (the worn slots; the unworn
// emblems queried, sorted and handed to the grid, whose visible cells are
// re-filled). Reports CPU time and allocations per change.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "display/animation/Juggler.h"
#include "display/core/Engine.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/emblem/Module/emblem/wear/EmblemItem.h"
#include "features/emblem/Module/emblem/wear/EmblemList.h"
#include "features/emblem/Module/emblem/wear/EmblemMer.h"
#include "features/emblem/Module/emblem/wear/EmblemWearView.h"
#include "features/hero/Module/YingLingNew/SelectHelper/model/YLSelectManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/ItemEvent.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/system/EventLoop.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/Events/GameDispatcher.h"
#include "support/AllocCounter.h"
#include "support/BundleFiles.h"
#include "support/QuietSocket.h"
#include "support/RecordingEngine.h"
#include "ui/common/uiComponents/data/DataProvider.h"

using Module::emblem::wear::EmblemWearView;
using Module::Item::Main::ItemManager;
using runtime::Value;

namespace wearbench {

// The fill below makes the first 303 of these 1,000 stacks emblems, three worn and kEmblems
// unworn, and the remaining 697 other goods.
constexpr int kStacks = 1000;
constexpr int kEmblems = 300;
constexpr Socket::MercId kHero = 1;

// The page's layout as far as its refresh reads it.
const char* const kPage = R"(<view><component type="Sprite" name="page" x="0" y="0">
  <component type="Label" name="_N_label_name" text="" width="160" height="24" x="20" y="130" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_N_label_emblemname" text="" width="220" height="24" x="30" y="260" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_N_label_emblematk" text="" width="90" height="24" x="90" y="296" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_N_label_materialnum" text="" width="90" height="24" x="110" y="470" size="16" scaleX="1" scaleY="1" visible="true"/>
</component></view>)";
const char* const kCell = R"(<view><component type="Sprite" name="cell" x="0" y="0">
  <component type="BitmapEx" name="_N_bitmap_goodicon" texture="" x="7" y="7" width="82" height="82" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_N_label_lvnum" text="" width="60" height="22" x="40" y="68" size="14" scaleX="1" scaleY="1" visible="true"/>
</component></view>)";

using benchsupport::packedLayout;
using benchsupport::packedTable;
using benchsupport::writeFile;

// The constructor writes every file under the inherited root, so a bundle has to exist before that
// root is handed to readFromBundle. The item table and the layouts are packed, while the XML files
// are plain text.
struct WearBundle : benchsupport::BundleFolder {
    WearBundle() {
        // Emblem rows are told from other goods by type_1 5. The remainders spread the fields the
        // list can sort or filter on: id 5014 gets quality 5, level 2, type_2 2 and career 1.
        auto items = std::make_shared<runtime::Dictionary>();
        // Emblems 5001-5060 of every kind and quality, and other items 1-100.
        for (int id = 5001; id <= 5060; ++id)
            items->set(Value(id), Value::object({{"id", id},
                                                 {"name", "emblem " + std::to_string(id)},
                                                 {"item_icon", id},
                                                 {"quality", 1 + id % 5},
                                                 {"level", id % 7},
                                                 {"type_1", 5},
                                                 {"type_2", 1 + id % 3},
                                                 {"career", id % 3},
                                                 {"silver", 10}}));
        // Here type_1 is 1 + id % 4, which stays within 1 to 4, so none of these rows can count as
        // an emblem.
        for (int id = 1; id <= 100; ++id)
            items->set(Value(id),
                       Value::object({{"id", id}, {"name", "item"}, {"quality", id % 6}, {"type_1", 1 + id % 4}}));
        // One attribute line per emblem definition, with the value taken from id % 40: 5001 gives
        // 1, 5039 gives 39 and 5040 wraps to 0.
        std::string info = "<root>";
        for (int id = 5001; id <= 5060; ++id)
            info += "<item id=\"" + std::to_string(id) + "\" type=\"att\" value=\"" + std::to_string(id % 40) + "\"/>";
        const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH, xml = Config::ConfigManager::CONFIG_DATA_PATH;
        writeFile(root / (bin + ItemManager::ITEM_FILE), packedTable(items));
        writeFile(root / (xml + Module::emblem::Manager::EmblemMgr::INFO_FILE), info + "</root>");
        for (const char* name : {"sys.xml", "sys_open.xml", "main_role_index.xml"})
            writeFile(root / (xml + name), "<root/>");
        writeFile(root / (Config::ConfigManager::UI_FILE_PATH + EmblemWearView::LAYOUT), packedLayout(kPage));
        // Both cell classes get the same layout text, each under its own LAYOUT path.
        for (const char* cell : {Module::emblem::wear::EmblemItem::LAYOUT, Module::emblem::wear::EmblemMer::LAYOUT})
            writeFile(root / (Config::ConfigManager::UI_FILE_PATH + cell), packedLayout(kCell));
    }
};

// The library may call this function several times with growing iteration counts, so it builds its
// stores, page and engine afresh on each call and takes them down at the end. Only the loop over
// state is timed.
void BM_WearPageBagChange(benchmark::State& state) {
    // Being static, the bundle is written once and its files serve every later call of the
    // function.
    static WearBundle bundle;
    benchsupport::readFromBundle(bundle.root);
    benchsupport::QuietSocket::install();
    auto engine = benchsupport::startRecordingEngine();
    // Files and stores another benchmark read are read again from this bundle.
    GameBase::LoadMgr::FileLoader::getInstance()->clearAllFileStorage();
    // The managers are singletons that outlive a call. They are reset before the first getInstance
    // below, so that the bag and hero entries go into fresh instances.
    ItemManager::resetInstance();
    Module::emblem::Manager::EmblemMgr::resetInstance();
    Module::YingLingNew::SelectHelper::model::YLSelectManager::resetInstance();
    Module::YingLingNew::Start::model::YLStartManager::resetInstance();

    auto store = ItemManager::getInstance();
    auto heroes = Module::YingLingNew::Start::model::YLStartManager::getInstance();
    auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
    merc->mercId = kHero;
    // The hero needs an entry under the same id in both maps: the base record here and the
    // extended record on the next line, which keeps its default contents.
    heroes->baseMercDic()[kHero] = merc;
    heroes->exMercDic()[kHero] = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
    // The choice of heroes is stored per purpose, so it has to be filed under the wearing page's
    // own key, and before the page is created.
    Module::YingLingNew::SelectHelper::model::YLSelectManager::getInstance()->setSelectArr(
        EmblemWearView::MERC_SELECT_EMBLEM_WEAR, {kHero});
    for (int i = 1; i <= kStacks; ++i) {
        auto item = std::make_shared<Module::Item::Record::ItemBase>();
        // Steps of seven give each stack its own key, from 100007 for i = 1 to 107000 for i =
        // 1000, so no entry overwrites another.
        item->world_id = 100000 + i * 7;
        // 13 and 60 share no factor, so any 60 consecutive emblem stacks use all 60 definitions: i
        // = 1 gives 5014 and i = 5 gives 5006. From i = 304 on the ids run within 1 to 100,
        // starting at 5.
        item->cfg_id = i <= kEmblems + 3 ? 5001 + (i * 13) % 60 : 1 + i % 100;
        // The first three stacks carry the hero's id and fill worn slots; a role_id of 0 leaves
        // the others in the bag.
        item->role_id = i <= 3 ? static_cast<int32_t>(kHero) : 0;
        item->stack_num = 1;
        item->strong = i % 50;
        store->baseDic()[item->world_id] = item;
        store->get_cfg(item->cfg_id);  // definitions are cached before timing
    }
    // If the tables were not found, the loop would time the refresh of a nearly empty list and
    // report a figure that looks good. The run is stopped with an error instead.
    if (store->get_emblem().size() < static_cast<size_t>(kEmblems)) {
        state.SkipWithError("the bundle's emblems were not read");
        return;
    }
    auto view = std::make_shared<EmblemWearView>();
    auto& loop = runtime::EventLoop::instance();
    // The layout is loaded partly in the background. Each round runs what is ready and waits only
    // if background work is pending; the limit of 500 rounds keeps a missing layout from hanging
    // the benchmark.
    for (int i = 0; i < 500 && !view->skin(); ++i) {
        loop.runPending();
        if (loop.backgroundPending() > 0) loop.waitForPost(20);
    }
    if (!view->skin() || !view->list()) {
        state.SkipWithError("the page's layout was not built");
        return;
    }
    view->OnGetFromPool();  // listens to "item_change"
    // The grid's first page of cells is made before timing.
    for (int i = 0; i < 200 && view->list()->getCells().size() < Module::emblem::wear::EmblemList::PAGE; ++i) {
        // Cells are made as frames pass, so the clock is moved by hand in steps of 1/30 second, at
        // most 200 of them, until one page of cells exists.
        engine::core::Engine::juggler()->advanceTime(1.0 / 30);
        loop.runPending();
    }
    uint64_t allocations = 0;
    for (auto _ : state) {
        // Reading the counter on both sides of the call keeps the setup out of the sum. Only
        // allocations made before sendNotify returns are counted.
        const uint64_t before = benchsupport::allocationCount();
        ::common::Events::GameDispatcher::sendNotify(Module::Item::ItemEvent::ITEM_CHANGE);
        allocations += benchsupport::allocationCount() - before;
    }
    // kAvgIterations divides the sum by the iteration count, so the figure is per change.
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // Shows how many cells the grid held, since a change in that number alters the work behind the
    // time.
    state.counters["cells"] = static_cast<double>(view->list()->getCells().size());
    // The page goes first, while the managers and the engine it worked with still exist.
    view->dispose();
    view.reset();
    ItemManager::resetInstance();
    Module::emblem::Manager::EmblemMgr::resetInstance();
    Module::YingLingNew::SelectHelper::model::YLSelectManager::resetInstance();
    Module::YingLingNew::Start::model::YLStartManager::resetInstance();
    GameBase::LoadMgr::FileLoader::getInstance()->clearAllFileStorage();
    engine->dispose();
}
BENCHMARK(BM_WearPageBagChange)->Unit(benchmark::kMillisecond);

}  // namespace wearbench
