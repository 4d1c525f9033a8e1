#pragma once
// Where the connection writes: the game log and the debug output by default
// (also stderr when VELMORA_NET_DEBUG is set); tests replace the sink.
//   netLog:   the game log at the debug level (the socket classes log at level 1)
//   netTrace: the debug output (decoding warnings, connect and close lines)
#include <functional>
#include <string>

namespace Socket {

void netLog(const std::string& text);
void netTrace(const std::string& text);

enum class NetChannel { Log, Trace };
using NetSink = std::function<void(NetChannel, const std::string&)>;
// Replaces the sink; returns the previous one. An empty sink restores the default.
NetSink setNetSink(NetSink sink);

}  // namespace Socket
