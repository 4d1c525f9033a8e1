#pragma once
// The older codex's model: the server's codex entries (3000 and 3001, one per
// hero), the hero group table ("tujian_zuhe.xml") and the badge count of
// heroes collected since the codex was last opened. Which heroes the codex
// screens show as collected comes from the chapter codex's lists instead.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::tujian {
class SCMD3001;
}

namespace Module::tujian::model {

class TuJianZuHeVo;

class TuJianProxy : public MVCBase::MGManager {
    VELMORA_SINGLETON(TuJianProxy, Shared, instance, Account)
public:
    using Entry = std::shared_ptr<Socket::tujian::SCMD3001>;
    using Group = std::shared_ptr<TuJianZuHeVo>;
    static constexpr const char* GROUP_FILE = "tujian_zuhe.xml";
    // The badge goes to the codex's tab (key 301) of its content type (58), the
    // only type whose tabs hold that key.
    static constexpr int32_t BADGE_TYPE = 58;
    static constexpr int32_t BADGE_KEY = 301;

    TuJianProxy();
    ~TuJianProxy() override;
    std::string className() const override { return "TuJianProxy"; }

    void addItem(const Entry& msg);
    void updateItem(const Entry& msg);
    void addList(const std::vector<Entry>& arr);
    void updateList(const std::vector<Entry>& arr);
    void delItem(int32_t id);
    Entry getItem(int32_t id) const;
    std::vector<Entry> getList() const;

    void initDicTuJianZuHeCfg();
    // The groups of a bonus kind (0: all) in ascending id, hero states copied in.
    std::vector<Group> getTuJianZuHeVo(uint32_t type);
    // A group holding display id `id` whose three display ids are all collected
    // in the chapter codex; the lowest such id, or null.
    Group getTuJianaZuHeVoByYingLingId(int32_t id);
    static int32_t vo2type(const TuJianZuHeVo& vo);
    void calcTuJianZuHeNum();
    uint32_t getTuJianZuHeTotalNum() const { return _tuJianZuHeTotalNum; }
    uint32_t getCurtuJianZuHeNum() const { return _curtuJianZuHeNum; }
    void setNeedCalcTuJianZuHeNum(bool flag) { _needCalcTuJianZuHeNum = flag; }
    bool getNeedCalcTuJianZuHeNum() const { return _needCalcTuJianZuHeNum; }
    void clearNewYingLingNum() { m_newCount = 0; }
    uint32_t newCount() const { return m_newCount; }
    // Forgets the entries (first data, reconnection); the table, counts and badge stay.
    void dispose() override;
    void disposeWhenLogout();

    int32_t totalCount = 0;

private:
    bool collected(uint32_t heroId) const;

    std::map<int32_t, Entry> list;
    bool _groupsRead = false;
    std::map<uint32_t, Group> _dicTuJianZuHeCfg;
    uint32_t m_newCount = 0;
    uint32_t _tuJianZuHeTotalNum = 0;
    uint32_t _curtuJianZuHeNum = 0;
    bool _needCalcTuJianZuHeNum = false;
};

}  // namespace Module::tujian::model
