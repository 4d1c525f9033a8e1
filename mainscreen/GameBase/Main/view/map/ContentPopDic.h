#pragma once
// The tab table of the content area: for every content type the tabs it
// shows, its default page and its title image, keyed by the type's
// content-open event name. Five types (arena, welfare, the two ranking
// activities, the summoning activity) build their tabs at every lookup from
// the state of their features; a tab a feature registers on one of them stays
// among the built ones until it is removed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mainscreen/GameBase/Main/view/map/TabInfo.h"

namespace GameBase::Main::view::map {

class ContentPopDic {
public:
    // One row: the event name, its type number and the entry.
    struct Row {
        std::string name;
        int32_t type = 0;
        ContentEntry entry;
    };

    // Every row in table order (built on first use, titles read from the text table then).
    static std::vector<Row>& KEY_MAP_DIC();
    // Builds the table again from the text table, forgetting shared records (tests).
    static void resetTable();

    // The type's row (its run-time tabs rebuilt) with the tab of `key` marked
    // selected unless `key` is -1; null without a row.
    static ContentEntry* getTypeArr(int32_t type, int32_t key);
    // The shared record of a page key, its name set to `name`.
    static std::shared_ptr<TabInfo> getKeyObject(int32_t key, const std::string& name);
    static void setTypeArrDynamic(ContentEntry* row, int32_t type);
    static void setTypeArr_Arena(ContentEntry* row);
    static void setTypeArr_WelfareMain(ContentEntry* row);
    static void setTypeArr_diamondRankActivity(ContentEntry* row);
    static void setTypeArr_chongBangActivity(ContentEntry* row);
    static void setTypeArr_YLCallActivity(ContentEntry* row);
    static bool isContentKey(int32_t key, int32_t type);
    // The first type in table order whose tabs hold `key`; 0 when none.
    static int32_t getTypeByKey(int32_t key);
    // Inserts a plain record at `index` (-1 or past the end: appends) unless the type holds the key.
    static void registerTabToType(int32_t key, const std::string& name, int32_t type, int32_t index);
    static void unRegisterTabKey(int32_t key, int32_t type);

private:
    static Row* rowOf(int32_t type);
};

}  // namespace GameBase::Main::view::map
