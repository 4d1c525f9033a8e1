/*
 * Converts award rows through their own getObject, so the id and num readers can take either kind
 * once normalized.
 */
#include "features/copy/GameBase/MinorFight/view/ui/RewardEntry.h"

#include "net/Socket/minorFightCmd/SCMD2003AwardGet.h"

namespace GameBase::MinorFight::view::ui {

runtime::Value RewardEntry::normalize(const runtime::Value& entry) {
    if (auto row = entry.as<Socket::minorFightCmd::SCMD2003AwardGet>()) return row->getObject();
    return entry;
}

}  // namespace GameBase::MinorFight::view::ui
