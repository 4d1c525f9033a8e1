// The speed button of the scene: normal, double and triple speed of the walk
// and battle clock, the locks of the faster two and the default after a login.
#include "battle/GameBase/MinorFight/controller/StepHandOut.h"
#include "battle/GameBase/MinorFight/model/MSSceneManger.h"
#include "battle/GameBase/MinorFight/view/MinorScene.h"
#include "battle/Module/Copy/Entry/model/CopyVo.h"
#include "core/Config/AccountInfo.h"
#include "core/GameBase/GameMain/Model/EntryMgr.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "display/text/TextField.h"

namespace GameBase::MinorFight::view {

using controller::StepHandOut;

namespace {

// The clock multiple is twice the speed shown to the player, so one step of speed is 2.
constexpr int32_t kNormal = 2;
constexpr int32_t kDouble = 4;
constexpr int32_t kTriple = 6;

// A missing field reads as empty, which atoi turns into 0 in speedLocked.
std::string speedField(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

}  // namespace

int32_t MinorScene::showSpeed() { return showSpeed(StepHandOut::multiple); }

// Multiples other than the three named ones show as one less, so 3 would show 2.
int32_t MinorScene::showSpeed(int32_t multiple) {
    switch (multiple) {
        case kNormal: return 1;
        case kDouble: return 2;
        case kTriple: return 3;
        default: return multiple - 1;
    }
}

// Drops brackets and quotes, then splits at each comma: ["30","text","5"] becomes 30, text and 5.
// A comma inside a text also splits it and shifts the later fields. An empty value still yields
// one empty field.
void MinorScene::readSpeedRow(int32_t id, std::vector<std::string>& fields) {
    fields.clear();
    std::string text = GameMain::Model::EntryMgr::getInstance()->getSysValue(id).toString();
    std::erase_if(text, [](char c) { return c == '[' || c == ']' || c == '"'; });
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

// Field 0 is the level needed and field 2 the id of a copy that must be found; failing either one
// locks the speed. With "30" in field 0, level 29 is locked and level 30 goes on to the copy
// check.
bool MinorScene::speedLocked(const std::vector<std::string>& fields) {
    return Config::AccountInfo::level < std::atoi(speedField(fields, 0).c_str()) ||
           !model::MSSceneManger::getInstance()->getCopyVo(std::atoi(speedField(fields, 2).c_str()));
}

void MinorScene::showSpeedHint(bool show) {
    for (const char* name : {"_N_speedup_canvas", "_N_speedup_label"})
        if (auto* element = q(name)) element->setVisible(show);
}

// Prepares the button for the scene. The locks choose only the hint here and do not change the
// multiple; speedCheck applies them on a tap.
void MinorScene::speedInit() {
    std::vector<std::string> doubleRow, tripleRow;
    readSpeedRow(SPEED_2_NEED_LEVEL, doubleRow);
    readSpeedRow(SPEED_3_NEED_LEVEL, tripleRow);
    engine::text::TextField* hint = t("_N_speedup_label");
    if (hint && !hint->visible()) showSpeedHint(true);
    // The flag is cleared below, so the default is applied once after a login and later scenes
    // keep the speed the player chose.
    if (Config::AccountInfo::isLogout == 1) {
        const runtime::Value step = GameMain::Model::EntryMgr::getInstance()->getSysValue(SPEED_DEFAULT);
        const int32_t steps = step.toInt();
        // The comparison with toNumber refuses fractions such as 2.5, which the whole number alone
        // would hide. A step of 2 gives the multiple 4.
        if (steps >= 1 && steps <= MAX_SPEED_STEP && step.toNumber() == steps) {
            StepHandOut::multiple = kNormal * steps;
        } else {
            // Every playback duration is divided by the multiple: never 0 or an odd speed.
            Log::controller::SLOG::WARN("[MinorScene] default speed step " + step.toString() +
                                        " outside 1-3; normal speed");
            StepHandOut::multiple = kNormal;
        }
        Config::AccountInfo::isLogout = 0;
    }
    if (auto* label = t("_N_label_speedUp")) label->setText(SPEED_MARK + std::to_string(showSpeed()));
    // Double speed is tested first, so its hint is shown while both are locked.
    if (speedLocked(doubleRow)) {
        if (hint) hint->setText(speedField(doubleRow, 1));
    } else if (speedLocked(tripleRow)) {
        if (hint) hint->setText(speedField(tripleRow, 1));
    } else {
        auto* canvas = q("_N_speedup_canvas");
        if ((hint && hint->visible()) || (canvas && canvas->visible())) showSpeedHint(false);
    }
}

// Each tap moves on one step among the unlocked speeds and wraps to normal. The rows are read
// again each time, so a level gained since speedInit counts.
void MinorScene::speedCheck() {
    std::vector<std::string> doubleRow, tripleRow;
    readSpeedRow(SPEED_2_NEED_LEVEL, doubleRow);
    readSpeedRow(SPEED_3_NEED_LEVEL, tripleRow);
    engine::text::TextField* hint = t("_N_speedup_label");
    // While an ultimate plays at normal speed the choice is kept for its end.
    int32_t& multiple = _aoyiSavedMultiple ? *_aoyiSavedMultiple : StepHandOut::multiple;
    if (speedLocked(doubleRow)) {
        if (hint) hint->setText(speedField(doubleRow, 1));
        multiple = kNormal;
    } else if (speedLocked(tripleRow)) {
        // With triple locked the cycle is 2, 4, 2: a multiple above 3 wraps.
        multiple = multiple > 3 ? kNormal : multiple + 2;
        if (hint) hint->setText(speedField(tripleRow, 1));
    } else {
        // With both open the cycle is 2, 4, 6, 2: a multiple above 5 wraps.
        multiple = multiple > 5 ? kNormal : multiple + 2;
        auto* canvas = q("_N_speedup_canvas");
        if ((hint && hint->visible()) || (canvas && canvas->visible())) showSpeedHint(false);
    }
    // The chosen multiple is passed in, because during an ultimate StepHandOut::multiple is not
    // the value that was just changed.
    if (auto* label = t("_N_label_speedUp")) label->setText(SPEED_MARK + std::to_string(showSpeed(multiple)));
}

void MinorScene::N_bitmapex_accelerateTouchHandler_() { speedCheck(); }

}  // namespace GameBase::MinorFight::view
