#pragma once
// The one way into the hero details window: an owned (or another player's)
// hero by id, or a table hero at a level. Material heroes are refused with a
// tip; a table hero's stats are computed when the caller has none. The
// details pages read the state kept here.
#include <cstdint>
#include <memory>
#include <string>

#include "net/Socket/MercId.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::yinglingCmd {
class SCMD1501Info;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
class MercInitCfgVo;
}  // namespace Module::YingLingNew::Start::model::vo

namespace Module::YingLingNew::Ziliao::model {

class YLZiLiaoManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLZiLiaoManager, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    using Base = std::shared_ptr<Start::model::vo::MercBaseInfo>;
    using Ex = std::shared_ptr<Socket::yinglingCmd::SCMD1501Info>;
    using Cfg = std::shared_ptr<Start::model::vo::MercInitCfgVo>;

    // What `_type` says is shown.
    static constexpr int32_t TYPE_HERO = 1;
    static constexpr int32_t TYPE_CFG = 2;
    // Heroes dearer than this are materials.
    static constexpr int32_t MAX_HERO_COST = 500;
    // Refusal texts of a hero by id: material (with its star between), protagonists' material, costly.
    static constexpr int32_t TEXT_ID_MATERIAL = 19;
    static constexpr int32_t TEXT_ID_MATERIAL_END = 20;
    static constexpr int32_t TEXT_ID_MAIN_MATERIAL = 21;
    static constexpr int32_t TEXT_ID_COSTLY = 22;
    // The same for a table hero.
    static constexpr int32_t TEXT_CFG_MATERIAL = 23;
    static constexpr int32_t TEXT_CFG_MATERIAL_END = 24;
    static constexpr int32_t TEXT_CFG_MAIN_MATERIAL = 25;
    static constexpr int32_t TEXT_CFG_COSTLY = 26;

    YLZiLiaoManager();

    std::string className() const override { return "YLZiLiaoManager"; }

    // A table hero; level 0 is the row's initial level, null stats are computed.
    void show_cfg(int32_t cfgId, int32_t level, Ex ex = nullptr, Cfg cfg = nullptr);
    Socket::MercId curMecrId() const { return _curMecrId; }
    // A hero by id: the player's first, else the other player's; unknown ids do nothing.
    void setCurMecrId(Socket::MercId id);
    void calculateAttri(int32_t cfgId, int32_t level, Ex ex, Cfg cfg);
    void showCfginfo(Base base, Ex ex, Cfg cfg);

    // The hero the details pages show. A hero by id is the player's, else the
    // other player's (then `other` is set); a table hero is the records kept
    // here. Either record may be missing.
    struct Shown {
        Base base;
        Ex ex;
        bool other = false;
    };
    Shown shownHero() const;

    Socket::MercId _curMecrId = 0;
    int32_t _type = TYPE_HERO;
    Base _base;
    Ex _ex;
    Cfg _cfg;

private:
    // False after the refusal's tip: texts for a material (with the star
    // between the two), a protagonists' material and a costly row.
    static bool passesMaterialChecks(const Start::model::vo::MercInitCfgVo* row, int32_t cfgId, int32_t material,
                                     int32_t materialEnd, int32_t mainMaterial, int32_t costly);
};

}  // namespace Module::YingLingNew::Ziliao::model
