/*
 * Creates and refills the list's cells, reading each row's payload as a BossConstVo; a refill
 * keeps the cell and swaps its record, and a renderer of another type is left alone.
 */
#include "features/boss/Module/bosstest/view/BossList.h"

#include "features/boss/Module/bosstest/model/BossConstVo.h"
#include "features/boss/Module/bosstest/view/BossCellRender.h"

namespace Module::bosstest::view {

BossList::DisplayObjectPtr BossList::fillCell(const runtime::Value& data) {
    return std::make_shared<BossCellRender>(data.as<model::BossConstVo>());
}

void BossList::updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) {
    if (auto* cell = dynamic_cast<BossCellRender*>(renderer.get())) cell->setData(data.as<model::BossConstVo>());
}

}  // namespace Module::bosstest::view
