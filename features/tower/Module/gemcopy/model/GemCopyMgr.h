#pragma once
// The gem tower's model: the stage table (read asynchronously; every stage
// look-up is null until the read has ended, which "CFG_PARSE_COMPLETE" on the
// model tells), the player's stage, resets and excluded heroes from the
// server, the heroes chosen for the next challenge, and the latest report of
// the emblem tower's automatic run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/Socket/MercId.h"
#include "platform/runtime/lang/Subscription.h"
#include "services/MVCBase/MGManager.h"
#include "services/common/Singleton/Singleton.h"

namespace Socket::gemcopyCmd {
class CCMD2301;
class SCMD2015;
}  // namespace Socket::gemcopyCmd

namespace Module::YingLingNew::Start::model::vo {
class MercBaseInfo;
}

namespace Module::gemcopy::vo {
class GemCopyVo;
}

namespace Module::gemcopy::model {

class GemCopyMgr : public MVCBase::MGManager {
    VELMORA_SINGLETON(GemCopyMgr, Shared, getInstance, Account)
public:
    using Stage = std::shared_ptr<vo::GemCopyVo>;
    using MercId = Socket::MercId;
    static constexpr const char* CFG_FILE = "copy_gem.xml";
    // System value: the seconds one floor of an automatic run lasts.
    static constexpr int32_t SYS_AUTO_FLOOR_SECONDS = 156;

    // The automatic run as the server clock stands.
    struct AutoInfo {
        int32_t floor = 0;  // the highest floor begun
        int64_t point = 0;  // of the floors ended
        int64_t gold = 0;
        bool isEnd = true;
    };

    GemCopyMgr();
    ~GemCopyMgr() override;
    std::string className() const override { return "GemCopyMgr"; }
    void dispose() override;

    // (Re)reads the stage table; "CFG_PARSE_COMPLETE" on the model when it has ended.
    void parseXml();
    bool reading() const { return mReading; }
    // The first stage of that round and number; null while the table is read.
    Stage getGemCopyVo(int32_t round, int32_t stage);
    // The first stage of the round.
    Stage getRetuen(int32_t round, int32_t stage);
    Stage curGemCopyVo();

    void setProgress(int32_t round, int32_t stage);
    int32_t getCurSmallBout() const { return _curSmallBout; }
    int32_t getCurBigBout() const { return _curBigBout; }
    void setResetInfo(int32_t free, int32_t paid, int32_t vipLevel);
    int32_t freeResetCount() const { return _freeResetCount; }
    int32_t costResetCount() const { return _costResetCount; }
    int32_t needVipLevel() const { return _needVipLevel; }

    void addPaiChu(MercId mercId);
    bool isPaichu(MercId mercId) const;
    void clearPaichu();
    const std::vector<MercId>& paichu() const { return _paichu; }

    // The chosen heroes still in line-up 1, in choice order.
    std::vector<MercId> CurSelects() const;
    void setCurSelects(std::vector<MercId> ids) { _curSelects = std::move(ids); }
    bool selectMerc(MercId mercId);
    void unSelectedMerc(MercId mercId);
    bool isSelected(MercId mercId) const;
    size_t selectedNum() const { return CurSelects().size(); }
    void clearCurSelectes() { _curSelects.clear(); }
    std::shared_ptr<Socket::gemcopyCmd::CCMD2301> challengeCmd() const;
    // Line-up 1 in the store's order, the excluded heroes first.
    std::vector<std::shared_ptr<YingLingNew::Start::model::vo::MercBaseInfo>> mercArr() const;

    // The latest automatic-run report, its floors by ascending end time.
    std::shared_ptr<Socket::gemcopyCmd::SCMD2015> scmd2015;
    int32_t AutoMode() const;
    // The latest floor end time in server seconds; 0 without a run.
    int64_t AutoEndTime() const;
    AutoInfo CurrentAutoInfo() const;

private:
    void parseXmlAsyOk(const std::string& error);

    std::shared_ptr<runtime::Array> _cfgArr;
    bool mReading = false;
    int32_t _curBigBout = 0;
    int32_t _curSmallBout = 0;
    std::vector<MercId> _curSelects;
    std::vector<MercId> _paichu;
    int32_t _freeResetCount = 0;
    int32_t _costResetCount = 0;
    int32_t _needVipLevel = 0;
    runtime::Subscriptions mSubs;
};

}  // namespace Module::gemcopy::model
