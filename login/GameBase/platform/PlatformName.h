/*
 * Gives each channel edition a fixed number and offers one lookup from that number to a folder
 * name. The constants are plain int32_t values, so the lookup accepts numbers that have no
 * constant as well. PlatformSDK uses the default code for shared files and its own channel code
 * for the rest.
 */
#pragma once
// The channel editions by code, and the asset folder of each (OSAssets/<os>/<folder>/).
// This build serves two of them: the default folder shared by all channels, and its
// own channel. Codes without a folder give the empty name.
#include <cstdint>
#include <string>

namespace GameBase::platform {

// Adding a channel takes two steps: a constant here and a row in the table of the source file.
// With the constant alone, getPlatformName returns the empty name.
class PlatformName {
public:
    // Holds only static members, so no object can be made.
    PlatformName() = delete;

    // The code that toOSAssetsFilePath uses when the caller asks for the default folder; it maps
    // to "common".
    static constexpr int32_t DEFAULT_PC_DEBUGGER = 1;
    static constexpr int32_t EDITION_2 = 2;
    static constexpr int32_t EDITION_3 = 3;
    static constexpr int32_t EDITION_4 = 4;
    static constexpr int32_t EDITION_5 = 5;
    static constexpr int32_t EDITION_6 = 6;
    // Equal to the starting value of PlatformSDK::PLATFORM_NAME, which is written there as a plain
    // 7. The two must be changed together.
    static constexpr int32_t QUOKKA = 7;
    static constexpr int32_t EDITION_8 = 8;
    static constexpr int32_t EDITION_9 = 9;
    static constexpr int32_t EDITION_10 = 10;
    static constexpr int32_t EDITION_11 = 11;
    static constexpr int32_t EDITION_12 = 12;
    static constexpr int32_t EDITION_13 = 13;
    static constexpr int32_t EDITION_14 = 14;
    static constexpr int32_t EDITION_15 = 15;
    static constexpr int32_t EDITION_16 = 16;
    static constexpr int32_t EDITION_17 = 17;
    // Has no row in the folder table, so its name is empty.
    static constexpr int32_t EDITION_18 = 18;
    static constexpr int32_t EDITION_19 = 19;
    static constexpr int32_t EDITION_20 = 20;
    static constexpr int32_t EDITION_21 = 21;
    // Also without a folder row.
    static constexpr int32_t EDITION_22 = 22;
    static constexpr int32_t EDITION_23 = 23;
    static constexpr int32_t EDITION_24 = 24;
    static constexpr int32_t EDITION_25 = 25;
    static constexpr int32_t EDITION_26 = 26;
    static constexpr int32_t EDITION_27 = 27;
    static constexpr int32_t EDITION_28 = 28;
    static constexpr int32_t EDITION_29 = 29;
    static constexpr int32_t EDITION_30 = 30;
    // The numbering is not continuous: 31 is skipped here, and further down 40, 45 to 47, 49, 66,
    // 73 and 74 are missing too. Do not loop over a range of codes and expect each to be a
    // channel.
    static constexpr int32_t EDITION_32 = 32;
    static constexpr int32_t EDITION_33 = 33;
    static constexpr int32_t EDITION_34 = 34;
    static constexpr int32_t EDITION_35 = 35;
    static constexpr int32_t EDITION_36 = 36;
    // The third constant without a folder row, after 18 and 22.
    static constexpr int32_t EDITION_37 = 37;
    static constexpr int32_t EDITION_38 = 38;
    static constexpr int32_t EDITION_39 = 39;
    static constexpr int32_t EDITION_41 = 41;
    static constexpr int32_t EDITION_42 = 42;
    static constexpr int32_t EDITION_43 = 43;
    static constexpr int32_t EDITION_44 = 44;
    static constexpr int32_t EDITION_48 = 48;
    static constexpr int32_t EDITION_50 = 50;
    static constexpr int32_t EDITION_51 = 51;
    static constexpr int32_t EDITION_52 = 52;
    static constexpr int32_t EDITION_53 = 53;
    static constexpr int32_t EDITION_54 = 54;
    static constexpr int32_t EDITION_55 = 55;
    static constexpr int32_t EDITION_56 = 56;
    static constexpr int32_t EDITION_57 = 57;
    static constexpr int32_t EDITION_58 = 58;
    static constexpr int32_t EDITION_59 = 59;
    static constexpr int32_t EDITION_60 = 60;
    static constexpr int32_t EDITION_61 = 61;
    static constexpr int32_t EDITION_62 = 62;
    static constexpr int32_t EDITION_63 = 63;
    static constexpr int32_t EDITION_64 = 64;
    static constexpr int32_t EDITION_65 = 65;
    static constexpr int32_t EDITION_67 = 67;
    static constexpr int32_t EDITION_68 = 68;
    static constexpr int32_t EDITION_69 = 69;
    static constexpr int32_t EDITION_70 = 70;
    static constexpr int32_t EDITION_71 = 71;
    static constexpr int32_t EDITION_72 = 72;
    static constexpr int32_t EDITION_75 = 75;

    // The asset folder name of a channel code; "" for a code without one.
    static std::string getPlatformName(int32_t code);
};

}  // namespace GameBase::platform
