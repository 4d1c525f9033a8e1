#pragma once
// Message and record classes of the server protocol. A class declares each field
// once, with its protocol name and type, through VELMORA_MESSAGE:
//
//   class SCMD9002 : public Socket::Message {
//   public:
//       static constexpr int32_t ERROR_LOGIN_FAIL = 120;
//       VELMORA_MESSAGE(SCMD9002,
//           (Int16, a_ErrCode),
//           (String, b_Content))
//   };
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
// wire order (sorted by name once, at first use).
class ClassInfo {
public:
    using Factory = std::shared_ptr<Message> (*)();
    // `fields` ends with an entry whose name is empty. A `base` class's fields
    // are the class's fields too.
    ClassInfo(const char* name, Factory make, const FieldInfo* fields, const ClassInfo* base = nullptr);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const char* name() const { return mName; }
    std::shared_ptr<Message> make() const { return mMake(); }
    const std::vector<const FieldInfo*>& wireOrder() const { return mOrder; }
    // Names in wire order (tests and diagnostics).
    std::vector<std::string> fieldNames() const;

private:
    const char* mName;
    Factory mMake;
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

template <class E, class = void>
struct ElementTraits;
template <>
struct ElementTraits<int32_t> {
    using type = int32_t;
    static constexpr ElementKind kind = ElementKind::Int;
};
template <>
struct ElementTraits<uint32_t> {
    using type = uint32_t;
    static constexpr ElementKind kind = ElementKind::Uint;
};
template <>
struct ElementTraits<String> {
    using type = std::string;
    static constexpr ElementKind kind = ElementKind::String;
};
template <>
struct ElementTraits<Int8> {
    using type = Int8;
    static constexpr ElementKind kind = ElementKind::Int8;
};
template <>
struct ElementTraits<Int16> {
    using type = Int16;
    static constexpr ElementKind kind = ElementKind::Int16;
};
template <>
struct ElementTraits<Int32> {
    using type = Int32;
    static constexpr ElementKind kind = ElementKind::Int32;
};
template <class R>
struct ElementTraits<R, std::enable_if_t<isMessage<R>>> {
    using type = std::shared_ptr<R>;
    static constexpr ElementKind kind = ElementKind::Record;
};

template <class E>
using ElementType = typename ElementTraits<E>::type;

template <class E>
constexpr auto recordInfo() -> const ClassInfo& (*)() {
    if constexpr (isMessage<E>) return &E::describe;
    else return nullptr;
}

template <class E>
const ElementInfo* elementInfo() {
    using V = std::vector<ElementType<E>>;
    static const ElementInfo info{
        ElementTraits<E>::kind,
        recordInfo<E>(),
        [](const void* a) { return static_cast<const V*>(a)->size(); },
        [](void* a) {
            auto* v = static_cast<V*>(a);
            if (!v->empty()) v->pop_back();
        },
        [](void* a, size_t n) { static_cast<V*>(a)->reserve(n); },
        [](void* a) -> void* {
            auto* v = static_cast<V*>(a);
            if constexpr (isMessage<E>) {
                v->push_back(std::make_shared<E>());
                return static_cast<Message*>(v->back().get());
            } else {
                v->emplace_back();
                return &v->back();
            }
        },
        [](const void* a, size_t i) -> const void* {
            auto* v = static_cast<const V*>(a);
            if constexpr (isMessage<E>) return static_cast<const Message*>((*v)[i].get());
            else return &(*v)[i];
        },
    };
    return &info;
}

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
    static const ElementInfo* element() { return elementInfo<E>(); }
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
        using E = typename ArrayElement<T>::type;
        F v;
        if constexpr (isMessage<E>) v.push_back(std::make_shared<E>());
        else v.emplace_back();
        return v;
    } else if constexpr (std::is_same_v<A, ClassProto>) {
        static_assert(isMessage<typename ArrayElement<T>::type>, "classProto is for arrays of records");
        F v;
        v.emplace_back();  // null: the element class itself
        return v;
    } else if constexpr (std::is_base_of_v<common::BaseData::BaseInt, T>) {
        return F(T(static_cast<int32_t>(a)));
    } else {
        return F(a);
    }
}

template <class C>
std::shared_ptr<Message> make() {
    return std::make_shared<C>();
}

}  // namespace detail
}  // namespace Socket

// ---- declaration macro -------------------------------------------------------

#define VELMORA_PP_PARENS ()
#define VELMORA_PP_EXPAND(...) VELMORA_PP_EXPAND3(VELMORA_PP_EXPAND3(VELMORA_PP_EXPAND3(VELMORA_PP_EXPAND3(__VA_ARGS__))))
#define VELMORA_PP_EXPAND3(...) VELMORA_PP_EXPAND2(VELMORA_PP_EXPAND2(VELMORA_PP_EXPAND2(VELMORA_PP_EXPAND2(__VA_ARGS__))))
#define VELMORA_PP_EXPAND2(...) VELMORA_PP_EXPAND1(VELMORA_PP_EXPAND1(VELMORA_PP_EXPAND1(VELMORA_PP_EXPAND1(__VA_ARGS__))))
#define VELMORA_PP_EXPAND1(...) __VA_ARGS__
#define VELMORA_PP_FOR_EACH(macro, ...) __VA_OPT__(VELMORA_PP_EXPAND(VELMORA_PP_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define VELMORA_PP_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(VELMORA_PP_FOR_EACH_AGAIN VELMORA_PP_PARENS(macro, __VA_ARGS__))
#define VELMORA_PP_FOR_EACH_AGAIN() VELMORA_PP_FOR_EACH_HELPER

#define VELMORA_MESSAGE_MEMBER_(entry) VELMORA_MESSAGE_MEMBER_I_ entry
#define VELMORA_MESSAGE_MEMBER_I_(T_, N_, ...) \
    typename ::Socket::detail::FieldTraits<T_>::type N_ = ::Socket::detail::makeDefault<T_>(__VA_ARGS__);
#define VELMORA_MESSAGE_FIELD_(entry) VELMORA_MESSAGE_FIELD_I_ entry
#define VELMORA_MESSAGE_FIELD_I_(T_, N_, ...)                                                          \
    ::Socket::FieldInfo{#N_, ::Socket::detail::FieldTraits<T_>::kind,                                  \
                        [](::Socket::Message& m) -> void* { return &static_cast<VelmoraSelf&>(m).N_; }, \
                        ::Socket::detail::FieldTraits<T_>::element()},

#define VELMORA_MESSAGE_BODY_(Cls, BasePtr, ...)                                                       \
public:                                                                                                \
    VELMORA_PP_FOR_EACH(VELMORA_MESSAGE_MEMBER_, __VA_ARGS__)                                          \
    static const ::Socket::ClassInfo& describe() {                                                    \
        using VelmoraSelf [[maybe_unused]] = Cls;                                                                     \
        static const ::Socket::FieldInfo fields[] = {VELMORA_PP_FOR_EACH(VELMORA_MESSAGE_FIELD_, __VA_ARGS__) \
                                                         ::Socket::FieldInfo{}};                       \
        static const ::Socket::ClassInfo info(#Cls, &::Socket::detail::make<Cls>, fields, BasePtr);    \
        return info;                                                                                   \
    }                                                                                                  \
    const ::Socket::ClassInfo& classInfo() const override { return describe(); }                     \
    std::string className() const override { return #Cls; }

// A class whose only base is Socket::Message.
#define VELMORA_MESSAGE(Cls, ...) VELMORA_MESSAGE_BODY_(Cls, nullptr, __VA_ARGS__)
// A class derived from another message class `Base`: its fields join Base's.
#define VELMORA_MESSAGE_EXTENDS(Cls, Base, ...) VELMORA_MESSAGE_BODY_(Cls, &Base::describe(), __VA_ARGS__)
