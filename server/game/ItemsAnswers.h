// The bag's and gear's answers: the bag and pack contents, wearing, taking off, selling, marking, composing,
// treasures and gems.
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Gems.h"
#include "server/game/Bag.h"
namespace Socket::itemCmd {
class CCMD1200;
class CCMD1203;
class CCMD1204;
class CCMD1205;
class CCMD1214;
class CCMD1215;
class CCMD1216;
class CCMD1230;
class CCMD1241;
class CCMD1242;
class CCMD1298;
class SCMDItemBase;
}  // namespace Socket::itemCmd
namespace Socket::yinglingCmd {
class CCMD1524;
class CCMD1525;
}  // namespace Socket::yinglingCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    static constexpr int32_t BAG = 1200;

private:
    // A gear change of a hero moves its stats by what the items it wears add, as the
    // client moved them; the changed record (1501) is sent so both stay alike.
    struct Worn {
        int64_t att = 0, def = 0, hp = 0;
    };
    // The data's contents answer of the asked item and kind; without one, as any request without an answer.
    void onBagContents(Session& session, const Socket::itemCmd::CCMD1298& request);
    // Pays `times` the contents of gift pack `pack` as its contents answer (1298) of `kind`
    // lists them, showing the purse and the bag; false when the pack lists none.
    bool payPackContents(Session& session, int32_t pack, int32_t kind, int32_t times);
    // The account's bag (Bag.h) and the whole-bag answer (1200) made from it.
    Bag& bagOf(const Session& session);
    void onBag(Session& session, const Socket::itemCmd::CCMD1200& request);
    // Items given to the account: the currency items into the purse, the rest into the
    // bag; the bag records made or changed, to send.
    std::vector<std::shared_ptr<Socket::itemCmd::SCMDItemBase>> grant(Session& session, int32_t item, int32_t count);
    // Grants them and shows the change: the purse (2500) for a currency, else the bag change (1200).
    void grantAndShow(Session& session, int32_t item, int32_t count);
    Worn wornBy(const Session& session, uint32_t heroId);
    void followGear(Session& session, uint32_t heroId, const Worn& before);
    // An equipment composition (1216): the recipe's materials leave the bag and its item joins it.
    void onEquipCompose(Session& session, const Socket::itemCmd::CCMD1216& request);
    void answerTreasure(Session& session, const Treasures::Change& change, const std::string& what);
    // A treasure strengthened (1241) or washed (1242) (Treasures.h): the purse, the bag change, then 1222.
    void onTreasureStrengthen(Session& session, const Socket::itemCmd::CCMD1241& request);
    void onTreasureWash(Session& session, const Socket::itemCmd::CCMD1242& request);
    // Emblems worn, taken off, sold and marked seen: the changed items (1200) or
    // the sold ones (1202). Items that are not the role's emblems get no answer here.
    void onItemPutOn(Session& session, const Socket::itemCmd::CCMD1203& request);
    void onItemTakeOff(Session& session, const Socket::itemCmd::CCMD1205& request);
    void onItemSell(Session& session, const Socket::itemCmd::CCMD1204& request);
    void onItemState(Session& session, const Socket::itemCmd::CCMD1214& request);
    // A points exchange: the new purse (2500), then the items made or changed (1200).
    void onPointChange(Session& session, const Socket::itemCmd::CCMD1230& request);
    void answerGems(Session& session, const Gems::Change& change, uint32_t heroId, const std::string& what);
    // The gems of the role's heroes and bag (Gems.h): inlay, removal, and composition (other items' 1215: the data).
    void onGemInlay(Session& session, const Socket::yinglingCmd::CCMD1524& request);
    void onGemRemove(Session& session, const Socket::yinglingCmd::CCMD1525& request);
    void onCompose1215(Session& session, const Socket::itemCmd::CCMD1215& request);
    std::map<std::string, std::unique_ptr<Bag>> mBags;
    void installAnswersItems();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
