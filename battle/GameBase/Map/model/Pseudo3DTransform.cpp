/*
 * Replaces the built-in projection numbers with those of an optional XML file. applyConfigFile
 * reads the file and passes its text to applyConfig, which reads every value before storing one,
 * so a failure leaves the earlier numbers whole.
 */
#include "battle/GameBase/Map/model/Pseudo3DTransform.h"

#include <cmath>
#include <pugixml.hpp>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "platform/runtime/filesystem/File.h"
#include "platform/runtime/lang/Convert.h"
#include "platform/runtime/lang/XML.h"
#include "platform/runtime/utils/ByteArray.h"
#include "services/common/File/FileUtil.h"

namespace GameBase::Map::model {

using Log::controller::SLOG;

bool Pseudo3DTransform::applyConfigFile() {
    const std::string path = Config::ConfigManager::EXTERNAL_SD_CARD + CFG_FILE;
    std::shared_ptr<runtime::ByteArray> bytes;
    try {
        if (!common::File::FileUtil::exist(path)) return false;
        runtime::File file(path);
        bytes = common::File::FileUtil::readToByteArray(&file);
    } catch (const std::exception& e) {
        SLOG::WARN(std::string(CFG_FILE) + " unreadable, built-in map offsets kept: " + e.what());
        return false;
    }
    // Tested before the bytes are copied into a string below.
    if (!bytes || bytes->length() > runtime::XML::MAX_LENGTH) {
        SLOG::WARN(std::string(CFG_FILE) + " unreadable, built-in map offsets kept");
        return false;
    }
    const auto& data = bytes->data();
    return applyConfig(std::string(data.begin(), data.end()));
}

bool Pseudo3DTransform::applyConfig(const std::string& xml) {
    pugi::xml_document doc;
    const std::string error = runtime::XML::load(doc, xml);
    if (!error.empty()) {
        SLOG::WARN(std::string(CFG_FILE) + " not well-formed, built-in map offsets kept: " + error);
        return false;
    }
    const pugi::xml_node root = doc.document_element();
    // The order is tied to the indexes below: 0 to 3 are the steps, 4 and 5 the centre, 6 to 13
    // the x, y pairs of the edges in blockOffsets order.
    const char* names[] = {"xOffset1",    "yOffset1",    "xOffset2",     "yOffset2",     "centerX",
                           "centerY",     "topBlockX",   "topBlockY",    "buttomBlockX", "buttomBlockY",
                           "leftBlockX",  "leftBlockY",  "rightBlockX",  "rightBlockY"};
    double v[14];
    for (int i = 0; i < 14; ++i) {
        v[i] = runtime::stringToNumber(root.child(names[i]).text().get());
        // One NaN or infinite step would spread through tile2Pixel into image positions.
        if (!std::isfinite(v[i])) {
            SLOG::WARN(std::string(CFG_FILE) + ": " + names[i] + " is not a number, built-in map offsets kept");
            return false;
        }
    }
    // Images already laid out do not move with these numbers, so apply them before a layout;
    // otherwise getImage can miss images it compares by exact position.
    _xOffset1 = v[0];
    _yOffset1 = v[1];
    _xOffset2 = v[2];
    _yOffset2 = v[3];
    _centerPoint = {v[4], v[5]};
    _blockOffsets = {runtime::Point(v[6], v[7]), runtime::Point(v[8], v[9]), runtime::Point(v[10], v[11]),
                     runtime::Point(v[12], v[13])};
    return true;
}

}  // namespace GameBase::Map::model
