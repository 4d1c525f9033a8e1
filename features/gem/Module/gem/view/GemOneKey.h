#pragma once
// The inlay page's one-key inlay: fills the chosen hero's free holes with the
// bag's best gems, at most two of a kind on the hero and one gem per bag
// entry, and sends one ordinary inlay per chosen gem, in order.
#include <cstdint>
#include <memory>
#include <vector>

namespace Module::Item::Record {
class ItemBase;
}
namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::gem::view {

class GemOneKey {
public:
    // The hero picker's purpose of the gem pages.
    static constexpr int32_t SELECT_PURPOSE = 9;

    // The highest hole number the hero's level opens; 0 for none or no hero.
    static int32_t getOpenNum(const YingLingNew::Start::model::vo::MercBaseInfo* hero);
    // Gems with a definition first, higher levels first, then the kinds in the
    // career's order (a kind the career does not list before the listed ones).
    int32_t sortGem(const Item::Record::ItemBase& a, const Item::Record::ItemBase& b) const;
    // The gems the one-key inlay would choose for the hero, in order.
    std::vector<int32_t> choose(int32_t heroId);
    // The button's work: clears the page's chosen gem and inlays what `choose` gives
    // for the picker's hero; nothing without a hero.
    void onekeyWear();

    const std::vector<int32_t>& typeArr() const { return _typeArr; }

private:
    std::vector<int32_t> _typeArr;
};

}  // namespace Module::gem::view
