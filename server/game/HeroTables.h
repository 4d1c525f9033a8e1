#pragma once
// The served hero tables the local game server's hero answers follow: each
// definition's starting level ("yl_cs.cfg"), its attack, defence and hit points
// there and their growth per level ("yl_att.cfg"), as the client computes a
// hero's stats at a level; the experience that passes each level of a star and
// that a hero of it gives as fodder ("yl_exp.xml"), the level cap of a star and
// its breakthroughs ("yl_tp.xml"), the level each skill slot opens at
// ("yl_skill.xml"); and the price of each summon kind ("yl_zh.xml").
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Socket::yinglingCmd {
class SCMD1501Info;
}

namespace server::game {

struct HeroTables {
    static constexpr const char* DEFINITION_TABLE = "res/Assets/Config/BIN/LoadJIT/yl_cs.cfg";
    static constexpr const char* GROWTH_TABLE = "res/Assets/Config/BIN/LoadJIT/yl_att.cfg";
    static constexpr const char* SUMMON_TABLE = "res/Assets/Config/LoadJIT/yl_zh.xml";
    static constexpr const char* EXPERIENCE_TABLE = "res/Assets/Config/LoadJIT/yl_exp.xml";
    static constexpr const char* BREAKTHROUGH_TABLE = "res/Assets/Config/LoadJIT/yl_tp.xml";
    static constexpr const char* SKILL_TABLE = "res/Assets/Config/LoadJIT/yl_skill.xml";
    static constexpr int32_t SKILL_SLOTS = 4;
    // The system values; the value of SYS_ROSTER_CAP is the most heroes a roster holds.
    static constexpr const char* SYSTEM_TABLE = "res/Assets/Config/LoadJIT/sys.xml";
    static constexpr int32_t SYS_ROSTER_CAP = 37;

    // Empty tables without the files; throws std::runtime_error naming a file that cannot be read.
    static HeroTables load(const std::string& dataFolder);

    struct Growth {
        int32_t initLv = 1;
        double att = 0, def = 0, hp = 0;
        double attFactor = 0, defFactor = 0, hpFactor = 0;  // a missing factor grows nothing
    };
    struct Values {
        int32_t att = 0, def = 0, hp = 0;
    };
    // A definition's attack, defence and hit points at a level; none without its growth row.
    std::optional<Values> at(int32_t definition, int32_t level) const;
    // Moves a stats record by the tables' difference between two definitions and
    // levels, keeping what the record holds beyond the tables (gear, talents);
    // unchanged when either has no growth row.
    void move(Socket::yinglingCmd::SCMD1501Info& stats, int32_t fromDefinition, int32_t fromLevel,
              int32_t toDefinition, int32_t toLevel) const;

    // A summon kind's price: the first above 0 in the order gold, diamonds,
    // crystals is what it costs, as the client decides; none is a free kind.
    struct Price {
        int32_t gold = 0, diamonds = 0, crystals = 0;
    };
    // A definition's star grade (0 without its row).
    int32_t starOf(int32_t definition) const;
    // A definition's picture number (0 without its row).
    int32_t pictureOf(int32_t definition) const;
    // The experience a hero of the definition at the level gives when it is fed to another.
    int32_t fodderExp(int32_t definition, int32_t level) const;
    // The level cap of a hero of the definition after `breakthroughs`; `fallback` without its star's row.
    int32_t levelCap(int32_t definition, int32_t breakthroughs, int32_t fallback) const;
    // A hero of the definition at `level` with `exp` in it gaining `gained`: the
    // levels it passes below its cap, and what is left in the level it reaches
    // (0 at the cap, where the rest is lost). A level without its row passes no further.
    struct Rise {
        int32_t level = 0;
        int32_t exp = 0;
    };
    Rise rise(int32_t definition, int32_t level, int64_t exp, int32_t cap, int64_t gained) const;

    // The skills of the definition's slots that open above `fromLevel` up to `toLevel`, in slot order.
    std::vector<int32_t> skillsOpened(int32_t definition, int32_t fromLevel, int32_t toLevel) const;

    struct Experience {
        int32_t need = 0;  // passes the level
        int32_t fodder = 0;
    };
    struct Breakthrough {
        int32_t defaultCap = 0, step = 0;
    };
    std::map<int32_t, Growth> growth;
    std::map<int32_t, int32_t> stars;
    std::map<int32_t, int32_t> pictures;  // by definition
    std::map<std::pair<int32_t, int32_t>, Experience> experience;  // by star and level
    std::map<int32_t, Breakthrough> breakthroughs;                  // by star
    struct SkillSlot {
        int32_t opens = 0, skill = 0;
    };
    std::map<int32_t, std::vector<SkillSlot>> skillSlots;  // by definition
    std::map<int32_t, Price> summonPrices;
    // The kinds with free summons and their free uses a day (0: no daily limit).
    std::map<int32_t, int32_t> freeSummons;
    // What a free use of a kind with a daily limit brings besides its heroes
    // (system value SYS_FREE_REWARD: "[item,count]"); none without it.
    static constexpr int32_t SYS_FREE_REWARD = 192;
    struct Reward {
        int32_t item = 0, count = 0;
    };
    Reward freeReward;
    int32_t rosterCap = 0;  // 0: none served
};

}  // namespace server::game
