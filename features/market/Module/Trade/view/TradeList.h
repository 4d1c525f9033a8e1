/*
 * Both lists share one row type and one boxing format and differ just in the measures their
 * constructors pass down. Listings enter through box and come back through unbox when a row is
 * filled or updated.
 */
#pragma once
// The listing lists of the two trading-house pages: the buy page's rows 112
// high, the sell page's 116 high and 5 apart.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/common/uiComponents/LMList/LMList.h"

namespace Module::Trade::Record {
class TradeInfo;
}

namespace Module::Trade::view {

class TradeList : public ::common::uiComponents::LMList::LMList {
public:
    using Info = std::shared_ptr<Record::TradeInfo>;

    TradeList() : TradeList(112, 0) {}
    std::string className() const override { return "TradeList"; }

    static runtime::Value box(const Info& info) { return runtime::Value::box(info); }
    // Yields null when the value holds no Info, so row code must accept a null listing; otherwise
    // the returned pointer shares ownership with the boxed one.
    static Info unbox(const runtime::Value& data) {
        const Info* info = data.unbox<Info>();
        return info ? *info : nullptr;
    }
    DisplayObjectPtr fillCell(const runtime::Value& data) override;
    void updateCell(const DisplayObjectPtr& renderer, const runtime::Value& data) override;

protected:
    TradeList(int32_t rowHeight, int32_t rowSpace) : LMList(595, rowHeight, 8, 0, 1, 1, rowSpace, 0) {}
};

class TradeList2 : public TradeList {
public:
    TradeList2() : TradeList(116, 5) {}
    std::string className() const override { return "TradeList2"; }
};

}  // namespace Module::Trade::view
