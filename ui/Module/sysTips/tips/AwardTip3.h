#pragma once
// The reward-list tip: gathers the rewards it is given into one list (a reward
// of a type and definition already listed adds its count) under the caption of
// the first call. Partial: keeps the list, until the window framework's issue
// draws it.
#include <memory>
#include <string>
#include <vector>

namespace Socket::itemCmd {
class SCMD1299Info;
}

namespace Module::sysTips::tips {

class AwardTip3 {
public:
    static AwardTip3& getInstance();

    void showTip(const std::vector<std::shared_ptr<Socket::itemCmd::SCMD1299Info>>& rewards, const std::string& title);
    // Closes the tip: the list and caption are forgotten.
    void reset();

    const std::vector<std::shared_ptr<Socket::itemCmd::SCMD1299Info>>& list() const { return mList; }
    const std::string& caption() const { return mCaption; }

private:
    std::vector<std::shared_ptr<Socket::itemCmd::SCMD1299Info>> mList;
    std::string mCaption;
};

}  // namespace Module::sysTips::tips
