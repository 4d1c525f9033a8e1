/*
 * Maps a channel code to its asset folder name by scanning a fixed table. PlatformSDK puts the
 * result into its asset paths, so a changed folder text here changes where that channel's files
 * are looked up.
 */
#include "login/GameBase/platform/PlatformName.h"

#include <array>

namespace GameBase::platform {

namespace {

// Editions other than the default and this build's are served by other builds;
// their folders follow one pattern.
struct Row {
    // The channel code, taken from the constants of PlatformName so that the table and the header
    // cannot drift apart in value.
    int32_t code;
    // Points at a string literal, which lives as long as the program, so the row owns nothing.
    const char* folder;
};

// The array takes its size from the rows, so adding a channel needs one new line and no count. The
// constants 18, 22 and 37 are declared in the header but have no row, so they give the empty name.
// Apart from code 1 (common) and code 7 (quokka), each folder is "edition" followed by the code:
// 24 gives "edition24".
constexpr std::array kRows = {
    Row{PlatformName::DEFAULT_PC_DEBUGGER, "common"},
    Row{PlatformName::EDITION_2, "edition2"},
    Row{PlatformName::EDITION_3, "edition3"},
    Row{PlatformName::EDITION_4, "edition4"},
    Row{PlatformName::EDITION_5, "edition5"},
    Row{PlatformName::EDITION_6, "edition6"},
    Row{PlatformName::QUOKKA, "quokka"},
    Row{PlatformName::EDITION_8, "edition8"},
    Row{PlatformName::EDITION_9, "edition9"},
    Row{PlatformName::EDITION_10, "edition10"},
    Row{PlatformName::EDITION_11, "edition11"},
    Row{PlatformName::EDITION_12, "edition12"},
    Row{PlatformName::EDITION_13, "edition13"},
    Row{PlatformName::EDITION_14, "edition14"},
    Row{PlatformName::EDITION_15, "edition15"},
    Row{PlatformName::EDITION_16, "edition16"},
    Row{PlatformName::EDITION_17, "edition17"},
    Row{PlatformName::EDITION_19, "edition19"},
    Row{PlatformName::EDITION_20, "edition20"},
    Row{PlatformName::EDITION_21, "edition21"},
    Row{PlatformName::EDITION_23, "edition23"},
    Row{PlatformName::EDITION_24, "edition24"},
    Row{PlatformName::EDITION_25, "edition25"},
    Row{PlatformName::EDITION_26, "edition26"},
    Row{PlatformName::EDITION_27, "edition27"},
    Row{PlatformName::EDITION_28, "edition28"},
    Row{PlatformName::EDITION_29, "edition29"},
    Row{PlatformName::EDITION_30, "edition30"},
    Row{PlatformName::EDITION_32, "edition32"},
    Row{PlatformName::EDITION_33, "edition33"},
    Row{PlatformName::EDITION_34, "edition34"},
    Row{PlatformName::EDITION_35, "edition35"},
    Row{PlatformName::EDITION_36, "edition36"},
    Row{PlatformName::EDITION_38, "edition38"},
    Row{PlatformName::EDITION_39, "edition39"},
    Row{PlatformName::EDITION_41, "edition41"},
    Row{PlatformName::EDITION_42, "edition42"},
    Row{PlatformName::EDITION_43, "edition43"},
    Row{PlatformName::EDITION_44, "edition44"},
    Row{PlatformName::EDITION_48, "edition48"},
    Row{PlatformName::EDITION_50, "edition50"},
    Row{PlatformName::EDITION_51, "edition51"},
    Row{PlatformName::EDITION_52, "edition52"},
    Row{PlatformName::EDITION_53, "edition53"},
    Row{PlatformName::EDITION_54, "edition54"},
    Row{PlatformName::EDITION_55, "edition55"},
    Row{PlatformName::EDITION_56, "edition56"},
    Row{PlatformName::EDITION_57, "edition57"},
    Row{PlatformName::EDITION_58, "edition58"},
    Row{PlatformName::EDITION_59, "edition59"},
    Row{PlatformName::EDITION_60, "edition60"},
    Row{PlatformName::EDITION_61, "edition61"},
    Row{PlatformName::EDITION_62, "edition62"},
    Row{PlatformName::EDITION_63, "edition63"},
    Row{PlatformName::EDITION_64, "edition64"},
    Row{PlatformName::EDITION_65, "edition65"},
    Row{PlatformName::EDITION_67, "edition67"},
    Row{PlatformName::EDITION_68, "edition68"},
    Row{PlatformName::EDITION_69, "edition69"},
    Row{PlatformName::EDITION_70, "edition70"},
    Row{PlatformName::EDITION_71, "edition71"},
    Row{PlatformName::EDITION_72, "edition72"},
    Row{PlatformName::EDITION_75, "edition75"},
};

}  // namespace

// Looks the code up from the first row on. For example, 7 gives "quokka", 1 gives "common", and 18
// or 31 match no row and give "".
std::string PlatformName::getPlatformName(int32_t code) {
    // The codes have gaps, so a code is not an index into the table and has to be compared row by
    // row. The first match wins; a second row with the same code would never be reached.
    for (const Row& row : kRows)
        if (row.code == code) return row.folder;
    // An unknown code raises nothing. The caller gets an empty folder name, which in an asset path
    // leaves two slashes in a row.
    return "";
}

}  // namespace GameBase::platform
