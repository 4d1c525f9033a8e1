#pragma once
// Where the connection writes. Until the game log is linked in, lines go to a
// replaceable sink (stderr when VELMORA_NET_DEBUG is set, else nowhere).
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
