#pragma once
// The titles' model: the table "title.xml" keyed by type and id (read once, at
// construction), the last own titles (4800) and holders (4803), and the
// queries of the main screen, chat and the titles pop-up. Entries are runs
// {text, color} for ColorTxt::setTxtArr.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/lang/Value.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::title {
class SCMD4800;
class SCMD4803;
class SCMD4803Info;
}  // namespace Socket::title

namespace Module::title::vo {
struct TitleInfoVo;
}

namespace Module::title::manager {

class TitleMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(TitleMgr, Shared, getInstance, Account)
public:
    using Holder = std::shared_ptr<Socket::title::SCMD4803Info>;
    using Row = std::shared_ptr<vo::TitleInfoVo>;
    static constexpr const char* FILE = "title.xml";
    static constexpr int32_t GUILD_TYPE = 4;
    // Separates a title from the next one (a middle dot and a space).
    static constexpr const char* SEPARATOR = "\u00B7 ";

    TitleMgr();
    ~TitleMgr() override;

    std::string className() const override { return "TitleMgr"; }

    Row getTitleBuyTypeAndId(int32_t type, int32_t titleId) const;
    runtime::Array getMyTitle() const;
    // Sorts the stored own titles by type first (so getMyTitle follows that order afterwards).
    runtime::Array getMyAttrs();
    // Holders of places 1 to 4; none before holders came or when they are empty.
    std::optional<std::vector<Holder>> getShowItemInfos() const;
    // Holders of places 4 to 10 of one type; none as above.
    std::optional<std::vector<Holder>> getTourToTenTitleByType(int32_t type) const;
    runtime::Array getPlayerTitleById(int32_t playerId) const;
    runtime::Array getPlayerTitleByFamilyId(int32_t guildId) const;
    // The attribute text of a title ("Attack +30").
    static std::string attrText(const vo::TitleInfoVo& row);

    std::map<std::string, Row> titleDic;
    std::shared_ptr<Socket::title::SCMD4800> scmd4800;
    std::shared_ptr<Socket::title::SCMD4803> scmd4803;
    int32_t currentSelecteType = -1;
    Holder currentSelecteVo;

private:
    void loadTable();
};

}  // namespace Module::title::manager
