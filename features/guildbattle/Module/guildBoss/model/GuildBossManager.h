#pragma once
// The guild boss model: the chosen time slot (activities 83 to 85) and the
// has-fought flag, whether the boss is open, started or in its CD, the boss
// state, the merit ranking, the CD's end, the switches of the automatic modes
// and the boss and reward tables (read at first use).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::guildBossCmd {
class SCMD1156;
class SCMD1160;
class SCMD1160Rank;
}  // namespace Socket::guildBossCmd
namespace Module::Welfare::module {
class WelfareNoticeVo;
}
namespace Module::guildBoss::vo {
class GuildBossConfigVo;
class GuildBossRankVo;
}  // namespace Module::guildBoss::vo

namespace Module::guildBoss::model {

class GuildBossManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(GuildBossManager, Shared, getInstance, Account)
public:
    static constexpr const char* CONFIG_FILE = "guild_boss_config.xml";
    static constexpr const char* AWARD_FILE = "guild_boss_award.xml";
    static constexpr int32_t guildBossAIDI = 83;
    static constexpr int32_t guildBossAIDII = 84;
    static constexpr int32_t guildBossAIDIII = 85;
    // Stands for the current server time.
    static constexpr double NOW = -1;

    using Ranks = std::vector<std::shared_ptr<Socket::guildBossCmd::SCMD1160Rank>>;

    GuildBossManager();
    ~GuildBossManager() override;
    std::string className() const override { return "GuildBossManager"; }

    const std::vector<std::shared_ptr<vo::GuildBossRankVo>>& awards();
    void initAwardInit();
    void initBossConfigDic();
    // Every boss row, in ascending id.
    std::vector<std::shared_ptr<vo::GuildBossConfigVo>> getBossCofigArr();
    std::shared_ptr<vo::GuildBossConfigVo> getGuildBossConfigByLv(int32_t lv);
    std::shared_ptr<vo::GuildBossConfigVo> getGuildBossConfigById(int32_t bossId);
    // The activity table's record of a slot (83 to 85), listed today or not.
    static std::shared_ptr<Welfare::module::WelfareNoticeVo> getXMLHDVo(int32_t id);
    void updateBossRankInfo(std::shared_ptr<Socket::guildBossCmd::SCMD1160> ranks);
    Ranks getBossRanks() const;
    // 1-based place of the record (by identity) in the stored ranking; 0 when absent.
    int32_t getRank(const Socket::guildBossCmd::SCMD1160Rank* rank) const;
    void updateCurrentBossInfo(std::shared_ptr<Socket::guildBossCmd::SCMD1156> info) {
        _currentBossInfo = std::move(info);
    }
    const std::shared_ptr<Socket::guildBossCmd::SCMD1156>& getCurrentBossInfo() const { return _currentBossInfo; }
    void setCdTime(int32_t value) { _cdTime = value; }
    int32_t bossId() const;
    // Current and total health of the stored boss state (0 without one).
    int32_t curBlood() const;
    int32_t totalBlood() const;
    // In a guild and the chosen slot open.
    bool isHasBossFight() const;

    // The live activity of the chosen slot; null once the guild has fought.
    static std::shared_ptr<Welfare::module::WelfareNoticeVo> getHDVo();
    // Times are server milliseconds; NOW the current server time.
    static bool isOpen(double t = NOW);
    static bool isStart(double t = NOW);
    static int32_t endTime();
    static int32_t prepareTime();
    static int32_t cdTime();
    static bool inCD();

    bool isAutoCd = false;
    bool isAutoFight = false;
    bool isInAriBossView = false;
    bool isNowComfromAriBoss = false;
    bool isInScene = false;

    // The chosen slot as the server last told it, and its has-fought flag.
    static inline int32_t activityType = guildBossAIDI;
    static inline int32_t isHasFight = 0;

private:
    int32_t _cdTime = 0;
    std::shared_ptr<Socket::guildBossCmd::SCMD1160> _bossRankInfo;
    std::shared_ptr<Socket::guildBossCmd::SCMD1156> _currentBossInfo;
    std::vector<std::shared_ptr<vo::GuildBossRankVo>> _awards;
    bool mAwardsRead = false;
    std::map<int32_t, std::shared_ptr<vo::GuildBossConfigVo>> _guildBossConfigDic;
    bool mConfigRead = false;
};

}  // namespace Module::guildBoss::model
