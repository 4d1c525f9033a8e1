/*
 * Fills the level list with FairyPreviewItem rows, turning each boxed runtime::Value back into the
 * attribute row that FairyPreviewView boxed.
 */
#include "features/fairy/Module/Fairy/view/preview/FairyPreviewList.h"

#include "features/fairy/Module/Fairy/view/preview/FairyPreviewItem.h"
#include "features/fairy/Module/Fairy/vo/FairyAttriVo.h"

namespace Module::Fairy::view::preview {

FairyPreviewList::Row FairyPreviewList::unbox(const runtime::Value& data) {
    const auto* row = data.unbox<Row>();
    // A value that does not hold a Row becomes null, and null is what the renderer is then given.
    return row ? *row : nullptr;
}

FairyPreviewList::DisplayObjectPtr FairyPreviewList::fillCell(const runtime::Value& data) {
    return std::make_shared<FairyPreviewItem>(unbox(data));
}

void FairyPreviewList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* row = dynamic_cast<FairyPreviewItem*>(renderer.get())) row->setInfo(unbox(data));
}

}  // namespace Module::Fairy::view::preview
