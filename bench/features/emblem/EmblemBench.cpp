// The line-up's emblem summary (EmblemMgr::getYLEmblemInfo), which the
// strengthening page recounts after every bag change: five line-up heroes
// wearing three emblems each, at the level 300 of the tables' last row and at
// a server level of 1,000,000, against twelve set-bonus tiers up to level 300.
// Reports CPU time per summary; the second must cost no more than the first.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Config/ConfigManager.h"
#include "features/emblem/Module/emblem/Manager/EmblemMgr.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "support/AppFolder.h"

using Module::emblem::Manager::EmblemMgr;
using Module::Item::Main::ItemManager;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

constexpr int kHeroes = 5;
// Tier 12 asks for level 12 * 25 = 300 and 3 + 12 = 15 emblems, which is just what five heroes
// with three emblems each wear. Change kHeroes or kTiers and this match is lost.
constexpr int kTiers = 12;

// Serialises the rows as an AMF3 object and returns the raw bytes as a string, ready to be written
// as a binary table.
std::string table(const std::shared_ptr<runtime::Dictionary>& rows) {
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, Value(rows));
    return bytes.toString();
}

// Runs once per process. The folder is static as well, so the files are still there when the
// benchmark runs with its second argument.
void useBundle() {
    static bool ready = false;
    if (ready) return;
    static benchsupport::AppFolder folder("velmora-bench-emblem");
    auto items = std::make_shared<runtime::Dictionary>();
    // Gives the items 5101 to 5103, one for each kind. wearAt() builds its cfg_id by the same sum,
    // so the two must change together.
    for (int kind = 1; kind <= 3; ++kind)
        items->set(
            Value(5100 + kind),
            Value::object({{"id", 5100 + kind}, {"name", "emblem"}, {"type_1", 5}, {"type_2", kind}, {"quality", 3}}));
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH, xml = Config::ConfigManager::CONFIG_DATA_PATH;
    folder.write(bin + ItemManager::ITEM_FILE, table(items));
    // Tier 1 becomes level 25, 4 emblems and value 10; tier 12 becomes level 300, 15 emblems and
    // value 120.
    std::string tiers = "<root>";
    for (int tier = 1; tier <= kTiers; ++tier)
        tiers += "<item activeLv=\"" + std::to_string(tier) + "\" emblemLv=\"" + std::to_string(tier * 25) +
                 "\" emblemNum=\"" + std::to_string(3 + tier) + "\" desc=\"tier\" activeAttr=\"att\" activeValue=\"" +
                 std::to_string(tier * 10) + "\"/>";
    folder.write(xml + EmblemMgr::ACTIVE_FILE, tiers + "</root>");
    for (const char* name : {"sys.xml", "sys_open.xml", "main_role_index.xml"}) folder.write(xml + name, "<root/>");
    runtime::setTraceHandler([](const std::string&) {});
    ready = true;
}

// Can be called again for another level: the bag is emptied first, and the heroes 1 to 5 overwrite
// their earlier entries.
void wearAt(int32_t level) {
    auto heroes = YLStartManager::getInstance();
    auto bag = ItemManager::getInstance();
    bag->baseDic().clear();
    for (int id = 1; id <= kHeroes; ++id) {
        auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        merc->mercId = static_cast<Socket::MercId>(id);
        merc->isChuZhan = 1;
        heroes->baseMercDic()[merc->mercId] = merc;
        for (int kind = 1; kind <= 3; ++kind) {
            auto item = std::make_shared<Module::Item::Record::ItemBase>();
            // Unique as long as kind stays below 10: hero 1 has 11 to 13, hero 5 has 51 to 53.
            item->world_id = id * 10 + kind;
            item->cfg_id = 5100 + kind;
            item->role_id = id;
            item->stack_num = 1;
            // The three emblems of a hero differ in level: for 300 they are 299, 298 and 297.
            item->strong = level - kind;
            bag->baseDic()[item->world_id] = item;
        }
    }
}

void BM_LineUpSummary(benchmark::State& state) {
    useBundle();
    wearAt(static_cast<int32_t>(state.range(0)));
    auto model = EmblemMgr::getInstance();
    int32_t tier = 0;
    for (auto _ : state) {
        auto info = model->getYLEmblemInfo();
        tier = info.atv;
        benchmark::DoNotOptimize(info);
    }
    // The tier of the last summary, reported so that a run which found no set bonus can be told
    // from one that did the full work.
    state.counters["tier"] = tier;
}
BENCHMARK(BM_LineUpSummary)->Arg(300)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
