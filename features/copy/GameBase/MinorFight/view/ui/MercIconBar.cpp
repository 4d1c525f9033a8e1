#include "features/copy/GameBase/MinorFight/view/ui/MercIconBar.h"

#include "features/copy/GameBase/MinorFight/view/ui/MercIcon.h"
#include "features/copy/GameBase/MinorFight/view/ui/RewardEntry.h"

namespace GameBase::MinorFight::view::ui {

MercIconBar::MercIconBar() = default;

void MercIconBar::showMercs(const runtime::Value& mercs) {
    _mercs = mercs;
    updateView();
}

void MercIconBar::updateView() {
    if (!_mercs.isArray()) return;
    for (size_t i = 0; i < _mercs.length(); ++i) {
        if (i == _icons.size()) _icons.push_back(std::make_shared<MercIcon>());
        _icons[i]->setMerc(RewardEntry::normalize(_mercs.at(i)));
    }
    adjustView();
}

void MercIconBar::adjustView() {
    const size_t shown = _mercs.length();
    for (size_t i = 0; i < _icons.size(); ++i) {
        auto& icon = _icons[i];
        if (i < shown && !contains(icon.get())) addChild(icon);
        if (i >= shown && icon->parent() == this) removeChild(icon.get());
        icon->setX(static_cast<double>(i) * ICON_GAP);
    }
}

void MercIconBar::dispose() {
    for (auto& icon : _icons)
        if (icon->parent() != this) icon->dispose();
    _icons.clear();
    BaseView::dispose();
}

}  // namespace GameBase::MinorFight::view::ui
