#pragma once
// The item store: the item tables (each read on the first lookup that needs
// it), the bag of owned stacks with its queries, and the attribute texts. It
// talks to no server and raises no events; the item controller fills the bag
// and announces every change.
//
// The bag is ordered by world id, so every list and every "first found"
// follows ascending world ids.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Config {
class ConfigDictionary;
}
namespace Socket::itemCmd {
class SCMDItemAttri;
}
namespace Module::Item::Record {
class ItemAttri;
class ItemAttriCfg;
class ItemBase;
class ItemCfg;
class ItemChangeVo;
}  // namespace Module::Item::Record

namespace Module::Item::Main {

class ItemManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(ItemManager, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    using Base = std::shared_ptr<Record::ItemBase>;
    using Cfg = std::shared_ptr<Record::ItemCfg>;
    using BaseList = std::vector<Base>;
    using BaseDic = std::map<int32_t, Base>;
    using AttDic = std::map<int32_t, std::shared_ptr<Record::ItemAttri>>;
    using Attri = std::shared_ptr<Socket::itemCmd::SCMDItemAttri>;
    using AttriList = std::vector<Attri>;
    using ChangeList = std::vector<std::shared_ptr<Record::ItemChangeVo>>;

    // Table files: the binary one below ConfigManager::CONFIG_BIN_PATH, the
    // XML ones below CONFIG_DATA_PATH.
    static constexpr const char* ITEM_FILE = "item_main.cfg";
    static constexpr const char* ATTRI_FILE = "item_attri.xml";
    static constexpr const char* POINT_CHANGE_FILE = "point_change.xml";

    // Categories (type_1) with rules of their own.
    static constexpr int32_t TYPE_EQUIP = 1;
    static constexpr int32_t TYPE_JEWEL = 4;
    static constexpr int32_t TYPE_EMBLEM = 5;
    static constexpr int32_t TYPE_FAIRY = 6;
    static constexpr int32_t TYPE_TREASURE = 8;
    // Fairies of this kind only feed other fairies.
    static constexpr int32_t FAIRY_EXP_KIND = 100;
    static constexpr int32_t PLACEHOLDERS = 16;

    // A coloured line of an information panel.
    struct ColorText {
        std::string text;
        uint32_t color = 0;
        bool operator==(const ColorText&) const = default;
    };
    // One level-lock row of a treasure: up to two attributes unlocked at `level`.
    struct TreasureLockRow {
        int32_t level = 0;
        std::string type1;
        int32_t value1 = 0;
        std::string type2;
        int32_t value2 = 0;
    };
    static constexpr uint32_t LOCKED_COLOR = 0xAAAAAA;

    // Definition ids of the treasures that only serve as experience food are
    // asked of the treasure feature (ItemManagerAsks).

    ItemManager();
    ~ItemManager() override;

    std::string className() const override { return "ItemManager"; }

    // ---- tables ----
    // Null when the table has no row (asked again next time) or cannot be read.
    Cfg get_cfg(int32_t id);
    // Equipment definitions with lo <= level <= hi, in table order.
    std::vector<Cfg> get_equip_cfg(int32_t lo, int32_t hi);
    int32_t get_attri_quality(int32_t code);
    // The rows of an exchange kind in ascending id (the same list each time),
    // a new empty list for a kind without rows.
    std::shared_ptr<ChangeList> get_change_item(int32_t kind);
    // The attribute code of a name; 0 for any other text.
    static int32_t des_to_type(const std::string& name);
    void init_item_cfg();
    void init_item_attri();
    void pash_point_change();

    // ---- the bag ----
    BaseDic& baseDic() { return _baseDic; }
    void setBaseDic(BaseDic dic) { _baseDic = std::move(dic); }
    AttDic& attDic() { return _attDic; }
    void setAttDic(AttDic dic) { _attDic = std::move(dic); }
    // Empties the bag and the attribute store (login, reconnection); tables stay.
    void dispose() override;

    Base get_item_by_id(int32_t worldId) const;
    std::shared_ptr<Record::ItemAttri> get_item_attri(int32_t id) const;
    int32_t get_num_by_cfg_id(int32_t cfgId) const;
    int32_t get_num_by_type(int32_t type1, int32_t type2);
    int32_t get_new_num();
    int32_t get_t_new_num();

    // Lists padded with placeholders to a least size and to whole rows.
    BaseList get_equipments();
    BaseList get_treasure(bool withExpCards);
    BaseList get_strongItems();
    BaseList get_emblem();
    BaseList get_jewel();
    BaseList get_jewel2();
    BaseList get_fairys();
    BaseList get_fairys2();
    BaseList get_fairys_no_exp();
    // Lists without padding.
    BaseList get_equipments_2();
    BaseList getCanSellItem();
    BaseList get_else_items();
    BaseList get_jewel_under_lv(int32_t lv);

    // What a hero wears, indexed by slot (null where nothing is worn).
    BaseList get_role_equipments(int32_t roleId);
    BaseList get_role_emblems(int32_t roleId);
    BaseList get_role_treasure_only(int32_t roleId);
    // The hero's fairies by rank.
    BaseList get_role_fairys(int32_t roleId);
    Base get_role_fairy_by_type(int32_t roleId, int32_t kind);
    Base get_role_equipment(int32_t roleId, int32_t slot, int32_t career);
    const std::vector<int32_t>& get_show_des_items() const { return desArr; }
    const Base& placeholder(int32_t number) const { return _itemBaseArr.at(number); }

    // ---- attribute texts ----
    std::string get_attri_name(const Socket::itemCmd::SCMDItemAttri& attri);
    std::string get_attri_format(const AttriList& list);
    std::string get_attri_format_2(const AttriList& list);
    std::string get_attri_format_3(const std::string& name, int32_t value);
    static std::string get_attri_top_format(int32_t code, int32_t value);
    std::vector<ColorText> get_color_attri_format(const AttriList& list);
    std::vector<ColorText> get_color_attri_format_with_top(const AttriList& list);
    std::vector<ColorText> get_treasure_color_attri_format(int32_t level, const std::vector<TreasureLockRow>& rows);
    std::vector<ColorText> get_treasure_color_attri_format_one(int32_t level, const std::vector<TreasureLockRow>& rows);

    // Text of the locked-attribute note.
    static constexpr int32_t TEXT_LOCK_LEVEL = 691;

private:
    // Bag records whose definition passes `keep`, in bag order.
    template <class Keep>
    BaseList collect(Keep&& keep);
    BaseList padded(BaseList list, size_t least, size_t columns) const;
    BaseList wornBySlot(int32_t roleId, int32_t type1);
    bool isExpCard(int32_t cfgId) const;
    // One lock-row attribute's entry; `reached` tells which list it goes to.
    ColorText lockEntry(int32_t level, int32_t rowLevel, const std::string& name, int32_t value, bool& reached);
    std::string attriText(int32_t code, int32_t value, bool line);

    bool _hasInit = false;
    std::shared_ptr<Config::ConfigDictionary> _NewCfgDic;
    std::unordered_map<int32_t, Cfg> _cfgDic;
    bool _hasInitAttri = false;
    std::map<int32_t, std::shared_ptr<Record::ItemAttriCfg>> _attriDic;
    bool _hasInitPointChange = false;
    std::map<int32_t, std::shared_ptr<ChangeList>> _changeDic;

    BaseDic _baseDic;
    AttDic _attDic;
    std::vector<Base> _itemBaseArr;
    std::vector<int32_t> desArr;
    // The experience cards for the walk in progress.
    mutable std::vector<int32_t> mExpCards;
};

}  // namespace Module::Item::Main
