#include "features/village/Module/village/view/VillageDunAwardView.h"

#include "net/Socket/villageCmd/SCMD5006Info.h"

namespace Module::village::view {

void VillageDunAwardView::showTip(const Awards& list, const std::string& text) {
    awards = list;
    title = text;
}

}  // namespace Module::village::view
