// The gem model work the inlay page repeats on every bag change: the bag's gem
// list (get_jewel) of a 1,000-item bag holding 300 gems and line-up 1's gem
// summary; and the one-key inlay's choice of six gems for a hero with six
// empty holes from that bag. Reports CPU time per refresh and per choice.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/Config/ConfigManager.h"
#include "features/gem/Module/gem/manager/GemMgr.h"
#include "features/gem/Module/gem/view/GemOneKey.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/item/Module/Item/Main/ItemManager.h"
#include "features/item/Module/Item/Record/ItemBase.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "support/AppFolder.h"

using Module::gem::manager::GemMgr;
using Module::gem::view::GemOneKey;
using Module::Item::Main::ItemManager;
using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

// Of these entries the first 300 are gems, which get_jewel has to pick out from 700 other goods.
constexpr int kItems = 1000;
constexpr int kGems = 300;
constexpr int kHeroes = 5;
// Gem definitions 4001..4015: three kinds at levels 1 to 5; items 1..5 are other goods.
constexpr int kGemKinds = 15;

// Serializes the rows as one AMF3 object and returns the raw bytes, the form in which both binary
// tables are written below.
std::string table(const std::shared_ptr<runtime::Dictionary>& rows) {
    runtime::ByteArray bytes;
    runtime::writeObject(bytes, Value(rows));
    return bytes.toString();
}

// Both benchmarks call this first, in whichever order they are run, and the flag makes the files
// be written once.
void useBundle() {
    static bool ready = false;
    if (ready) return;
    // Static, so that the folder stays until the program ends and the second benchmark can still
    // read from it.
    static benchsupport::AppFolder folder("velmora-bench-gem");
    auto items = std::make_shared<runtime::Dictionary>();
    // i % 3 picks the kind and i / 3 the level, so each kind has each level once. For i = 7 that
    // is id 4008 with type_2 2, level 3 and value1 12.
    for (int i = 0; i < kGemKinds; ++i) {
        const int id = 4001 + i;
        items->set(Value(id), Value::object({{"id", id},
                                             {"name", "gem"},
                                             {"type_1", 4},
                                             {"type_2", 1 + i % 3},
                                             {"level", 1 + i / 3},
                                             {"type1", "att"},
                                             {"value1", 5 + i}}));
    }
    // type_1 is 2 here and 4 for gems, which keeps these rows out of the gem list.
    for (int id = 1; id <= 5; ++id)
        items->set(Value(id), Value::object({{"id", id}, {"name", "goods"}, {"type_1", 2}, {"type_2", 1}}));
    auto kinds = std::make_shared<runtime::Dictionary>();
    kinds->set(Value(101), Value::object({{"id", 101}, {"name", "hero"}, {"career", 1}, {"star", 3}}));
    const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH, xml = Config::ConfigManager::CONFIG_DATA_PATH;
    folder.write(bin + ItemManager::ITEM_FILE, table(items));
    folder.write(bin + YLStartManager::INIT_FILE, table(kinds));
    // The highest lv is 40, below the level 50 that fill gives the heroes, so all six holes are
    // within their reach.
    folder.write(xml + GemMgr::HOLE_FILE, R"(<root><item id="1" lv="1"/><item id="2" lv="5"/><item id="3" lv="10"/>
        <item id="4" lv="20"/><item id="5" lv="30"/><item id="6" lv="40"/></root>)");
    folder.write(xml + GemMgr::WEAR_FILE, R"(<root><item id="1" type1="2" type2="1" type3="3"/></root>)");
    folder.write(xml + GemMgr::ACTIVATE_FILE, R"(<root><item id="1" level="2" num="6" type="att" value="10"/>
        <item id="2" level="3" num="8" type="hp" value="50"/><item id="3" level="5" num="10" type="def" value="9"/></root>)");
    for (const char* name : {"sys.xml", "sys_open.xml", "main_role_index.xml"}) folder.write(xml + name, "<root/>");
    // Drops trace output, so that writing it does not add to the measured times.
    runtime::setTraceHandler([](const std::string&) {});
    ready = true;
}

// A bag of 1,000 entries, 300 of them gem stacks, and five line-up heroes
// (level 50) of which the first has no gems and the others carry four each.
void fill() {
    // The bag is shared by both benchmarks, so it is emptied before being filled again.
    auto bag = ItemManager::getInstance();
    bag->baseDic().clear();
    for (int i = 1; i <= kItems; ++i) {
        auto item = std::make_shared<Module::Item::Record::ItemBase>();
        item->world_id = i;
        // The 300 gem stacks spread evenly, 20 for each of the 15 definitions: i = 1 gives 4002
        // and i = 15 wraps to 4001. From i = 301 the goods ids 1 to 5 repeat.
        item->cfg_id = i <= kGems ? 4001 + i % kGemKinds : 1 + i % 5;
        item->stack_num = 1 + i % 4;
        bag->baseDic()[i] = item;
    }
    auto heroes = YLStartManager::getInstance();
    for (int id = 1; id <= kHeroes; ++id) {
        auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        merc->mercId = static_cast<Socket::MercId>(id);
        merc->mercCfgId = 101;
        merc->mercLv = 50;
        merc->isChuZhan = 1;
        heroes->baseMercDic()[merc->mercId] = merc;
        auto info = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        info->a_mercId = static_cast<uint32_t>(id);
        // Cleared because a new message may come with entries of its own, and hero 1 must end up
        // with none.
        info->q_stone.clear();
        // The test on id sits in the loop condition, so for hero 1 the body never runs. Hero 2
        // gets gems 4003 to 4006 and hero 5 gets 4006 to 4009.
        for (int k = 0; id > 1 && k < 4; ++k) {
            auto stone = std::make_shared<Socket::yinglingCmd::SCMD1501Stone>();
            stone->a_stoneId = Socket::Int16(4001 + (id + k) % kGemKinds);
            info->q_stone.push_back(std::move(stone));
        }
        heroes->exMercDic()[merc->mercId] = std::move(info);
    }
}

// The bag is filled once before the loop, so each iteration repeats the two queries on the same
// data.
void BM_BagChangeRefresh(benchmark::State& state) {
    useBundle();
    fill();
    auto model = GemMgr::getInstance();
    auto bag = ItemManager::getInstance();
    size_t cells = 0;
    for (auto _ : state) {
        auto gems = bag->get_jewel();
        auto info = model->getYLGemsInfo();
        cells = gems.size();
        // Keeps the optimizer from dropping the summary, which nothing else uses.
        benchmark::DoNotOptimize(info);
    }
    state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_BagChangeRefresh)->Unit(benchmark::kMicrosecond);

// Measures the choice alone, without a page or any inlay. The chosen counter should read 6; a
// lower number means that less was chosen than the time suggests.
void BM_OneKeyChoiceOfSix(benchmark::State& state) {
    useBundle();
    fill();
    GemOneKey onekey;
    size_t chosen = 0;
    for (auto _ : state) {
        // Hero 1 is the one fill leaves without gems, so all six holes have to be filled from the
        // bag.
        auto gems = onekey.choose(1);
        chosen = gems.size();
        benchmark::DoNotOptimize(gems);
    }
    state.counters["chosen"] = static_cast<double>(chosen);
}
BENCHMARK(BM_OneKeyChoiceOfSix)->Unit(benchmark::kMicrosecond);

}  // namespace
