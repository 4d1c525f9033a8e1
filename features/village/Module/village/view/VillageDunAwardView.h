#pragma once
// Partial: the award cells and the layout come with the village windows' own work.
// The window that lists the awards of finished expeditions under a title.
#include <memory>
#include <string>
#include <vector>

#include "services/common/Singleton/Singleton.h"

namespace Socket::villageCmd {
class SCMD5006Info;
}

namespace Module::village::view {

class VillageDunAwardView {
    VELMORA_SINGLETON(VillageDunAwardView, Shared, getInstance, Account)
public:
    using Awards = std::vector<std::shared_ptr<Socket::villageCmd::SCMD5006Info>>;
    void showTip(const Awards& list, const std::string& title);

    // What the window shows.
    Awards awards;
    std::string title;
};

}  // namespace Module::village::view
