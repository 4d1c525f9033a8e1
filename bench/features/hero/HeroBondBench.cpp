// The bond queries a pick in the line-up screens runs against the store:
// 500 owned heroes, 200 bond rows (50 bonds at four stars), ten heroes in the
// line-ups. Reports CPU time and allocations per call.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"
#include "support/AllocCounter.h"

using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

namespace {

constexpr int kFamilies = 100;
constexpr int kHeroes = 500;
constexpr int kBonds = 50;
constexpr int kStarsPerBond = 4;

void writeFile(const std::filesystem::path& root, const std::string& relative, const std::string& content) {
    auto path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A bundle with the hero tables, made once for the process.
struct HeroBundle {
    std::filesystem::path root;

    HeroBundle() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
        root = tmpl;
        std::mt19937 random(7);
        // Two definitions per family: star 3 (id f*10+1) and star 5 (id f*10+2).
        auto definitions = std::make_shared<runtime::Dictionary>();
        for (int f = 1; f <= kFamilies; ++f)
            for (int grade = 1; grade <= 2; ++grade) {
                const int id = f * 10 + grade;
                definitions->set(Value(id), Value::object({{"id", id},
                                                           {"mainId", f},
                                                           {"star", grade == 1 ? 3 : 5},
                                                           {"cost", 5},
                                                           {"name", "hero " + std::to_string(id)}}));
            }
        runtime::ByteArray bytes;
        runtime::writeObject(bytes, Value(definitions));
        writeFile(root, Config::ConfigManager::CONFIG_BIN_PATH + YLStartManager::INIT_FILE, bytes.toString());

        std::string combos = "<root>";
        int row = 0;
        for (int bond = 0; bond < kBonds; ++bond) {
            const int size = 2 + static_cast<int>(random() % 4);
            std::string members;
            for (int m = 0; m < size; ++m)
                members += " id" + std::to_string(m + 1) + "=\"" + std::to_string(1 + random() % kFamilies) + "\"";
            for (int star = 3; star < 3 + kStarsPerBond; ++star)
                combos += "<item id=\"" + std::to_string(++row) + "\" name=\"bond " + std::to_string(bond) + "\"" +
                          members + " star=\"" + std::to_string(star) + "\"/>";
        }
        writeFile(root, Config::ConfigManager::CONFIG_DATA_PATH + YLStartManager::COMBO_FILE, combos + "</root>");
        writeFile(root, Config::ConfigManager::CONFIG_DATA_PATH + "sys.xml",
                  "<sys><item id=\"30\" value=\"[1,2]\"/><item id=\"36\" value=\"[]\"/></sys>");
        for (const char* empty : {"sys_open.xml", "main_role_index.xml"})
            writeFile(root, Config::ConfigManager::CONFIG_DATA_PATH + empty, "<root/>");
    }
    ~HeroBundle() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

YLStartManager& filledStore() {
    static HeroBundle bundle;
    static bool filled = false;
    if (!filled) {
        runtime::setTraceHandler([](const std::string&) {});
        runtime::File::setApplicationRoot(bundle.root.string());
        runtime::File::setUserRoot((bundle.root / "user").string());
        Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
        Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
        auto& store = *YLStartManager::getInstance();
        std::mt19937 random(11);
        for (int i = 1; i <= kHeroes; ++i) {
            auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
            merc->mercId = static_cast<Socket::MercId>(i * 37);
            merc->mercCfgId = static_cast<int32_t>((1 + random() % kFamilies) * 10 + 1 + random() % 2);
            merc->mercLv = 1 + static_cast<int32_t>(random() % 60);
            if (i <= 10) {
                merc->isChuZhan = i <= 5 ? 1 : 2;
                merc->pos = i;
            }
            store.baseMercDic()[merc->mercId] = merc;
        }
        store.getComboCfg();  // the tables are read before timing
        filled = true;
    }
    return *YLStartManager::getInstance();
}

template <class Query>
void run(benchmark::State& state, Query&& query) {
    auto& store = filledStore();
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocationCount();
        benchmark::DoNotOptimize(query(store));
        allocations += benchsupport::allocationCount() - before;
    }
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_CurrentCombo(benchmark::State& state) {
    run(state, [](YLStartManager& store) { return store.getCurrentCombo().size(); });
}
BENCHMARK(BM_CurrentCombo);

void BM_ComboInfo(benchmark::State& state) {
    run(state, [](YLStartManager& store) { return store.get_combo_info().size(); });
}
BENCHMARK(BM_ComboInfo);

void BM_CheckChuZhan(benchmark::State& state) {
    run(state, [](YLStartManager& store) { return store.checkChuZhan(501); });
}
BENCHMARK(BM_CheckChuZhan);

void BM_ComboArrOfAHero(benchmark::State& state) {
    run(state, [](YLStartManager& store) { return store.getComboArr(501).size(); });
}
BENCHMARK(BM_ComboArrOfAHero);

// What the bonds window recomputes on one "merc_info_change".
void BM_BondsWindowRefresh(benchmark::State& state) {
    run(state, [](YLStartManager& store) {
        return store.getCurrentCombo().size() + store.get_combo_info().size() + store.checkChuZhan(501);
    });
}
BENCHMARK(BM_BondsWindowRefresh);

}  // namespace
