/*
 * Decides by page key whether a tab may open: two keys depend on an unlocked feature, one on the
 * guild check, and any other key passes.
 */
#include "mainscreen/GameBase/Main/model/PanelJumpJudage.h"

#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "mainscreen/GameBase/Main/model/PanelJumpJudageAsks.h"
#include "ui/GameBase/WindowMgr/model/PopKey.h"

namespace GameBase::Main::model {

using WindowMgr::model::PopKey;

namespace {
constexpr int32_t GEM_COPY_FEATURE = 19;
constexpr int32_t HZ_COPY_FEATURE = 18;

bool unlocked(int32_t feature) {
    auto entry = GameMain::Model::EntryMgr::getInstance();
    // No manager counts as locked, so both tower pages are refused until it exists.
    return entry && entry->checkOpenAndShowTip(feature);
}
}  // namespace

bool PanelJumpJudage::canOpen(int32_t key) {
    switch (key) {
        case PopKey::GEM_COPY: return unlocked(GEM_COPY_FEATURE);
        case PopKey::HZ_COPY: return unlocked(HZ_COPY_FEATURE);
        case PopKey::CHAT_PANEL: return common::Seams::Seam<PanelJumpJudageAsks>::ask().checkGuildExist(true);
        default: return true;
    }
}

}  // namespace GameBase::Main::model
