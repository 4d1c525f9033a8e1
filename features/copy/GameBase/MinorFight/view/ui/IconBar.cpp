#include "features/copy/GameBase/MinorFight/view/ui/IconBar.h"

#include <algorithm>

#include "core/GameBase/Log/controller/SLOG.h"

#include "features/copy/GameBase/MinorFight/view/ui/GoodsIcon.h"
#include "features/copy/GameBase/MinorFight/view/ui/MercIcon.h"
#include "features/copy/GameBase/MinorFight/view/ui/RewardEntry.h"

namespace GameBase::MinorFight::view::ui {

IconBar::IconBar() = default;

void IconBar::showIcons(const runtime::Value& mercs, const runtime::Value& goods) {
    _mercs = mercs;
    _goods = goods;
    updateView();
}

template <class Icon>
Icon& IconBar::iconAt(size_t position) {
    if (position < _icons.size()) {
        if (auto icon = std::dynamic_pointer_cast<Icon>(_icons[position])) return *icon;
        _icons[position]->removeFromParent(true);
        auto fresh = std::make_shared<Icon>();
        _icons[position] = fresh;
        return *fresh;
    }
    auto fresh = std::make_shared<Icon>();
    _icons.push_back(fresh);
    return *fresh;
}

void IconBar::updateView() {
    if (!_mercs.isArray() || !_goods.isArray()) return;
    const size_t heroes = std::min(_mercs.length(), MAX_ICONS);
    const size_t goods = std::min(_goods.length(), MAX_ICONS - heroes);
    const size_t given = _mercs.length() + _goods.length();
    if (heroes + goods < given)
        GameBase::Log::controller::SLOG::WARN("[IconBar] " + std::to_string(given) + " rewards, only the first " +
                                              std::to_string(MAX_ICONS) + " shown");
    for (size_t i = 0; i < heroes; ++i) iconAt<MercIcon>(i).setMerc(RewardEntry::normalize(_mercs.at(i)));
    for (size_t j = 0; j < goods; ++j) iconAt<GoodsIcon>(heroes + j).setGoodsInfo(RewardEntry::normalize(_goods.at(j)));
    _shown = heroes + goods;
    adjustView();
}

void IconBar::adjustView() {
    for (size_t a = 0; a < _icons.size(); ++a) {
        auto& icon = _icons[a];
        if (a < _shown && !contains(icon.get())) addChild(icon);
        if (a >= _shown && icon->parent() == this) removeChild(icon.get());
        icon->setX(static_cast<double>(a % _numPerLine) * ICON_SIZE);
        icon->setY(static_cast<double>(a / _numPerLine) * ICON_SIZE);
    }
}

void IconBar::dispose() {
    // Detached icons are the bar's too.
    for (auto& icon : _icons)
        if (icon->parent() != this) icon->dispose();
    _icons.clear();
    BaseView::dispose();
}

}  // namespace GameBase::MinorFight::view::ui
