#pragma once
// Designer-tuned rules read once from three XML tables: numbered system values
// ("sys.xml"), feature unlock rules ("sys_open.xml") and the figure index of each
// hero configuration ("main_role_index.xml"). Answers whether a feature is
// unlocked for the player (level and dungeon), shows the standard warning tip
// when it is not, and resolves figure indexes through the vocation lines.
//
// The neighbours it asks (dungeon records, tips, the module loading mask, the
// hero roster's vocation lines) come later in the library order; each installs
// its hook below. Without a hook the answer is the one for "nothing there".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"

namespace runtime {
class Dictionary;
}

namespace GameBase::GameMain::vo {
class OpenCfg;
class RoleIndexCfg;
}

namespace GameBase::GameMain::Model {

class EntryMgr {
public:
    static constexpr int32_t LOADMASK_KEY = 77;
    static constexpr int32_t INVITE_KEY = 166;
    static constexpr int32_t LOCKED_TIP_TEXT = 1155;

    // True once the tables have been read.
    static inline bool _IsCfgInited = false;

    // One vocation line of the hero roster: its row key and hero ids in stage order.
    struct VocationGroup {
        int32_t key = 0;
        std::vector<int32_t> gvocations;
    };
    // Whether the dungeon scene manager holds a record of the dungeon and it is open.
    static inline std::function<bool(int32_t dungeon)> isDungeonOpen;
    // The tips manager's show(name, data, modal, x, y); -1 centres on the stage.
    static inline std::function<void(const std::string& name, const runtime::Value& data, bool modal, double x,
                                     double y)>
        showTip;
    // The window framework's module loading mask switch.
    static inline std::function<void(bool)> setLoadMask;
    // The roster's vocation lines, in ascending key order.
    static inline std::function<std::vector<VocationGroup>()> vocationGroups;

    // The instance; the first call reads the tables and announces
    // "evt_sys_cfg_inited" on the bus. A table that is missing or malformed
    // throws to the caller, and the next call reads again.
    static std::shared_ptr<EntryMgr> getInstance();
    // Forgets the instance and its tables (tests; a full restart).
    static void resetInstance();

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
    EntryMgr() = default;
    void parseXml();
    void parseSysXml();
    std::shared_ptr<vo::RoleIndexCfg> roleOf(int32_t id) const;

    std::map<int32_t, std::shared_ptr<vo::OpenCfg>> _dic;
    std::optional<std::map<int32_t, std::string>> _sysDic;
    std::shared_ptr<runtime::Dictionary> _roleDic;
    bool mLoadMask = false;
};

}  // namespace GameBase::GameMain::Model
