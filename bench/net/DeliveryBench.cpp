// Handing decoded messages to their handlers as the connection does: the
// handler list walked, each handler called and "socket_page_reach" raised after
// it, with allocations per message (the goal is none).
#include <benchmark/benchmark.h>

#include <memory>

#include "net/Socket/CustomSingleSocket.h"
#include "net/Socket/sysCmd/SCMD9005.h"
#include "platform/runtime/events/RuntimeEvents.h"
#include "support/AllocCounter.h"

using namespace Socket;

namespace {

void BM_DeliverMessage(benchmark::State& state) {
    CustomSingleSocket socket;
    auto message = std::make_shared<sysCmd::SCMD9005>();
    int64_t handled = 0, reached = 0;
    std::vector<runtime::Subscription> tokens;
    for (int i = 0; i < state.range(0); ++i)
        tokens.push_back(socket.addCmdListener(9005, CustomSingleSocket::CmdHandler([&handled] { ++handled; })));
    socket.addEventListener(CustomSingleSocket::CMD_REACH, runtime::Listener([&reached](runtime::Event*) { ++reached; }));
    socket.deliver(9005, message);  // the reused event is made on the first delivery
    uint64_t before = benchsupport::allocationCount();
    int64_t messages = 0;
    for (auto _ : state) {
        socket.deliver(9005, message);
        ++messages;
    }
    state.counters["allocs/msg"] = double(benchsupport::allocationCount() - before) / double(messages ? messages : 1);
    state.counters["msgs/s"] = benchmark::Counter(double(messages), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(handled + reached);
}
BENCHMARK(BM_DeliverMessage)->Arg(1)->Arg(3);

}  // namespace
