#pragma once
// The summon kinds as the summoning pages and the free-summon tick walk them:
// ordered by kind as text ("10" before "2"), with the free uses of the last
// counts message written onto the shared kind records.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/lang/Nullable.h"

namespace Socket::yinglingCmd {
class SCMD1528;
}
namespace Module::YingLingNew::Start::model::vo {
class MercZhaoHuanCfgVo;
}

namespace Module::YingLingNew::ZhaoHuan::model {

struct SummonKinds {
    // A bit-width message field's value; 0 for one the frame did not carry.
    template <class T>
    static int32_t bits(const runtime::Nullable<T>& field) {
        return field.isNull() ? 0 : field->value;
    }

    using Kind = std::shared_ptr<Start::model::vo::MercZhaoHuanCfgVo>;

    // The kinds in the text order of their `type`.
    static std::vector<Kind> sorted(std::vector<Kind> kinds);
    // Each kind takes `restimes` from the first counts entry of its type;
    // kinds without an entry keep theirs.
    static void applyFreeUses(const std::vector<Kind>& kinds,
                              const std::shared_ptr<Socket::yinglingCmd::SCMD1528>& counts);
    // The first kind of that type, or null.
    static Kind find(const std::vector<Kind>& kinds, int32_t type);
};

}  // namespace Module::YingLingNew::ZhaoHuan::model
