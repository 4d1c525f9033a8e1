/*
 * Sends each line of text, tagged with its channel, to one process-wide sink that setNetSink can
 * swap.
 */
#include "net/Socket/NetLog.h"

#include <cstdio>
#include <cstdlib>

#include "core/GameBase/Log/controller/Log.h"
#include "platform/runtime/lang/Trace.h"

namespace Socket {

namespace {
void defaultSink(NetChannel channel, const std::string& text) {
    // The environment is read once, on the first line to reach this sink; setting the variable
    // later changes nothing.
    static const bool echo = std::getenv("VELMORA_NET_DEBUG") != nullptr;
    if (echo) std::fprintf(stderr, "%s %s\n", channel == NetChannel::Log ? "[net]" : "[trace]", text.c_str());
    if (channel == NetChannel::Log)
        GameBase::Log::controller::Log::Add(text, GameBase::Log::controller::Log::DEBUG);
    else
        runtime::trace(text);
}
NetSink& sink() {
    // Built on first use, so logging from another file's static initialisation still finds a
    // working sink.
    static NetSink s = defaultSink;
    return s;
}
}  // namespace

void netLog(const std::string& text) { sink()(NetChannel::Log, text); }
void netTrace(const std::string& text) { sink()(NetChannel::Trace, text); }

NetSink setNetSink(NetSink s) {
    // Copied before the assignment below overwrites it, so a caller can hand it back later to undo
    // the replacement.
    NetSink previous = sink();
    sink() = s ? std::move(s) : NetSink(defaultSink);
    return previous;
}

}  // namespace Socket
