/*
 * Connects composition rows to the generic list: rows travel boxed in runtime values, and each
 * cell unboxes its own when it is created or reused.
 */
#include "features/treasure/Module/treasure/treasureCompose/TComposeList.h"

#include "features/gem/Module/treasure/vo/TreasureCpCfg.h"
#include "features/treasure/Module/treasure/treasureCompose/TComposeItem.h"
#include "login/GameBase/platform/PlatformSDK.h"

namespace Module::treasure::treasureCompose {

int32_t TComposeList::rowHeight() {
    return GameBase::platform::PlatformSDK::PLATFORM_NAME == CHANNEL_SHORT_ROWS ? 110 : 122;
}

runtime::Value TComposeList::box(const Row& row) { return runtime::Value::box(row); }

// A value that holds no row gives null, which TComposeItem::setInfo accepts without drawing.
TComposeList::Row TComposeList::unbox(const runtime::Value& data) {
    const Row* row = data.unbox<Row>();
    return row ? *row : nullptr;
}

TComposeList::TComposeList() : LMList(595, rowHeight(), 4, 0, 1, 1, 10, 0) {}

TComposeList::DisplayObjectPtr TComposeList::fillCell(const runtime::Value& data) {
    return std::make_shared<TComposeItem>(unbox(data));
}

void TComposeList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    // The scrolled cell is reused for another row; a renderer of a different type is left alone.
    if (auto* cell = dynamic_cast<TComposeItem*>(renderer.get())) cell->setInfo(unbox(data));
}

}  // namespace Module::treasure::treasureCompose
