/*
 * Passes the life cycle's requests to close and to watch the connection on to the shared
 * CustomSocket.
 */
#include "net/Answers/GlobalEventCenterNetAnswers.h"

#include "net/Socket/CustomSocket.h"

namespace velmora::answers {

void GlobalEventCenterNetAnswers::socketClose() { Socket::CustomSocket::getInstance().close(); }

void GlobalEventCenterNetAnswers::socketMonitor() { Socket::CustomSocket::getInstance().socketMonitor(); }

}  // namespace velmora::answers
