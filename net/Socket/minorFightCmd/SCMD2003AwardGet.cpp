/*
 * Flattens an award into a keyed runtime value; the id is unwrapped through a_cfgId, which must be
 * set first.
 */
#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"

namespace Socket::minorFightCmd {

runtime::Value SCMD2003AwardGet::getObject() const {
    return runtime::Value::object({{"id", runtime::Value(a_cfgId->value)}, {"num", runtime::Value(b_num)}});
}

}  // namespace Socket::minorFightCmd
