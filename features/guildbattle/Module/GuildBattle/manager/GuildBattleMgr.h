#pragma once
// The guild battle model: the guild and member rankings, the progress log,
// the player's lives and the participants, the scene the server named, the
// flags of the current run, and the test whether the fight period is open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/guildbattle/Module/GuildBattle/vo/GuildBattleGRankInfo.h"
#include "features/guildbattle/Module/GuildBattle/vo/GuildBattleMRankInfo.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::guildCmd {
class SCMD1147;
}

namespace Module::GuildBattle::manager {

class GuildBattleMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(GuildBattleMgr, Shared, getInstance, Account)
public:
    using GRanks = std::vector<std::shared_ptr<vo::GuildBattleGRankInfo>>;
    using MRanks = std::vector<std::shared_ptr<vo::GuildBattleMRankInfo>>;
    using Progress = std::vector<std::shared_ptr<Socket::guildCmd::SCMD1147>>;

    GuildBattleMgr();

    std::string className() const override { return "GuildBattleMgr"; }
    // The first-data reset: rankings, log, lives and participants; the run's
    // flags and the scene stay.
    void dispose() override;

    // The fight period (activity FIGHT_ID) has not ended; its start is not looked at.
    bool IsFightOPen() const;

    const GRanks& RankArr() const { return _rankArr; }
    void setRankArr(GRanks ranks);
    const MRanks& MyRankArr() const { return _myRankArr; }
    void setMyRankArr(MRanks ranks);
    const Progress& ProgressArr() const { return _progressArr; }
    void setProgressArr(Progress progress);
    // One more line at the end of the log, without copying the rest.
    void appendProgress(std::shared_ptr<Socket::guildCmd::SCMD1147> entry);
    int32_t SceneID() const { return _scene_id; }
    // Raises the start on every call, the same scene again included.
    void setSceneID(int32_t id);

    int32_t JOIN_ID = 30;
    int32_t FIGHT_ID = 31;
    int32_t _my_rank = 0;
    int32_t _my_guild_rank = 0;
    int32_t _my_guild_id = 0;
    GRanks _rankArr;
    MRanks _myRankArr;
    Progress _progressArr;
    int32_t _life = 0;  // below 0: shown without a count
    int32_t _num = 0;
    bool _hasViewResult = true;
    bool _hasViewRule = false;
    int32_t _scene_id = 0;
    bool _is_in_battle = false;
};

}  // namespace Module::GuildBattle::manager
