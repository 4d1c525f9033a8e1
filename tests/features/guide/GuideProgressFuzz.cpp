// The guide side of the fuzz entry guide_progress (tests/fuzz/ReaderEntries.cpp,
// which may name no feature): a login over the progress file already written,
// three dungeon results, a second login.
#include <cstdint>
#include <string>
#include <vector>

#include "features/guide/GameBase/NewerGuide/model/NewerGuideModel.h"

namespace fuzz::features {

std::string guideProgressFault(size_t tableRows);

namespace {

using GameBase::NewerGuide::model::GuideStatVo;
using GameBase::NewerGuide::model::NewerGuideModel;

// What is wrong with the model's state, or nothing.
std::string faultOf(const NewerGuideModel& model) {
    if (model.copyCounter() < 0) return "the dungeon counter went below 0";
    bool allDead = true;
    for (const auto& row : model.rows()) {
        const GuideStatVo* stat = model.stateOf(row->id);
        if (!stat) return "a guide of the table without a state";
        allDead = allDead && stat->GuideStat == GuideStatVo::GUIDE_STAT_DEAD;
    }
    if (model.IsNewGuideFinished() != allDead) return "the guide's end does not follow its states";
    return {};
}

}  // namespace

// The counter never goes below 0, the guide ends exactly when every guide of
// the table is dead, and what is written reads back the same.
std::string guideProgressFault(size_t tableRows) {
    int32_t counter = 0;
    std::vector<int32_t> states;
    {
        NewerGuideModel model;
        model.Init();
        if (model.rows().size() != tableRows) return "the table was not read";
        if (auto fault = faultOf(model); !fault.empty()) return fault;
        for (int i = 0; i < 3; ++i) model.IncrPassedCopy();
        if (auto fault = faultOf(model); !fault.empty()) return fault;
        counter = model.copyCounter();
        for (const auto& row : model.rows()) states.push_back(model.stateOf(row->id)->GuideStat);
    }
    NewerGuideModel again;
    again.Init();
    if (auto fault = faultOf(again); !fault.empty()) return fault;
    if (again.copyCounter() != counter) return "the counter written reads back differently";
    for (size_t i = 0; i < states.size(); ++i)
        if (again.stateOf(again.rows()[i]->id)->GuideStat != states[i]) return "a state written reads back differently";
    return {};
}

}  // namespace fuzz::features
