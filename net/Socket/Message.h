#pragma once
// Message and record classes of the server protocol. A class declares each field
// once, with its protocol name and type, through VELMORA_MESSAGE (the field-list
// form of platform/runtime/lang/Fields.h), and its package names it in one
// VELMORA_DEFINE_MESSAGES line of its Messages.cpp (MessageDefine.h), where its
// field table, factory and virtuals are compiled:
//
//   class SCMD9002 : public Socket::Message {
//   public:
//       static constexpr int32_t ERROR_LOGIN_FAIL = 120;
//       VELMORA_MESSAGE(SCMD9002,
//           (Int16, a_ErrCode),
//           (String, b_Content))
//   };
//   // net/Socket/sysCmd/Messages.cpp:
//   VELMORA_DEFINE_MESSAGES(SCMD9002, ...)
//
// Each entry is (type, name) or (type, name, default). Types: int, uint, Number,
// String, Int8, Int16, Int32, Int4, Int2, Int1 and Array<E> with E one of int,
// uint, String, Int8, Int16, Int32 or a record class. Defaults: a number for the
// integer types, a text for String; for arrays `proto` (one fresh template
// element, as the constructors of server messages make) or `classProto` (the
// element class itself: a null element). Fields without a default start null
// (String, Int8/16/32) or 0 (int, uint, Number) or empty (Array).
//
// The codec sends the fields sorted by name in character-code order, whatever
// the order of declaration; the order is computed once per class (ClassInfo).
// The class may add constants, constructors and methods of its own; only the
// declared fields travel.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/lang/Fields.h"
#include "platform/runtime/lang/Nullable.h"
#include "platform/runtime/lang/Object.h"
#include "services/common/BaseData/BaseInt.h"

namespace Socket {

using common::BaseData::Int1;
using common::BaseData::Int16;
using common::BaseData::Int2;
using common::BaseData::Int32;
using common::BaseData::Int4;
using common::BaseData::Int8;
using uint = uint32_t;
using Number = double;
using String = runtime::Nullable<std::string>;

template <class E>
struct Array;  // declaration tag: an Array field whose elements are E

struct Proto {};
inline constexpr Proto proto{};
struct ClassProto {};
inline constexpr ClassProto classProto{};

enum class FieldKind : uint8_t { Int, Uint, Number, String, Int8, Int16, Int32, Int4, Int2, Int1, Array };
enum class ElementKind : uint8_t { Int, Uint, String, Int8, Int16, Int32, Record };

class ClassInfo;
class Message;

// How the codec reaches the elements of one array type.
struct ElementInfo {
    ElementKind kind;
    const ClassInfo& (*record)();  // the element class (Record only, else null)
    size_t (*size)(const void* array);
    void (*popBack)(void* array);
    void (*reserve)(void* array, size_t n);
    // Appends a new element and returns its address; for a Record, the new
    // object as a Message*.
    void* (*append)(void* array);
    // Address of element i; for a Record, the object as a const Message* (null
    // for an element that stands for the class itself).
    const void* (*at)(const void* array, size_t i);
};

struct FieldInfo {
    std::string_view name;
    FieldKind kind = FieldKind::Int;
    void* (*member)(Message&) = nullptr;
    const ElementInfo* element = nullptr;
};

// The description of one message or record class: its factory and its fields in
// wire order (sorted by name once, when the class is first described).
class ClassInfo {
public:
    using Factory = std::shared_ptr<Message> (*)();
    // A `base` class's fields are the class's fields too.
    ClassInfo(const char* name, Factory make, const ClassInfo* base, std::vector<FieldInfo> own);
    ClassInfo(ClassInfo&&) = default;

    const char* name() const { return mName; }
    std::shared_ptr<Message> make() const { return mMake(); }
    const std::vector<const FieldInfo*>& wireOrder() const { return mOrder; }
    // The field of that name, or null.
    const FieldInfo* find(std::string_view name) const;
    // Names in wire order (tests and diagnostics).
    std::vector<std::string> fieldNames() const;

private:
    const char* mName;
    Factory mMake;
    std::vector<FieldInfo> mFields;  // base class's first
    runtime::FieldIndex mIndex;
    std::vector<const FieldInfo*> mOrder;
};

// Base of every message and record class: plain public data described by its
// ClassInfo. Shared by std::shared_ptr (handlers receive one).
class Message : public runtime::Object {
public:
    virtual const ClassInfo& classInfo() const = 0;
};

namespace detail {

template <class T>
constexpr bool isMessage = std::is_base_of_v<Message, T>;

// Arrays of the plain element types (Message.cpp); arrays of a record class are
// described by the class's own anchor (velmoraArrayOf).
extern const ElementInfo intElements, uintElements, stringElements, int8Elements, int16Elements, int32Elements;

template <class E, class = void>
struct ElementTraits;
#define VELMORA_ELEMENT_TRAITS(E, T, info)                          \
    template <>                                                      \
    struct ElementTraits<E> {                                        \
        using type = T;                                              \
        static const ElementInfo& elements() { return info; }        \
    };
VELMORA_ELEMENT_TRAITS(int32_t, int32_t, intElements)
VELMORA_ELEMENT_TRAITS(uint32_t, uint32_t, uintElements)
VELMORA_ELEMENT_TRAITS(String, std::string, stringElements)
VELMORA_ELEMENT_TRAITS(Int8, Int8, int8Elements)
VELMORA_ELEMENT_TRAITS(Int16, Int16, int16Elements)
VELMORA_ELEMENT_TRAITS(Int32, Int32, int32Elements)
#undef VELMORA_ELEMENT_TRAITS
template <class R>
struct ElementTraits<R, std::enable_if_t<isMessage<R>>> {
    using type = std::shared_ptr<R>;
    static const ElementInfo& elements() { return R::velmoraArrayOf(); }
};

template <class E>
using ElementType = typename ElementTraits<E>::type;

template <class T>
struct FieldTraits;
template <>
struct FieldTraits<int32_t> {
    using type = int32_t;
    static constexpr FieldKind kind = FieldKind::Int;
    static const ElementInfo* element() { return nullptr; }
};
template <>
struct FieldTraits<uint32_t> {
    using type = uint32_t;
    static constexpr FieldKind kind = FieldKind::Uint;
    static const ElementInfo* element() { return nullptr; }
};
template <>
struct FieldTraits<double> {
    using type = double;
    static constexpr FieldKind kind = FieldKind::Number;
    static const ElementInfo* element() { return nullptr; }
};
template <>
struct FieldTraits<String> {
    using type = String;
    static constexpr FieldKind kind = FieldKind::String;
    static const ElementInfo* element() { return nullptr; }
};
#define VELMORA_BIT_FIELD_TRAITS(T)                                  \
    template <>                                                      \
    struct FieldTraits<T> {                                          \
        using type = runtime::Nullable<T>;                           \
        static constexpr FieldKind kind = FieldKind::T;              \
        static const ElementInfo* element() { return nullptr; }      \
    };
VELMORA_BIT_FIELD_TRAITS(Int8)
VELMORA_BIT_FIELD_TRAITS(Int16)
VELMORA_BIT_FIELD_TRAITS(Int32)
VELMORA_BIT_FIELD_TRAITS(Int4)
VELMORA_BIT_FIELD_TRAITS(Int2)
VELMORA_BIT_FIELD_TRAITS(Int1)
#undef VELMORA_BIT_FIELD_TRAITS
template <class E>
struct FieldTraits<Array<E>> {
    using type = std::vector<ElementType<E>>;
    static constexpr FieldKind kind = FieldKind::Array;
    static const ElementInfo* element() { return &ElementTraits<E>::elements(); }
};

template <class T>
struct ArrayElement;
template <class E>
struct ArrayElement<Array<E>> {
    using type = E;
};

template <class T>
typename FieldTraits<T>::type makeDefault() {
    return {};
}
template <class T, class A>
typename FieldTraits<T>::type makeDefault(const A& a) {
    using F = typename FieldTraits<T>::type;
    if constexpr (std::is_same_v<A, Proto>) {
        F v;
        ElementTraits<typename ArrayElement<T>::type>::elements().append(&v);
        return v;
    } else if constexpr (std::is_same_v<A, ClassProto>) {
        static_assert(isMessage<typename ArrayElement<T>::type>, "classProto is for arrays of records");
        return F(1);  // null: the element class itself
    } else if constexpr (std::is_base_of_v<common::BaseData::BaseInt, T>) {
        return F(T(static_cast<int32_t>(a)));
    } else {
        return F(a);
    }
}

}  // namespace detail
}  // namespace Socket

// ---- declaration macro -------------------------------------------------------

#define VELMORA_MESSAGE_MEMBER_(entry) VELMORA_MESSAGE_MEMBER_I_ entry
#define VELMORA_MESSAGE_MEMBER_I_(T_, N_, ...) \
    typename ::Socket::detail::FieldTraits<T_>::type N_ = ::Socket::detail::makeDefault<T_>(__VA_ARGS__);
#define VELMORA_MESSAGE_EXTRA_ static const ::Socket::ElementInfo& velmoraArrayOf();

// A class whose only base is Socket::Message.
#define VELMORA_MESSAGE(Cls, ...)                                                                        \
    VELMORA_FIELDS_CLASS_(Cls, ::Socket::ClassInfo, classInfo, VELMORA_MESSAGE_MEMBER_, VELMORA_MESSAGE_EXTRA_, , \
                          __VA_ARGS__)
// A class derived from another message class `Base`: its fields join Base's.
#define VELMORA_MESSAGE_EXTENDS(Cls, Base, ...)                                                          \
    VELMORA_FIELDS_CLASS_(Cls, ::Socket::ClassInfo, classInfo, VELMORA_MESSAGE_MEMBER_, VELMORA_MESSAGE_EXTRA_, \
                          v.base(Base::describe());, __VA_ARGS__)
