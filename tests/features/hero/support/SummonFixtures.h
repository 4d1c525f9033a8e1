#pragma once
// The summoning tests' world: four summon kinds (two paid, two free) and the
// server's summoning messages as the tests write them.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>

namespace testsupport {
class TempDir;
}
namespace Socket::yinglingCmd {
class SCMD1514;
class SCMD1526;
class SCMD1528;
}  // namespace Socket::yinglingCmd

namespace herotest {

// Summon kinds: gold 1000; diamonds 280; free with three uses a day; free
// without a daily limit.
constexpr int32_t KIND_GOLD = 1;
constexpr int32_t KIND_DIAMOND = 2;
constexpr int32_t KIND_FREE = 3;
constexpr int32_t KIND_DAILY = 10;
constexpr int32_t GOLD_PRICE = 1000;
constexpr int32_t DIAMOND_PRICE = 280;
// The server's time at the start of every summoning test, in seconds.
constexpr int32_t NOW_S = 1'800'000'000;

// "yl_zh.xml" with the four kinds, below the bundle's tables.
void writeSummonKinds(testsupport::TempDir& bundle);

std::shared_ptr<Socket::yinglingCmd::SCMD1526> freeMoments(std::initializer_list<std::pair<int32_t, int32_t>> kinds);
std::shared_ptr<Socket::yinglingCmd::SCMD1528> freeUses(std::initializer_list<std::pair<int32_t, int32_t>> kinds);
// Entries {type, cfgId, count, flag}.
std::shared_ptr<Socket::yinglingCmd::SCMD1514> drawOf(
    std::initializer_list<std::tuple<int32_t, int32_t, int32_t, int32_t>> entries);

}  // namespace herotest
