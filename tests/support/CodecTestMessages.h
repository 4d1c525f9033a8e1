#pragma once
// Message classes that exercise the codec where the client's own catalogue does
// not (bit fields, Numbers, every array form, nesting, inheritance).
#include "net/Socket/Message.h"

namespace testmsg {

using namespace Socket;

class Bits : public Message {
public:
    // Declared out of order on purpose: the names decide the wire order.
    VELMORA_MESSAGE(Bits,
        (Int1, e_one),
        (Int4, a_four),
        (Int8, d_byte),
        (Int2, b_two),
        (Int1, c_one))
};

class Ordered : public Message {
public:
    VELMORA_MESSAGE(Ordered,
        (int, d_guildContent),
        (int, d1_guildName),
        (int, b_lower),
        (int, B_upper),
        (int, value),
        (int, type),
        (int, c1_buffUniqueId),
        (int, c_remainTime))
};

class Leaf : public Message {
public:
    VELMORA_MESSAGE(Leaf,
        (Int16, a_id),
        (String, b_name))
};

class Branch : public Message {
public:
    VELMORA_MESSAGE(Branch,
        (int, a_n),
        (Array<Leaf>, b_leaves, proto))
};

class Tree : public Message {
public:
    VELMORA_MESSAGE(Tree,
        (Array<Branch>, a_branches, proto),
        (Array<int>, b_ints, proto),
        (Array<Int16>, c_shorts, proto),
        (Array<String>, d_texts, proto),
        (Array<Leaf>, e_classOnly, classProto),
        (uint, f_u),
        (Number, g_n))
};

// Trees as array elements: elements the decoder makes have arrays of every
// template kind.
class Forest : public Message {
public:
    VELMORA_MESSAGE(Forest,
        (Array<Tree>, a_trees, proto))
};

class Base : public Message {
public:
    VELMORA_MESSAGE(Base,
        (Int8, b_base))
};

class Derived : public Base {
public:
    VELMORA_MESSAGE_EXTENDS(Derived, Base,
        (Int8, a_own),
        (Int8, c_own))
};

class Empty : public Message {
public:
    VELMORA_MESSAGE(Empty)
};

class EmptyList : public Message {
public:
    VELMORA_MESSAGE(EmptyList,
        (Array<Empty>, a_list, proto))
};

}  // namespace testmsg
