/*
 * Builds a temporary folder of config tables and window layouts, points the runtime's file roots
 * at it and fills the hero store with generated heroes. The folder belongs to a function-local
 * static, so it is written on the first call and removed when the process ends. The store is
 * filled whenever it is found empty, so a benchmark may reset it and call again. Tables and heroes
 * come from separate generators with fixed seeds, which gives every run the same world. Hero
 * config ids follow the same formula as the definition ids, and the two must be changed together.
 */
#include "bench/features/hero/support/BondWorld.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "core/Config/ConfigManager.h"
#include "features/hero/Module/YingLingNew/Start/model/YLStartManager.h"
#include "features/hero/Module/YingLingNew/Start/model/vo/MercBaseInfo.h"
#include "features/hero/Module/YingLingNew/YLChuzhanManager.h"
#include "features/hero/Module/YingLingNew/YLMate/controller/YLMateCtrl.h"
#include "net/Socket/yinglingCmd/SCMD1501Info.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Trace.h"
#include "platform/runtime/utils/Amf3.h"
#include "platform/runtime/utils/ByteArray.h"

namespace herobench {

namespace {

using Module::YingLingNew::Start::model::YLStartManager;
using runtime::Value;

// Creates the missing parent folders first, since an ofstream does not. The stream is a temporary,
// so the file is flushed and closed by the end of the statement.
void put(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Used for the layout files only; the XML tables are written as plain text.
std::string compressed(const std::string& xml) {
    runtime::ByteArray bytes;
    bytes.writeUTFBytes(xml);
    bytes.compress();
    return bytes.toString();
}

// The bonds window's layout as far as its refresh reads it: the texts and ten slots.
std::string windowLayout() {
    std::string xml = R"(<view><component type="Sprite" name="mate" x="0" y="0">
  <component type="Label" name="_N_label_title" text="" width="300" height="24" x="20" y="640" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_N_label_des" text="" width="600" height="48" x="20" y="680" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_N_label_cost_num" text="" width="200" height="24" x="20" y="80" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_N_label_point" text="" width="100" height="24" x="330" y="50" size="16" scaleX="1" scaleY="1" visible="true"/>)";
    // Slots fill two rows of five: slot 7 gets x = 20 + 6 % 5 * 80 = 100 and y = 380.
    for (int i = 1; i <= 10; ++i)
        xml += R"(<component type="Sprite" name="_item_)" + std::to_string(i) + R"(" x=")" +
               std::to_string(20 + (i - 1) % 5 * 80) + R"(" y=")" + std::to_string(i <= 5 ? 120 : 380) + R"("/>)";
    return xml + "</component></view>";
}
const char* const kSlot = R"(<view><component type="Sprite" name="slot" x="0" y="0">
  <component type="BitmapEx" name="_N_bitmap_choose" texture="" x="0" y="0" width="100" height="100" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_N_label_openLv" text="" width="80" height="24" x="10" y="40" size="16" scaleX="1" scaleY="1" visible="true"/>
  <component type="Label" name="_N_label_lv" text="" width="46" height="24" x="50" y="76" size="16" scaleX="1" scaleY="1" visible="true"/>
</component></view>)";
const char* const kButton = R"(<view><component type="Sprite" name="bond" x="0" y="0"/></view>)";

struct Bundle {
    std::filesystem::path root;

    Bundle() {
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // string and holds the real folder name afterwards.
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
        root = tmpl;
        // The draws below depend on their order: an extra call to this generator changes every
        // bond that follows it.
        std::mt19937 random(7);
        auto definitions = std::make_shared<runtime::Dictionary>();
        for (int f = 1; f <= kFamilies; ++f)
            for (int grade = 1; grade <= 2; ++grade) {
                // Family 7 gets ids 71 (star 3) and 72 (star 5). One digit is left for the grade,
                // so ids stay unique while a family has fewer than ten grades.
                const int id = f * 10 + grade;
                definitions->set(Value(id), Value::object({{"id", id},
                                                           {"mainId", f},
                                                           {"star", grade == 1 ? 3 : 5},
                                                           {"cost", 5},
                                                           {"resId", 1},
                                                           {"name", "hero " + std::to_string(id)}}));
            }
        runtime::ByteArray bytes;
        runtime::writeObject(bytes, Value(definitions));
        // The hero definitions go to the binary config folder as one serialized dictionary, the
        // XML tables to the data folder.
        const std::string bin = Config::ConfigManager::CONFIG_BIN_PATH, data = Config::ConfigManager::CONFIG_DATA_PATH;
        put(root / (bin + YLStartManager::INIT_FILE), bytes.toString());
        std::string combos = "<root>";
        int row = 0;
        for (int bond = 0; bond < kBonds; ++bond) {
            // A bond names two to four families. Each is drawn on its own, so the same family can
            // appear twice in one bond.
            const int size = 2 + static_cast<int>(random() % 3);
            const int span = bond < 10 ? kLineUp : kFamilies;
            std::string members;
            for (int m = 0; m < size; ++m)
                members += " id" + std::to_string(m + 1) + "=\"" + std::to_string(1 + random() % span) + "\"";
            // The rows of one bond share their members and differ in star, 3 to 6, while the row
            // id runs on across bonds: bond 1 has rows 5 to 8.
            for (int star = 3; star < 3 + kStarsPerBond; ++star)
                combos += "<item id=\"" + std::to_string(++row) + "\" name=\"bond " + std::to_string(bond) + "\"" +
                          members + " star=\"" + std::to_string(star) + "\" effect=\"bonus\"/>";
        }
        put(root / (data + YLStartManager::COMBO_FILE), combos + "</root>");
        put(root / (data + Module::YingLingNew::YLMate::controller::YLMateCtrl::TABLE),
            R"(<root><item id="1" lv="1"/><item id="2" lv="5"/><item id="3" lv="20"/></root>)");
        put(root / (data + Module::YingLingNew::YLChuzhanManager::TABLE), R"(<root><item id="10" cost="30"/></root>)");
        // Families 1 and 2 are protagonists: the bond walks of a hero leave out their rows.
        put(root / (data + "sys.xml"), R"(<sys><item id="30" value="[1,2]"/><item id="36" value="[]"/></sys>)");
        for (const char* empty : {"sys_open.xml", "main_role_index.xml"}) put(root / (data + empty), "<root/>");
        const std::string ui = Config::ConfigManager::UI_FILE_PATH + "yingling/";
        put(root / (ui + "yingling_mate.ui"), compressed(windowLayout()));
        put(root / (ui + "yingling_mate_item.ui"), compressed(kSlot));
        put(root / (ui + "yingling_mate_btn.ui"), compressed(kButton));
        // Nothing is written here, so the folder has to be made explicitly before it can serve as
        // the user root.
        std::filesystem::create_directories(root / "user");
    }
    ~Bundle() {
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

}  // namespace

YLStartManager& bondWorld() {
    static Bundle bundle;
    runtime::setTraceHandler([](const std::string&) {});
    // The roots are set on every call, so they are right again even if another benchmark in the
    // process moved them. The two ConfigManager folders are taken after that, with the new roots
    // in place.
    runtime::File::setApplicationRoot(bundle.root.string());
    runtime::File::setUserRoot((bundle.root / "user").string());
    Config::ConfigManager::RUN_TIME_HOME_DIR = Config::ConfigManager::localStoreFolder();
    Config::ConfigManager::EXTERNAL_SD_CARD = Config::ConfigManager::dataFolder();
    auto& store = *YLStartManager::getInstance();
    // A filled store is returned as it stands, including changes a caller made to its heroes; only
    // a reset brings back the initial ones.
    if (!store.baseMercDic().empty()) return store;
    // Seeded anew for each fill, so a refill after a reset gives the same heroes.
    std::mt19937 random(11);
    for (int i = 1; i <= kHeroes; ++i) {
        auto merc = std::make_shared<Module::YingLingNew::Start::model::vo::MercBaseInfo>();
        merc->mercId = static_cast<Socket::MercId>(i * 37);
        // The first ten heroes take families 1 to 10 in order, which the first ten bonds draw
        // from; the others may share a family.
        const int family = i <= kLineUp ? i : 1 + static_cast<int>(random() % kFamilies);
        // Family 7 yields 71 or 72, both of which exist in the definitions table.
        merc->mercCfgId = family * 10 + 1 + static_cast<int32_t>(random() % 2);
        merc->mercLv = 1 + static_cast<int32_t>(random() % 60);
        if (i <= kLineUp) {
            // Heroes 1 to 5 get 1 and 6 to 10 get 2, while pos runs on from 1 to 10 across both
            // line-ups.
            merc->isChuZhan = i <= kLineUp / 2 ? 1 : 2;
            merc->pos = i;
        }
        store.baseMercDic()[merc->mercId] = merc;
        // Each hero also gets a stats record under the same id; apart from that id its fields keep
        // their defaults.
        auto stats = std::make_shared<Socket::yinglingCmd::SCMD1501Info>();
        stats->a_mercId = merc->mercId;
        store.exMercDic()[merc->mercId] = stats;
    }
    // The result is dropped: the call is made so that reading the combo table happens here and not
    // inside a measured loop.
    store.getComboCfg();
    return store;
}

}  // namespace herobench
