#pragma once
// The newcomer guide's table and the logged-in account's progress: which guides
// are asleep, awake or dead, and how many dungeon results were counted. Read at
// every login, written back whole after every change.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/guide/GameBase/NewerGuide/model/GuideConfigVo.h"
#include "features/guide/GameBase/NewerGuide/model/GuideStatVo.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGManager.h"

namespace pugi {
class xml_node;
}

namespace GameBase::NewerGuide::model {

class NewerGuideModel : public MVCBase::MGManager {
public:
    using Row = std::shared_ptr<GuideConfigVo>;

    static constexpr const char* DATA_PATH = "newerGuide/";
    static constexpr const char* TABLE_FILE = "newer_guide.xml";

    NewerGuideModel();
    std::string className() const override { return "NewerGuideModel"; }

    // The login sequence: table once, the account's progress, initial states, level rule.
    void Init();
    void ParseConfigXML(const pugi::xml_node& root);
    void ReadGuideStat();
    void SaveGuideStat();
    void InitGeneralGuideStat();
    bool IsNewGuideFinished() const { return _IsNewGuideFinished; }
    void ChgGuideStat(int32_t who, int32_t state);
    void ChgGuideStat(const std::vector<int32_t>& who, int32_t state);
    // A guide's end: the guides it invalidates die, then those it validates wake; saved once.
    void EndGuide(const GuideConfigVo& row);
    void InvalidGuideByLev(int32_t level);
    void IncrPassedCopy();
    static std::vector<int32_t> String2IntVec(const std::string& text);
    static int32_t CompareConfigVo(const GuideConfigVo& a, const GuideConfigVo& b) {
        return (a.id > b.id) - (a.id < b.id);
    }

    Row GetNextGuideByPanelKey(int32_t key) const;
    Row GetNextGuideByCPanelKey(int32_t key) const;
    Row GetNext_TrgedByCopyOpen(int32_t copyId) const;
    Row GetNext_TrgedByEnterCopy() const;
    Row GetNext_TrgedByBegin(int32_t guideId) const;
    Row GetNext_TrgedByEnd(int32_t guideId) const;
    Row GetNextTypeCopyEnd() const;
    Row GetNext(const std::string& trigger) const;
    std::vector<Row> GetLevUpGuideList(int32_t level) const;

    // The account's file below the data folder.
    static std::string progressPath();
    // The state of a guide, null when it has none.
    const GuideStatVo* stateOf(int32_t id) const;
    const std::vector<Row>& rows() const { return _GuideConfigVec; }
    int32_t copyCounter() const { return _CopyCounter; }

    bool IsConfigInited = false;

private:
    bool awake(const GuideConfigVo& row) const;
    // Whether the table has a guide of the id.
    bool inTable(int32_t id) const;
    template <class Match>
    Row first(Match match) const;
    void loadTable();
    void setState(GuideStatVo& stat, int32_t state);
    void setStates(const std::vector<int32_t>& who, int32_t state);
    void recomputeFinished();

    std::vector<Row> _GuideConfigVec;
    std::map<int32_t, std::shared_ptr<GuideStatVo>> _GuideStatDict;
    std::vector<std::shared_ptr<GuideStatVo>> _GuideStatVec;
    int32_t _CopyCounter = 0;
    bool _IsNewGuideFinished = true;
    bool mTableLoaded = false;
    runtime::Subscriptions mSubs;
};

}  // namespace GameBase::NewerGuide::model
