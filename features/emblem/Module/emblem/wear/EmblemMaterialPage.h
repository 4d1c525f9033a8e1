#pragma once
// A slot page that spends material (the advance and star pages): the chosen
// emblem now and after (name, grade or star, value), the material's icon, the
// count owned over the count needed (red when short), the material's name and
// count, and the diamonds that buy what is missing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/emblem/Module/emblem/wear/EmblemSlotPage.h"

namespace common::Consts {
class ColorTxt;
}
namespace common::uiComponents {
class BitmapEx;
}
namespace engine::text {
class TextField;
}

namespace Module::emblem::wear {

class EmblemMaterialPage : public EmblemSlotPage {
public:
    static constexpr uint32_t GREEN = 0x00FF00;
    static constexpr uint32_t RED = 0xFF0000;

    void setAutobuyTxt(int32_t n);
    int32_t buyCost() const { return _buyCost; }

protected:
    using EmblemSlotPage::EmblemSlotPage;

    static std::string text(int32_t n);
    static void warn(int32_t n);
    static void put(engine::text::TextField* field, const std::string& value,
                    std::optional<uint32_t> color = std::nullopt);

    // The now and after columns' name, grade or star, and value.
    void findNowAndNext();
    void findMaterialRow();
    void clearMaterialRow();
    // Shows `need` of the item definition `cfgId`, each missing one bought for
    // `unitCost` diamonds; true when the bag holds fewer.
    bool showMaterialRow(int32_t cfgId, int32_t need, int32_t unitCost);

    engine::text::TextField *_name1 = nullptr, *_name2 = nullptr, *_lv1 = nullptr, *_lv2 = nullptr;
    engine::text::TextField *_value1 = nullptr, *_value2 = nullptr;

private:
    engine::text::TextField *_autoBuyTxt = nullptr, *_costPicNum = nullptr;
    std::shared_ptr<::common::Consts::ColorTxt> _costItem;
    ::common::uiComponents::BitmapEx* _costPic = nullptr;
    int32_t _buyCost = 0;
};

}  // namespace Module::emblem::wear
