#pragma once
// The one model of the player's heroes: the static hero tables (each read on
// the first lookup that needs it), the owned heroes with their queries and
// formulas, and the bond and protagonist rules. The hero controller fills the
// owned-hero maps; everything else here only reads them.
//
// The maps are ordered by hero id, so every "first hero found" and every list
// follows ascending hero ids.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "features/hero/Module/YingLingNew/Start/model/YLStartManagerGuildAsks.h"
#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Config {
class ConfigDictionary;
}
namespace Socket::yinglingCmd {
class SCMD1500;
class SCMD1501Info;
class SCMD1519;
}  // namespace Socket::yinglingCmd
namespace Module::YingLingNew::YLZhuanZhi::model {
class MercZhuanzhiVo;
}

namespace Module::YingLingNew::Start::model {

namespace vo {
class MercAttCfgVo;
class MercBaseInfo;
class MercComboVo;
class MercExpCfgVo;
class MercInitCfgVo;
class MercSkillCfgVo;
class MercTuPoCfgVo;
class MercZhaoHuanCfgVo;
}  // namespace vo

class YLStartManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(YLStartManager, Shared, getInstance, Account)
public:
    // Ending only drops it: its data goes with it.
    void endSingleton() {}
    using MercId = Socket::MercId;
    using BaseRecord = std::shared_ptr<vo::MercBaseInfo>;
    using ExRecord = std::shared_ptr<Socket::yinglingCmd::SCMD1501Info>;
    using BaseDic = std::map<MercId, BaseRecord>;
    using ExDic = std::map<MercId, ExRecord>;
    using BaseList = std::vector<BaseRecord>;
    using ComboList = std::vector<std::shared_ptr<vo::MercComboVo>>;
    using ZhuanzhiDic = std::map<int32_t, std::shared_ptr<YLZhuanZhi::model::MercZhuanzhiVo>>;

    // Table files: binary ones below ConfigManager::CONFIG_BIN_PATH, XML ones
    // below CONFIG_DATA_PATH.
    static constexpr const char* INIT_FILE = "yl_cs.cfg";
    static constexpr const char* ATT_FILE = "yl_att.cfg";
    static constexpr const char* EXP_FILE = "yl_exp.xml";
    static constexpr const char* SKILL_FILE = "yl_skill.xml";
    static constexpr const char* TUPO_FILE = "yl_tp.xml";
    static constexpr const char* ZH_FILE = "yl_zh.xml";
    static constexpr const char* COMBO_FILE = "yl_combo.xml";
    static constexpr const char* ZHUANZHI_FILE = "yl_zhuanzhi.xml";

    // Game parameters of the protagonist lists.
    static constexpr int32_t SYS_MAIN_ROLES = 30;
    static constexpr int32_t SYS_MAIN_TP_ROLES = 36;
    // Written in protagonist names in place of the player's nickname.
    static constexpr const char* PROTAGONIST_MARK = "主角";
    // The hero feature's mark of new things (MGEvents::EVENT_FLAG_UPDATE).
    static constexpr int32_t FLAG_TYPE = 5;
    // Star grades above this are material rows, like star 0.
    static constexpr int32_t MAX_HERO_STAR = 20;

    // One bond's state for the player (get_combo_info).
    struct ComboInfo {
        // 3 active in the line-up, 2 owned at a star with a row, 1 partly owned, 0 none.
        int32_t own = 0;
        std::shared_ptr<vo::MercComboVo> vo;
        std::vector<int32_t> arr;
        std::vector<int32_t> starArr;
    };
    // One line-up hero's family and star (getTeamMemberMainInfo).
    struct TeamMainInfo {
        int32_t id = 0;
        int32_t star = 0;
    };

    // A hero's guild help record, asked of the guild (YLStartManagerGuildAsks).
    // The level-up state (the hero being levelled, its fodder, the last result)
    // lives with hero growth, later in the library order
    // (YLStartManagerLevelUpAsks).
    using GuildHelp = YLStartManagerGuildAsks::GuildHelp;
    // Lent to the guild: its help time is above 0.
    bool lentOut(MercId id) const;

    YLStartManager();
    ~YLStartManager() override;

    std::string className() const override { return "YLStartManager"; }

    // ---- tables ----
    // Null when a table lacks the row (or cannot be read: it is not looked for again until dispose()
    // or a fresh start of the file loader).
    std::shared_ptr<vo::MercInitCfgVo> getMercInitCfgVo(int32_t id);
    std::shared_ptr<vo::MercAttCfgVo> getAttCfgByMercId(int32_t id);
    std::shared_ptr<vo::MercExpCfgVo> getExpCfgByMercIdAndLv(int32_t star, int32_t lv);
    std::shared_ptr<vo::MercTuPoCfgVo> getTpVoByStar(int32_t star);
    std::vector<int32_t> getAllTpId();
    std::shared_ptr<vo::MercZhaoHuanCfgVo> getZhVo(int32_t type);
    std::vector<std::shared_ptr<vo::MercZhaoHuanCfgVo>> getZhVoArray(bool free);
    const ZhuanzhiDic& getZhuanZhiVo();
    std::shared_ptr<vo::MercSkillCfgVo> getSkillVoByMercId(int32_t id);
    // Every bond row, in ascending row id.
    const ComboList& getComboCfg();
    // The key of an experience row: star + "_" + level.
    static std::string expKey(int32_t star, int32_t lv);

    void parseXMLInit();
    void parseXMLAtt();
    void parseXMLExp();
    void parseXMLSkill();
    void parseXMLTupo();
    void parseXMLZH();
    void parseXMLCombo();
    void parseXMLZhuanZhi();

    // ---- owned heroes ----
    BaseDic& baseMercDic() { return _baseMercDic; }
    void setBaseMercDic(BaseDic dic) { _baseMercDic = std::move(dic); }
    ExDic& exMercDic() { return _exMercDic; }
    void setExMercDic(ExDic dic) { _exMercDic = std::move(dic); }
    BaseRecord getBaseInfoByMercId(MercId id) const;
    ExRecord getExInfoByMercId(MercId id) const;

    int32_t new_mun() const { return _new_num; }
    // Raises EVENT_FLAG_UPDATE {type: 5, open: count >= 1}.
    void setNew_mun(int32_t count);

    bool init() const { return _init; }
    void setInit(bool value) { _init = value; }
    bool resetFlag() const { return _resetFlag; }
    void setResetFlag(bool value) { _resetFlag = value; }
    std::shared_ptr<vo::MercZhaoHuanCfgVo> currentZhaoHuanVo;
    // Base lists that came before the first stats list after a reset wait here
    // (at most MAX_PENDING_HEROES heroes; beyond, a list is dropped with a log
    // line); the reset forgets them.
    static constexpr size_t MAX_PENDING_HEROES = 20000;
    void keepPendingBase(std::shared_ptr<Socket::yinglingCmd::SCMD1500> list);
    std::vector<std::shared_ptr<Socket::yinglingCmd::SCMD1500>> takePendingBase();
    // The last upgrade outcome, for the level-up tip.
    std::shared_ptr<Socket::yinglingCmd::SCMD1519> cmd1591;

    // Counts.
    int32_t GetMercNum() const { return static_cast<int32_t>(_baseMercDic.size()); }
    int32_t GetMercNum_Diff() const;
    int32_t GetHighestLev() const;
    int32_t get_num_by_cfg_id(int32_t cfgId) const;
    int32_t get_num_by_cfg_id_no_loan_or_battle(int32_t cfgId) const;
    std::vector<int32_t> getgetZuanZhiIds(int32_t cfgId) const { return {cfgId}; }
    int32_t get_stuff_num_by_cfg(int32_t cfgId) const;
    int32_t get_main_id_star(int32_t mainId);
    int32_t get_lead_skill_num(int32_t skillId) const;

    // Lists, in ascending hero id.
    BaseList getMercArr() const;
    std::vector<MercId> getMercIdArr() const;
    BaseList getMercArrByMercCfgId(int32_t cfgId) const;
    // The named field of each hero's definition (of `dic`, or of the owned heroes when null).
    std::vector<runtime::Value> getMerInitValuesByKey(const std::string& key, const BaseDic* dic = nullptr);
    BaseList getMercArrNoSuper();
    BaseList getMercArrNo0();
    BaseList getCanLevelUpMerc(int32_t type);
    BaseList getCanXiShengMerc();
    BaseList getCanTupoArr(int32_t type);

    // Line-ups.
    BaseList getTeamMember(int32_t number) const;
    std::vector<int32_t> getTeamMemberCfgId() const;
    std::vector<int32_t> getTeamMemberMainId();
    std::vector<TeamMainInfo> getTeamMemberMainInfo();
    BaseRecord getCaptain() const;
    std::shared_ptr<vo::MercInitCfgVo> getCaptainCfg();
    BaseRecord getCaptainOROne() const;
    int32_t getTeamAvgLv() const;
    int32_t checkChuZhan(int32_t cfgId);

    // Formulas.
    ExRecord get_cfg_attri(int32_t cfgId, int32_t lv);
    ExRecord getAfterAttri(const Socket::yinglingCmd::SCMD1501Info& current, int32_t lvFrom, int32_t lvTo,
                           int32_t cfgFrom, int32_t cfgTo);
    int32_t getLvLimit(const vo::MercBaseInfo& merc);
    double calculate_up_exp_scale(int32_t star, int32_t lv, int32_t cap, int32_t exp);
    int32_t calculate_up_lv(int32_t star, int32_t lv, int32_t cap, int32_t exp);
    int32_t calculate_exp_can_take(int32_t star, int32_t lv, int32_t cap, int32_t start);
    int32_t calculate_eat_exp(const BaseList& records);
    bool checkCanTuPo(const vo::MercInitCfgVo& row);
    int32_t get_zz_cfgId(int32_t cfgId, int32_t lv);

    // Store writes.
    // Vocation change confirmed by the server; raises MERC_SHOW_ZHUANZHI_EFFECT.
    void zhuanZhi(MercId id, int32_t cfgId);
    // Forgets the definition table so the next lookup applies the current nickname.
    void nameChange();

    // ---- bonds and protagonists ----
    // Member lists are equal when they hold the same families.
    static bool isEqual(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
    std::shared_ptr<vo::MercComboVo> get_star_combo(const std::vector<int32_t>& members, int32_t star);
    std::shared_ptr<vo::MercComboVo> get_current_combo(const std::vector<int32_t>& members, int32_t star);
    ComboList getComboArrUni();
    ComboList getComboArr(int32_t cfgId);
    ComboList getCurrentCombo();
    // The same rule over another set of heroes (another player's).
    ComboList getCurrentCombo(const BaseDic& heroes);
    std::vector<ComboInfo> get_combo_info();
    void initmainRole();
    void initmainTpRole();
    const std::vector<int32_t>& getmainRoles() const { return _mainRole; }
    const std::vector<int32_t>& getmainTpRoles() const { return _mainTpRole; }
    int32_t getCreatMain();
    int32_t get_exp_eat(const std::vector<MercId>& ids);
    int32_t get_up_exp(const vo::MercBaseInfo& merc);
    int32_t get_now_cost();

    // The product (definition id) and count of the last item composition asked
    // for; the composition pages read them when the server reports success.
    int32_t _cp_id = 0;
    int32_t _cp_num = 0;

    // Empties the owned heroes (login, reconnection): init false, resetFlag
    // true, the definition table read again on the next lookup, and tables that
    // could not be read looked for again.
    void dispose() override;

    // A breakthrough material: a protagonists' material or any breakthrough row's material.
    bool isMaterialCfg(int32_t cfgId);

private:
    bool isMainRole(int32_t mainId) const;
    bool inLineUp(const vo::MercBaseInfo& merc) const;
    // Highest definition star per family over the owned heroes, in one pass.
    std::unordered_map<int32_t, int32_t> starsByFamily(const BaseDic& heroes);
    static std::vector<int32_t> readIdList(int32_t sysId);
    static std::vector<int32_t> memberSet(const std::vector<int32_t>& members);

    std::shared_ptr<Config::ConfigDictionary> _ylcsCfgDicNew;
    // Definitions already looked up (null for ids without a row), so the hot
    // queries skip the table's by-value key.
    std::unordered_map<int32_t, std::shared_ptr<vo::MercInitCfgVo>> mInitRows;
    std::shared_ptr<Config::ConfigDictionary> _ylAttCfgDicBin;
    std::unordered_map<std::string, std::shared_ptr<vo::MercExpCfgVo>> _ylExpCfgDic;
    std::map<int32_t, std::shared_ptr<vo::MercSkillCfgVo>> _ylSkillDic;
    std::map<int32_t, std::shared_ptr<vo::MercTuPoCfgVo>> _ylTpCfgDic;
    std::map<int32_t, std::shared_ptr<vo::MercZhaoHuanCfgVo>> _ylZhCfgDic;
    ComboList _ylComboCfgDic;
    ZhuanzhiDic _ylZhuanzhi;
    bool _hasLoadInit = false;
    bool _hasLoadAtt = false;
    bool _hasLoadExp = false;
    bool _hasLoadSkill = false;
    bool _hasLoadTupo = false;
    bool _hasLoadZH = false;
    bool _hasLoadCombo = false;
    bool _hasLoadZhuanZhi = false;
    // Tables that could not be read: not looked for again until dispose() or until
    // the file loader starts afresh (its storage generation).
    bool missing(const char* file);
    std::set<std::string, std::less<>> mMissingTables;
    uint64_t mMissingGeneration = 0;

    BaseDic _baseMercDic;
    ExDic _exMercDic;
    std::vector<std::shared_ptr<Socket::yinglingCmd::SCMD1500>> mPendingBase;
    size_t mPendingHeroes = 0;
    std::vector<int32_t> _mainRole;
    std::vector<int32_t> _mainTpRole;
    int32_t _new_num = 0;
    bool _resetFlag = false;
    bool _init = false;
};

}  // namespace Module::YingLingNew::Start::model
