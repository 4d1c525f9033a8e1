#pragma once
// The hero codex model: the chapter table ("tujian_new.xml"), the heroes the
// player has collected (exact configs in `_hasArr`, their main heroes in
// `_hasArrMain`, the same order) and the window's open chapter and shown hero.
// The village and the older codex read the collected lists directly.
//
// Three meanings of "collected" live side by side: chapter counts match the
// exact config (`_hasArr`), hero names are coloured by main hero
// (`_hasArrMain`), the older codex counts its own 3001 states.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Module::tujian2::vo {
class TujianVo;
}

namespace Module::tujian2::manager {

class Tujian2Mgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(Tujian2Mgr, Shared, getInstance, Account)
public:
    using Row = std::shared_ptr<vo::TujianVo>;
    using Rows = std::vector<Row>;
    static constexpr const char* CFG_FILE = "tujian_new.xml";
    // The window's attribute kinds: all, "att", "def", "hp", the rest.
    static constexpr int32_t KIND_ALL = 1, KIND_ATT = 2, KIND_DEF = 3, KIND_HP = 4, KIND_OTHER = 5;

    Tujian2Mgr();
    ~Tujian2Mgr() override;
    std::string className() const override { return "Tujian2Mgr"; }

    // Reads the chapter table; a table that cannot be read leaves no chapters (logged).
    void pashxml();
    static bool checkType(const vo::TujianVo& row, int32_t kind);
    // Per chapter in ascending id, its shown rows of the kind in file order (empty ones kept).
    std::vector<Rows> getCfgDic(int32_t kind);
    // Each chapter's first row of the kind, with `own` and `tot` written into it.
    Rows getAllChap(int32_t kind);
    Row getChap(int32_t chapId, int32_t kind);
    Rows getChapInfo(int32_t chapId, int32_t kind);
    Row getFirst(int32_t kind);

    int32_t _cfgId = 0;
    int32_t _chapId = 0;
    std::vector<int32_t> _hasArr;
    std::vector<int32_t> _hasArrMain;

private:
    std::vector<int32_t> collectedSorted() const;
    // Sets the chapter's counts on its first row and returns that row.
    static Row counted(const Rows& rows, const std::vector<int32_t>& collected);

    bool _read = false;
    std::map<int32_t, Rows> _cfgDic;
};

}  // namespace Module::tujian2::manager
