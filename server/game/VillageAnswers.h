// The village's answers: buildings, mines, tools, miners, works and their awards (Village.h).
// Read twice by GameServer.h (AnswerUnits.h): first the types, then inside the class.
#if defined(VELMORA_ANSWER_UNIT_TYPES)
#include "server/game/Village.h"
namespace Socket::villageCmd {
class CCMD5001;
class CCMD5002;
class CCMD5022;
class CCMD5026;
class CCMD5029;
class CCMD5031;
}  // namespace Socket::villageCmd
#elif defined(VELMORA_ANSWER_UNIT_MEMBERS)
public:
    // The village's asks without a request class: all buildings, all expeditions.
    static constexpr int32_t VILLAGE_BUILDINGS = 5020;
    // The village's limit of works at once and its rates, answered from the data.
    static constexpr int32_t VILLAGE_LIMIT = 5027, VILLAGE_RATES = 5028, VILLAGE_MINERS = 5004;
    // The village's bare-value requests: a building id (int) or a mine id (Int16).
    static constexpr int32_t VILLAGE_UPGRADE = 5023, VILLAGE_DEMOLISH = 5024, VILLAGE_FINISH_BUILDING = 5025;
    static constexpr int32_t VILLAGE_TAKE_AWARD = 5003, VILLAGE_FINISH_MINE = 5005;
    static constexpr int32_t VILLAGE_MINES = 5000, VILLAGE_TOOLS = 5030;

private:
    // Runs a change of the role's village (after the login check), sends its answer and logs its note.
    using VillageAct = std::function<std::vector<std::vector<uint8_t>>(Village&, Village::Wallet&, std::string& note)>;
    Village& villageOf(const Session& session);
    // The building squads of the role's VIP level now.
    Village::Squads squadsOf(const Session& session);
    // The definitions of the heroes the role holds (a crew names its heroes by them).
    std::set<int32_t> heroDefinitionsOf(const Session& session);
    void onVillageLimit(Session& session);
    // The role's village for the run (Village.h).
    void onVillageBuildings(Session& session);
    void onVillageMines(Session& session, int32_t mine);
    void onVillageTools(Session& session);
    void onVillageUseTool(Session& session, const Socket::villageCmd::CCMD5031& request);
    void onVillageStartBuild(Session& session, const Socket::villageCmd::CCMD5022& request);
    void onVillageMove(Session& session, const Socket::villageCmd::CCMD5026& request);
    void onVillageAddMiner(Session& session, const Socket::villageCmd::CCMD5001& request);
    void onVillageSubMiner(Session& session, const Socket::villageCmd::CCMD5002& request);
    void answerVillage(Session& session, const VillageAct& act);
    void onVillageUpgrade(Session& session, int32_t building);
    void onVillageDemolish(Session& session, int32_t building);
    void onVillageFinishBuilding(Session& session, int32_t building);
    void onVillageReadNew(Session& session, const Socket::villageCmd::CCMD5029& request);
    void onVillageTakeAward(Session& session, int32_t mine);
    void onVillageFinishMine(Session& session, int32_t mine);
    std::map<std::string, std::unique_ptr<Village>> mVillages;
    void installAnswersVillage();
#else
// Read alone: the class it is part of.
#include "server/game/GameServer.h"
#endif
