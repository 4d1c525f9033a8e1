// The VIP answers: the standing, the gift packs and a pack's purchase.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/VipPacks.h"
#include "server/game/VipState.h"
namespace Socket::vipCmd {
class SCMD500;
}  // namespace Socket::vipCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The VIP gift packs (no body) and a pack's purchase (an Int8 VIP level).
    static constexpr int32_t VIP_STATE = 500, VIP_PACKS = 501, VIP_BUY = 502;

private:
    // The VIP gift packs (VipPacks.h): the list and a purchase, answered with the purse,
    // the bag change, the VIP state and the packs.
    VipPacks& vipPacksOf(const Session& session);
    void onVipPacks(Session& session);
    // The account's VIP standing (VipState.h); null without the data's.
    std::shared_ptr<Socket::vipCmd::SCMD500> vipStateOf(const Session& session);
    void onVipState(Session& session);
    void onVipBuy(Session& session, int32_t level);
    std::map<std::string, std::unique_ptr<VipPacks>> mVipPacks;
    void installAnswersVip();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
