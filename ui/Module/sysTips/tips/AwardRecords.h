#pragma once
// What the award tips need to know about items and heroes. The item and hero
// features come after this library, so the game installs the lookups at
// start-up; until then (and for an id without a row) there is no record and a
// tip shows the award without name and icon.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Module::sysTips::tips {

struct AwardItemRecord {
    int32_t id = 0;
    std::string name;
    std::string iconPath;
    std::string describe;
    int32_t quality = 0;
    int32_t roleCfg = 0;  // the hero the item stands for, 0 for none
};

struct AwardHeroRecord {
    std::string name;
    int32_t resId = 0;
    int32_t star = 0;
    int32_t rank = 0;
};

struct AwardRecords {
    static inline std::function<std::optional<AwardItemRecord>(int32_t)> item;
    static inline std::function<std::optional<AwardHeroRecord>(int32_t)> hero;
    static inline std::function<int32_t(int32_t)> ownedCount;
    // The attribute bonus text of a collection ("" for none).
    static inline std::function<std::string(const std::string&, int32_t)> attributeText;

    static std::optional<AwardItemRecord> findItem(int32_t id) { return item ? item(id) : std::nullopt; }
    static std::optional<AwardHeroRecord> findHero(int32_t id) { return hero ? hero(id) : std::nullopt; }
    static int32_t owned(int32_t id) { return ownedCount ? ownedCount(id) : 0; }
    static std::string attribute(const std::string& name, int32_t value) {
        return attributeText ? attributeText(name, value) : std::string();
    }
    static void reset() {
        item = nullptr;
        hero = nullptr;
        ownedCount = nullptr;
        attributeText = nullptr;
    }
};

}  // namespace Module::sysTips::tips
