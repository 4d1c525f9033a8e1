#pragma once
// Designer-tuned rules read once from three XML tables: numbered system values
// ("sys.xml"), feature unlock rules ("sys_open.xml") and the figure index of each
// hero configuration ("main_role_index.xml"). Answers whether a feature is
// unlocked for the player (level and dungeon), shows the standard warning tip
// when it is not, and resolves figure indexes through the vocation lines.
//
// What it asks of later libraries (dungeon records, tips, the module loading
// mask, the hero roster's vocation lines) goes through EntryMgrDungeonAsks,
// EntryMgrUiAsks and EntryMgrHeroAsks; unprovided, each answers "nothing there".
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameBase/GameMain/Model/EntryMgrHeroAsks.h"
#include "platform/runtime/lang/Value.h"
#include "services/common/Singleton/Singleton.h"

namespace runtime {
class Dictionary;
}

namespace GameBase::GameMain::vo {
class OpenCfg;
class RoleIndexCfg;
}

namespace GameBase::GameMain::Model {

class EntryMgr {
    VELMORA_SINGLETON(EntryMgr, Shared, getInstance, Process)
public:
    static constexpr int32_t LOADMASK_KEY = 77;
    static constexpr int32_t INVITE_KEY = 166;
    static constexpr int32_t LOCKED_TIP_TEXT = 1155;

    // True once the tables have been read.
    static inline bool _IsCfgInited = false;

    using VocationGroup = EntryMgrHeroAsks::VocationGroup;

    // getInstance(): the first call reads the tables and announces
    // "evt_sys_cfg_inited" on the bus. A table that is missing or malformed
    // throws to the caller, and the next call reads again.
    void afterCreate();
    // resetInstance() forgets the instance and its tables (tests; a full restart).
    void endSingleton();

    // The value text of the system value, or null without such a row; readers
    // convert it (toInt(), toNumber(), toString()).
    runtime::Value getSysValue(int32_t id) const;
    // A system value written as a list of ids ("[5,10,15]", brackets optional):
    // each piece converted as a number (empty or not a number: 0); no ids
    // without such a row.
    std::vector<int32_t> getSysIdList(int32_t id) const;
    // The unlock rule of the feature, or null.
    std::shared_ptr<vo::OpenCfg> getOpenVo(int32_t id) const;
    // Unlocked: no rule, or the role level reaches the rule's and its dungeon (if
    // any) is open. Computed afresh from the current level and dungeon state.
    bool checkOpen(int32_t id) const;
    // checkOpen; when locked, also the modal "WarnTip" with the locked
    // description followed by text 1155.
    bool checkOpenAndShowTip(int32_t id) const;
    // The feature id of a help-page key; 0 for a key not in the table.
    static int32_t getSysIdByKey(int32_t key);
    // The figure index of a hero configuration; without a row of its own, that of
    // the hero at the same stage of vocation line 1; 0 when neither has one.
    int32_t get_role_index(int32_t id) const;
    // Without system value 166: true; otherwise whether it is 1.
    bool isOpenInvite() const;
    // The module loading mask decided from system value 77.
    bool loadMaskOpen() const { return mLoadMask; }

    const std::map<int32_t, std::shared_ptr<vo::OpenCfg>>& openRules() const { return _dic; }

private:
    EntryMgr();
    void parseXml();
    void parseSysXml();
    std::shared_ptr<vo::RoleIndexCfg> roleOf(int32_t id) const;

    std::map<int32_t, std::shared_ptr<vo::OpenCfg>> _dic;
    std::optional<std::map<int32_t, std::string>> _sysDic;
    std::shared_ptr<runtime::Dictionary> _roleDic;
    bool mLoadMask = false;
};

}  // namespace GameBase::GameMain::Model
