/*
 * Supplies the definitions behind the codec's own test message classes.
 */
#include "tests/support/CodecTestMessages.h"

#include "net/Socket/MessageDefine.h"

namespace testmsg {

VELMORA_DEFINE_MESSAGES(Bits, Ordered, Leaf, Branch, Tree, Forest, Base, Derived, Empty, EmptyList)

}  // namespace testmsg
