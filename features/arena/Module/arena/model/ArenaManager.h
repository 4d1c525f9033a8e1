#pragma once
// The arena's model: the player's arena standing, the rivals offered, the
// person and server rankings, the fight records, the checks before a challenge
// or a cheer, the reward clock, and the two rank tables (read once, on first
// lookup). Changes are announced on the model itself (ArenaEvent).
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "features/arena/Module/arena/model/ArenaRankPointCfg.h"
#include "features/arena/Module/arena/model/ArenaRankRewardCfg.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::arena {
class SCMD5100;
class SCMD5101;
class SCMD5101Node;
class SCMD5102;
class SCMD5102Node;
class SCMD5103;
class SCMD5103Node;
class SCMD5104;
class SCMD5104Node;
class SCMD5105;
class SCMD5106;
class SCMD5107;
}  // namespace Socket::arena

namespace Module::arena::model {

class LocalZone;

class ArenaManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(ArenaManager, Shared, instance, Account)
public:
    template <class T>
    using List = std::shared_ptr<std::vector<std::shared_ptr<T>>>;
    using ChallengeList = List<Socket::arena::SCMD5101Node>;
    using PersonList = List<Socket::arena::SCMD5102Node>;
    using ServerList = List<Socket::arena::SCMD5103Node>;
    using RecordList = List<Socket::arena::SCMD5104Node>;

    // Kinds of message 5107.
    static constexpr int32_t UPDATE_TYPE_PERSON_RANK = 1;
    static constexpr int32_t UPDATE_TYPE_SERVER_RANK = 2;
    static constexpr int32_t UPDATE_TYPE_BEEN_SUPPORT_NUMS = 3;
    static constexpr int32_t UPDATE_TYPE_CHALLENGE_CD = 4;
    // Kinds of reward row.
    static constexpr int32_t RANK_REWARD_TYPE_PERSON = 1;
    static constexpr int32_t RANK_REWARD_TYPE_SERVER = 2;

    static constexpr const char* REWARD_FILE = "arena_rank_reward.xml";
    static constexpr const char* POINT_FILE = "arena_rank_point.xml";

    static constexpr int32_t SYS_PLACES_PER_SERVER = 169;
    static constexpr int32_t SYS_CLOSED_FROM = 170;
    static constexpr int32_t SYS_CLOSED_TO = 183;
    static constexpr int32_t SYS_CHEERS_PER_DAY = 175;

    static constexpr int32_t TEXT_CLOSED = 1841;
    static constexpr int32_t TEXT_NO_LINE_UP = 993;
    static constexpr int32_t TEXT_COOL_DOWN = 1773;
    static constexpr int32_t TEXT_NO_CHEERS = 1839;
    static constexpr int32_t TEXT_REWARD_AT = 1771;
    static constexpr int32_t TEXT_HOUR = 264;
    static constexpr int32_t TEXT_SECOND = 265;
    static constexpr int32_t TEXT_MINUTE = 266;
    static constexpr int32_t TEXT_CHEER_TITLE = 1810;
    static constexpr int32_t TEXT_CHEER_WON = 1811;

    // The content type and tab of the unseen-record mark.
    static constexpr int32_t CONTENT_TYPE = 3;
    static constexpr int32_t TAB_KEY = 1905;

    ArenaManager();
    ~ArenaManager() override;
    std::string className() const override { return "ArenaManager"; }

    const std::shared_ptr<Socket::arena::SCMD5100>& baseInfo() const { return m_baseInfo; }
    bool hasCompetency() const;
    bool isStartArena() const;
    int32_t rankLimit() const;
    const ChallengeList& challengeList() const { return m_challengeList; }
    const RecordList& reportList() const { return m_recordList; }
    const PersonList& personRankList() const { return m_personRankList; }
    const ServerList& serverRankList() const { return m_serverRankList; }
    int32_t newReportNum() const { return m_newReportNum; }
    // Never below 0: a shorter replacement of the records does not owe marks.
    void setNewReportNum(int32_t value);
    int32_t challengeCD() const { return m_cd; }

    // Forgets the account's arena data; the record counter, the cool-down,
    // the person dictionary and the tables stay.
    void dispose() override;

    void handler5100(const std::shared_ptr<Socket::arena::SCMD5100>& msg);
    void handler5101(const std::shared_ptr<Socket::arena::SCMD5101>& msg);
    void handler5102(const std::shared_ptr<Socket::arena::SCMD5102>& msg);
    void handler5103(const std::shared_ptr<Socket::arena::SCMD5103>& msg);
    void handler5104(const std::shared_ptr<Socket::arena::SCMD5104>& msg);
    void handler5105(const std::shared_ptr<Socket::arena::SCMD5105>& msg);
    void handler5106(const std::shared_ptr<Socket::arena::SCMD5106>& msg);
    void handler5107(const std::shared_ptr<Socket::arena::SCMD5107>& msg);

    // The checks before a challenge and a cheer; a refusal shows its warning.
    bool canChallenge(bool useDiamond);
    bool canSupport();
    // Outside the daily closed period (system values 170 to 183, both ends
    // included). Without both values every moment is allowed.
    bool isTimeAllow() const;
    // The reward's time of day and the time left to it; rebuilt once a second.
    const std::string& rewardTimeLabel();
    // Milliseconds of the time of day "h,m,s" (brackets allowed) on the local
    // calendar day of the server time.
    double getTimeByStr(const std::string& text) const;

    // Empty text: the stored ranking itself; else the rows whose name holds the
    // text or whose server id is the text read as a whole number (else 0).
    PersonList getPersonListBySearch(const std::string& text) const;
    // The first row in file order of that type holding the rank, or null.
    const ArenaRankRewardCfg* getRewardCfg(int32_t type, int32_t rank);
    const ArenaRankPointCfg* getPointCfg(int32_t rank);
    void parseRewardXML();
    void parsePointXML();

    // The zone times of day are read in (the device's by default).
    void setZone(std::shared_ptr<const LocalZone> zone);
    const LocalZone& zone() const { return *m_zone; }
    // "h" + hour unit + "m" + minute unit from an hour on, else minutes and seconds.
    static std::string durationLabel(int32_t seconds);

private:
    int32_t serverSeconds() const;
    int32_t cdLeft() const;
    void raise(const char* type);

    std::shared_ptr<Socket::arena::SCMD5100> m_baseInfo;
    ChallengeList m_challengeList;
    RecordList m_recordList;
    PersonList m_personRankList;
    ServerList m_serverRankList;
    std::unique_ptr<std::unordered_map<std::string, std::shared_ptr<Socket::arena::SCMD5102Node>>> m_id2personInfoDic;
    int32_t m_newReportNum = 0;
    int32_t m_cd = 0;
    bool m_hasLoadReward = false;
    bool m_hasLoadPoint = false;
    std::unordered_map<int32_t, std::vector<ArenaRankRewardCfg>> m_type2listDic;
    std::vector<ArenaRankPointCfg> m_pointCfgArr;
    std::shared_ptr<const LocalZone> m_zone;
    // The reward label of the second and reward time it was built for.
    std::string m_rewardLabel;
    int64_t m_rewardLabelSecond = -1;
    int32_t m_rewardLabelTime = 0;
};

}  // namespace Module::arena::model
