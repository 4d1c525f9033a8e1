#pragma once
// The one form in which classes of named data (table records, server messages)
// declare their fields, and the parts their families share.
//
// A class lists each field once, as (type, name) or (type, name, default), in
// its family's macro (VELMORA_RECORD in Record.h, VELMORA_MESSAGE in
// net/Socket/Message.h). The macro declares the members and a field visitor;
// the class's description (field table, factory), constructor, destructor and
// virtuals are compiled once, in the .cpp that names the class in the family's
// VELMORA_DEFINE_... line, not in every file that includes or builds the class.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace runtime {

// The fields of one class (its base classes' first) ordered by name in
// character codes, built once per class: look-up by name is a binary search,
// and the order is the server messages' wire order.
class FieldIndex {
public:
    struct Entry {
        std::string_view name;
        uint32_t position;  // in declaration order, base classes first
    };
    static constexpr size_t npos = static_cast<size_t>(-1);

    FieldIndex() = default;
    explicit FieldIndex(const std::vector<std::string_view>& names);

    // Position of the field, or npos.
    size_t find(std::string_view name) const;
    const std::vector<Entry>& byName() const { return mSorted; }

private:
    std::vector<Entry> mSorted;
};

// Offset of a member from the family's base (Record, Message) of the object
// that holds it; fields are reached by offset, so a field adds no code.
inline uint32_t fieldOffset(const void* base, const void* member) {
    return static_cast<uint32_t>(static_cast<const char*>(member) - static_cast<const char*>(base));
}

}  // namespace runtime

// ---- the shared class part ---------------------------------------------------
//
// Cls: the class; Desc: its description type, returned by the static
// describe() and by the virtual Virtual(); Member(entry) declares one member;
// BaseVisit: the visitor's first statement (a base class's fields) or nothing.
// The visitor is handed an instance of the class and sees each member, with
// its declared default when there is one: v.field("name", p.name[, default]).
#define VELMORA_FIELDS_CLASS_(Cls, Desc, Virtual, Member, BaseVisit, ...)     \
public:                                                                      \
    VELMORA_PP_FOR_EACH(Member, __VA_ARGS__)                                 \
    static constexpr const char* velmoraClassName = #Cls;                    \
    Cls();                                                                   \
    ~Cls() override;                                                         \
    static const Desc& describe();                                           \
    const Desc& Virtual() const override;                                    \
    template <class VelmoraVisitor>                                          \
    static void velmoraFields([[maybe_unused]] VelmoraVisitor& v, [[maybe_unused]] Cls& p) { \
        BaseVisit VELMORA_PP_FOR_EACH(VELMORA_FIELDS_VISIT_, __VA_ARGS__)    \
    }

#define VELMORA_FIELDS_VISIT_(entry) VELMORA_FIELDS_VISIT_I_ entry
#define VELMORA_FIELDS_VISIT_I_(T_, N_, ...) v.field(#N_, p.N_ __VA_OPT__(, __VA_ARGS__));

// The anchor: the destructor, describe() and the virtual, compiled in one
// file, inside the class's namespace (the family adds the constructor).
// Build<Cls>() makes the description.
#define VELMORA_FIELDS_DEFINE_(Cls, Desc, Virtual, Build) \
    Cls::~Cls() = default;                                \
    const Desc& Cls::describe() {                         \
        static const Desc description = Build<Cls>();     \
        return description;                               \
    }                                                     \
    const Desc& Cls::Virtual() const { return describe(); }

// ---- VELMORA_PP_FOR_EACH(macro, a, b, ...): macro(a) macro(b) ... ------------
// Linear (one expansion step per entry); at most 128 entries.
#define VELMORA_PP_CAT(a, b) VELMORA_PP_CAT_I(a, b)
#define VELMORA_PP_CAT_I(a, b) a##b
#define VELMORA_PP_FOR_EACH(m, ...) \
    __VA_OPT__(VELMORA_PP_CAT(VELMORA_PP_FE_, VELMORA_PP_COUNT(__VA_ARGS__))(m, __VA_ARGS__))
// clang-format off
#define VELMORA_PP_COUNT(...) VELMORA_PP_COUNT_I(__VA_ARGS__, 128, 127, 126, 125, 124, 123, 122, 121, 120, 119, 118, 117, 116, 115, 114, 113, 112, 111, 110, 109, 108, 107, 106, 105, 104, 103, 102, 101, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, 85, 84, 83, 82, 81, 80, 79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67, 66, 65, 64, 63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
#define VELMORA_PP_COUNT_I(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62, _63, _64, _65, _66, _67, _68, _69, _70, _71, _72, _73, _74, _75, _76, _77, _78, _79, _80, _81, _82, _83, _84, _85, _86, _87, _88, _89, _90, _91, _92, _93, _94, _95, _96, _97, _98, _99, _100, _101, _102, _103, _104, _105, _106, _107, _108, _109, _110, _111, _112, _113, _114, _115, _116, _117, _118, _119, _120, _121, _122, _123, _124, _125, _126, _127, _128, n, ...) n
#define VELMORA_PP_FE_1(m, a) m(a)
#define VELMORA_PP_FE_2(m, a, ...) m(a) VELMORA_PP_FE_1(m, __VA_ARGS__)
#define VELMORA_PP_FE_3(m, a, ...) m(a) VELMORA_PP_FE_2(m, __VA_ARGS__)
#define VELMORA_PP_FE_4(m, a, ...) m(a) VELMORA_PP_FE_3(m, __VA_ARGS__)
#define VELMORA_PP_FE_5(m, a, ...) m(a) VELMORA_PP_FE_4(m, __VA_ARGS__)
#define VELMORA_PP_FE_6(m, a, ...) m(a) VELMORA_PP_FE_5(m, __VA_ARGS__)
#define VELMORA_PP_FE_7(m, a, ...) m(a) VELMORA_PP_FE_6(m, __VA_ARGS__)
#define VELMORA_PP_FE_8(m, a, ...) m(a) VELMORA_PP_FE_7(m, __VA_ARGS__)
#define VELMORA_PP_FE_9(m, a, ...) m(a) VELMORA_PP_FE_8(m, __VA_ARGS__)
#define VELMORA_PP_FE_10(m, a, ...) m(a) VELMORA_PP_FE_9(m, __VA_ARGS__)
#define VELMORA_PP_FE_11(m, a, ...) m(a) VELMORA_PP_FE_10(m, __VA_ARGS__)
#define VELMORA_PP_FE_12(m, a, ...) m(a) VELMORA_PP_FE_11(m, __VA_ARGS__)
#define VELMORA_PP_FE_13(m, a, ...) m(a) VELMORA_PP_FE_12(m, __VA_ARGS__)
#define VELMORA_PP_FE_14(m, a, ...) m(a) VELMORA_PP_FE_13(m, __VA_ARGS__)
#define VELMORA_PP_FE_15(m, a, ...) m(a) VELMORA_PP_FE_14(m, __VA_ARGS__)
#define VELMORA_PP_FE_16(m, a, ...) m(a) VELMORA_PP_FE_15(m, __VA_ARGS__)
#define VELMORA_PP_FE_17(m, a, ...) m(a) VELMORA_PP_FE_16(m, __VA_ARGS__)
#define VELMORA_PP_FE_18(m, a, ...) m(a) VELMORA_PP_FE_17(m, __VA_ARGS__)
#define VELMORA_PP_FE_19(m, a, ...) m(a) VELMORA_PP_FE_18(m, __VA_ARGS__)
#define VELMORA_PP_FE_20(m, a, ...) m(a) VELMORA_PP_FE_19(m, __VA_ARGS__)
#define VELMORA_PP_FE_21(m, a, ...) m(a) VELMORA_PP_FE_20(m, __VA_ARGS__)
#define VELMORA_PP_FE_22(m, a, ...) m(a) VELMORA_PP_FE_21(m, __VA_ARGS__)
#define VELMORA_PP_FE_23(m, a, ...) m(a) VELMORA_PP_FE_22(m, __VA_ARGS__)
#define VELMORA_PP_FE_24(m, a, ...) m(a) VELMORA_PP_FE_23(m, __VA_ARGS__)
#define VELMORA_PP_FE_25(m, a, ...) m(a) VELMORA_PP_FE_24(m, __VA_ARGS__)
#define VELMORA_PP_FE_26(m, a, ...) m(a) VELMORA_PP_FE_25(m, __VA_ARGS__)
#define VELMORA_PP_FE_27(m, a, ...) m(a) VELMORA_PP_FE_26(m, __VA_ARGS__)
#define VELMORA_PP_FE_28(m, a, ...) m(a) VELMORA_PP_FE_27(m, __VA_ARGS__)
#define VELMORA_PP_FE_29(m, a, ...) m(a) VELMORA_PP_FE_28(m, __VA_ARGS__)
#define VELMORA_PP_FE_30(m, a, ...) m(a) VELMORA_PP_FE_29(m, __VA_ARGS__)
#define VELMORA_PP_FE_31(m, a, ...) m(a) VELMORA_PP_FE_30(m, __VA_ARGS__)
#define VELMORA_PP_FE_32(m, a, ...) m(a) VELMORA_PP_FE_31(m, __VA_ARGS__)
#define VELMORA_PP_FE_33(m, a, ...) m(a) VELMORA_PP_FE_32(m, __VA_ARGS__)
#define VELMORA_PP_FE_34(m, a, ...) m(a) VELMORA_PP_FE_33(m, __VA_ARGS__)
#define VELMORA_PP_FE_35(m, a, ...) m(a) VELMORA_PP_FE_34(m, __VA_ARGS__)
#define VELMORA_PP_FE_36(m, a, ...) m(a) VELMORA_PP_FE_35(m, __VA_ARGS__)
#define VELMORA_PP_FE_37(m, a, ...) m(a) VELMORA_PP_FE_36(m, __VA_ARGS__)
#define VELMORA_PP_FE_38(m, a, ...) m(a) VELMORA_PP_FE_37(m, __VA_ARGS__)
#define VELMORA_PP_FE_39(m, a, ...) m(a) VELMORA_PP_FE_38(m, __VA_ARGS__)
#define VELMORA_PP_FE_40(m, a, ...) m(a) VELMORA_PP_FE_39(m, __VA_ARGS__)
#define VELMORA_PP_FE_41(m, a, ...) m(a) VELMORA_PP_FE_40(m, __VA_ARGS__)
#define VELMORA_PP_FE_42(m, a, ...) m(a) VELMORA_PP_FE_41(m, __VA_ARGS__)
#define VELMORA_PP_FE_43(m, a, ...) m(a) VELMORA_PP_FE_42(m, __VA_ARGS__)
#define VELMORA_PP_FE_44(m, a, ...) m(a) VELMORA_PP_FE_43(m, __VA_ARGS__)
#define VELMORA_PP_FE_45(m, a, ...) m(a) VELMORA_PP_FE_44(m, __VA_ARGS__)
#define VELMORA_PP_FE_46(m, a, ...) m(a) VELMORA_PP_FE_45(m, __VA_ARGS__)
#define VELMORA_PP_FE_47(m, a, ...) m(a) VELMORA_PP_FE_46(m, __VA_ARGS__)
#define VELMORA_PP_FE_48(m, a, ...) m(a) VELMORA_PP_FE_47(m, __VA_ARGS__)
#define VELMORA_PP_FE_49(m, a, ...) m(a) VELMORA_PP_FE_48(m, __VA_ARGS__)
#define VELMORA_PP_FE_50(m, a, ...) m(a) VELMORA_PP_FE_49(m, __VA_ARGS__)
#define VELMORA_PP_FE_51(m, a, ...) m(a) VELMORA_PP_FE_50(m, __VA_ARGS__)
#define VELMORA_PP_FE_52(m, a, ...) m(a) VELMORA_PP_FE_51(m, __VA_ARGS__)
#define VELMORA_PP_FE_53(m, a, ...) m(a) VELMORA_PP_FE_52(m, __VA_ARGS__)
#define VELMORA_PP_FE_54(m, a, ...) m(a) VELMORA_PP_FE_53(m, __VA_ARGS__)
#define VELMORA_PP_FE_55(m, a, ...) m(a) VELMORA_PP_FE_54(m, __VA_ARGS__)
#define VELMORA_PP_FE_56(m, a, ...) m(a) VELMORA_PP_FE_55(m, __VA_ARGS__)
#define VELMORA_PP_FE_57(m, a, ...) m(a) VELMORA_PP_FE_56(m, __VA_ARGS__)
#define VELMORA_PP_FE_58(m, a, ...) m(a) VELMORA_PP_FE_57(m, __VA_ARGS__)
#define VELMORA_PP_FE_59(m, a, ...) m(a) VELMORA_PP_FE_58(m, __VA_ARGS__)
#define VELMORA_PP_FE_60(m, a, ...) m(a) VELMORA_PP_FE_59(m, __VA_ARGS__)
#define VELMORA_PP_FE_61(m, a, ...) m(a) VELMORA_PP_FE_60(m, __VA_ARGS__)
#define VELMORA_PP_FE_62(m, a, ...) m(a) VELMORA_PP_FE_61(m, __VA_ARGS__)
#define VELMORA_PP_FE_63(m, a, ...) m(a) VELMORA_PP_FE_62(m, __VA_ARGS__)
#define VELMORA_PP_FE_64(m, a, ...) m(a) VELMORA_PP_FE_63(m, __VA_ARGS__)
#define VELMORA_PP_FE_65(m, a, ...) m(a) VELMORA_PP_FE_64(m, __VA_ARGS__)
#define VELMORA_PP_FE_66(m, a, ...) m(a) VELMORA_PP_FE_65(m, __VA_ARGS__)
#define VELMORA_PP_FE_67(m, a, ...) m(a) VELMORA_PP_FE_66(m, __VA_ARGS__)
#define VELMORA_PP_FE_68(m, a, ...) m(a) VELMORA_PP_FE_67(m, __VA_ARGS__)
#define VELMORA_PP_FE_69(m, a, ...) m(a) VELMORA_PP_FE_68(m, __VA_ARGS__)
#define VELMORA_PP_FE_70(m, a, ...) m(a) VELMORA_PP_FE_69(m, __VA_ARGS__)
#define VELMORA_PP_FE_71(m, a, ...) m(a) VELMORA_PP_FE_70(m, __VA_ARGS__)
#define VELMORA_PP_FE_72(m, a, ...) m(a) VELMORA_PP_FE_71(m, __VA_ARGS__)
#define VELMORA_PP_FE_73(m, a, ...) m(a) VELMORA_PP_FE_72(m, __VA_ARGS__)
#define VELMORA_PP_FE_74(m, a, ...) m(a) VELMORA_PP_FE_73(m, __VA_ARGS__)
#define VELMORA_PP_FE_75(m, a, ...) m(a) VELMORA_PP_FE_74(m, __VA_ARGS__)
#define VELMORA_PP_FE_76(m, a, ...) m(a) VELMORA_PP_FE_75(m, __VA_ARGS__)
#define VELMORA_PP_FE_77(m, a, ...) m(a) VELMORA_PP_FE_76(m, __VA_ARGS__)
#define VELMORA_PP_FE_78(m, a, ...) m(a) VELMORA_PP_FE_77(m, __VA_ARGS__)
#define VELMORA_PP_FE_79(m, a, ...) m(a) VELMORA_PP_FE_78(m, __VA_ARGS__)
#define VELMORA_PP_FE_80(m, a, ...) m(a) VELMORA_PP_FE_79(m, __VA_ARGS__)
#define VELMORA_PP_FE_81(m, a, ...) m(a) VELMORA_PP_FE_80(m, __VA_ARGS__)
#define VELMORA_PP_FE_82(m, a, ...) m(a) VELMORA_PP_FE_81(m, __VA_ARGS__)
#define VELMORA_PP_FE_83(m, a, ...) m(a) VELMORA_PP_FE_82(m, __VA_ARGS__)
#define VELMORA_PP_FE_84(m, a, ...) m(a) VELMORA_PP_FE_83(m, __VA_ARGS__)
#define VELMORA_PP_FE_85(m, a, ...) m(a) VELMORA_PP_FE_84(m, __VA_ARGS__)
#define VELMORA_PP_FE_86(m, a, ...) m(a) VELMORA_PP_FE_85(m, __VA_ARGS__)
#define VELMORA_PP_FE_87(m, a, ...) m(a) VELMORA_PP_FE_86(m, __VA_ARGS__)
#define VELMORA_PP_FE_88(m, a, ...) m(a) VELMORA_PP_FE_87(m, __VA_ARGS__)
#define VELMORA_PP_FE_89(m, a, ...) m(a) VELMORA_PP_FE_88(m, __VA_ARGS__)
#define VELMORA_PP_FE_90(m, a, ...) m(a) VELMORA_PP_FE_89(m, __VA_ARGS__)
#define VELMORA_PP_FE_91(m, a, ...) m(a) VELMORA_PP_FE_90(m, __VA_ARGS__)
#define VELMORA_PP_FE_92(m, a, ...) m(a) VELMORA_PP_FE_91(m, __VA_ARGS__)
#define VELMORA_PP_FE_93(m, a, ...) m(a) VELMORA_PP_FE_92(m, __VA_ARGS__)
#define VELMORA_PP_FE_94(m, a, ...) m(a) VELMORA_PP_FE_93(m, __VA_ARGS__)
#define VELMORA_PP_FE_95(m, a, ...) m(a) VELMORA_PP_FE_94(m, __VA_ARGS__)
#define VELMORA_PP_FE_96(m, a, ...) m(a) VELMORA_PP_FE_95(m, __VA_ARGS__)
#define VELMORA_PP_FE_97(m, a, ...) m(a) VELMORA_PP_FE_96(m, __VA_ARGS__)
#define VELMORA_PP_FE_98(m, a, ...) m(a) VELMORA_PP_FE_97(m, __VA_ARGS__)
#define VELMORA_PP_FE_99(m, a, ...) m(a) VELMORA_PP_FE_98(m, __VA_ARGS__)
#define VELMORA_PP_FE_100(m, a, ...) m(a) VELMORA_PP_FE_99(m, __VA_ARGS__)
#define VELMORA_PP_FE_101(m, a, ...) m(a) VELMORA_PP_FE_100(m, __VA_ARGS__)
#define VELMORA_PP_FE_102(m, a, ...) m(a) VELMORA_PP_FE_101(m, __VA_ARGS__)
#define VELMORA_PP_FE_103(m, a, ...) m(a) VELMORA_PP_FE_102(m, __VA_ARGS__)
#define VELMORA_PP_FE_104(m, a, ...) m(a) VELMORA_PP_FE_103(m, __VA_ARGS__)
#define VELMORA_PP_FE_105(m, a, ...) m(a) VELMORA_PP_FE_104(m, __VA_ARGS__)
#define VELMORA_PP_FE_106(m, a, ...) m(a) VELMORA_PP_FE_105(m, __VA_ARGS__)
#define VELMORA_PP_FE_107(m, a, ...) m(a) VELMORA_PP_FE_106(m, __VA_ARGS__)
#define VELMORA_PP_FE_108(m, a, ...) m(a) VELMORA_PP_FE_107(m, __VA_ARGS__)
#define VELMORA_PP_FE_109(m, a, ...) m(a) VELMORA_PP_FE_108(m, __VA_ARGS__)
#define VELMORA_PP_FE_110(m, a, ...) m(a) VELMORA_PP_FE_109(m, __VA_ARGS__)
#define VELMORA_PP_FE_111(m, a, ...) m(a) VELMORA_PP_FE_110(m, __VA_ARGS__)
#define VELMORA_PP_FE_112(m, a, ...) m(a) VELMORA_PP_FE_111(m, __VA_ARGS__)
#define VELMORA_PP_FE_113(m, a, ...) m(a) VELMORA_PP_FE_112(m, __VA_ARGS__)
#define VELMORA_PP_FE_114(m, a, ...) m(a) VELMORA_PP_FE_113(m, __VA_ARGS__)
#define VELMORA_PP_FE_115(m, a, ...) m(a) VELMORA_PP_FE_114(m, __VA_ARGS__)
#define VELMORA_PP_FE_116(m, a, ...) m(a) VELMORA_PP_FE_115(m, __VA_ARGS__)
#define VELMORA_PP_FE_117(m, a, ...) m(a) VELMORA_PP_FE_116(m, __VA_ARGS__)
#define VELMORA_PP_FE_118(m, a, ...) m(a) VELMORA_PP_FE_117(m, __VA_ARGS__)
#define VELMORA_PP_FE_119(m, a, ...) m(a) VELMORA_PP_FE_118(m, __VA_ARGS__)
#define VELMORA_PP_FE_120(m, a, ...) m(a) VELMORA_PP_FE_119(m, __VA_ARGS__)
#define VELMORA_PP_FE_121(m, a, ...) m(a) VELMORA_PP_FE_120(m, __VA_ARGS__)
#define VELMORA_PP_FE_122(m, a, ...) m(a) VELMORA_PP_FE_121(m, __VA_ARGS__)
#define VELMORA_PP_FE_123(m, a, ...) m(a) VELMORA_PP_FE_122(m, __VA_ARGS__)
#define VELMORA_PP_FE_124(m, a, ...) m(a) VELMORA_PP_FE_123(m, __VA_ARGS__)
#define VELMORA_PP_FE_125(m, a, ...) m(a) VELMORA_PP_FE_124(m, __VA_ARGS__)
#define VELMORA_PP_FE_126(m, a, ...) m(a) VELMORA_PP_FE_125(m, __VA_ARGS__)
#define VELMORA_PP_FE_127(m, a, ...) m(a) VELMORA_PP_FE_126(m, __VA_ARGS__)
#define VELMORA_PP_FE_128(m, a, ...) m(a) VELMORA_PP_FE_127(m, __VA_ARGS__)
// clang-format on
