#pragma once
// The cave state: floor, heroes, events held and counters.
#include "net/Socket/Message.h"
#include "net/Socket/caveCmd/SCMD5200Buff.h"
#include "net/Socket/minorFightCmd/SCMD20000Init.h"

namespace Socket::caveCmd {

class SCMD5200 : public Message {
public:
    VELMORA_COMMAND(5200)
    VELMORA_MESSAGE(SCMD5200,
        (Int16, a_lv),
        (Array<minorFightCmd::SCMD20000Init>, b_role, proto),
        (Array<SCMD5200Buff>, c_buffs, proto),
        (Int16, d_anger),
        (Int16, e_mon_num),
        (Int8, f_max_lv),
        (Int16, g_max_mon_num),
        (Int8, h_refresh_times),
        (Int8, i_lives))

    // The deepest floor in its one byte, read unsigned: floors past 127 do not
    // turn negative (0 when unset).
    int32_t maxLevel() const { return f_max_lv.isNull() ? 0 : f_max_lv->value & 0xFF; }
};

}  // namespace Socket::caveCmd
