#pragma once
// The award boxes the server holds for the player, by box id. Taking them all
// empties the list at once but keeps the boxes aside until the server answers:
// its answer drops them, a refusal puts them back.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::welfareCmd {
class SCMD4100Info;
}

namespace Module::welfareBox {

class WelfareBoxManager : public MVCBase::MGManager {
    VELMORA_SINGLETON(WelfareBoxManager, Shared, getInstance, Account)
public:
    using Box = std::shared_ptr<Socket::welfareCmd::SCMD4100Info>;
    // The main screen's feature flag of the boxes.
    static constexpr int32_t FLAG_TYPE = 14;

    WelfareBoxManager();

    std::string className() const override { return "WelfareBoxManager"; }

    // Stores each box under its id; boxes absent from the list stay.
    void setAward(const std::vector<Box>& list);
    // Every stored box, by ascending id.
    std::vector<Box> getAward() const;
    // The server took the box (or all of them): the box goes, and so do boxes
    // kept aside by a take-all.
    void takeAward(int32_t id);
    // Take-all: the list empties now and its boxes wait aside for the answer.
    void clearAllBox();
    bool takeAllPending() const { return !_takenAll.empty(); }
    // The server refused the take-all: its boxes come back.
    void restoreTakeAll();
    // Removes every box, the ones kept aside too; raises nothing.
    void dispose() override;

private:
    void announce();

    std::map<int32_t, Box> _awards;
    std::map<int32_t, Box> _takenAll;
};

}  // namespace Module::welfareBox
