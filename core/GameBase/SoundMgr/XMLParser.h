#pragma once
// Game tables in XML: a root element whose child elements are the rows, each
// row's attributes the fields of one typed record (runtime::Record). Records are
// collected into an array, a dictionary keyed by one field, or a dictionary of
// arrays keyed by one field. Table names are bare file names in the table folder
// (ConfigManager::CONFIG_DATA_PATH), read through the file loader.
//
// Attribute text is assigned with the record's own conversions, except that a
// Boolean field becomes true for every attribute present, whatever its text. A
// field named in a field-rule list takes its converter's result, or, without
// a converter, the text stripped of "{}[]" and split at "," ("[1,2]" -> "1","2").
//
// Tables are parsed without a DTD and without entity expansion; a table that is
// missing, too large or not well-formed throws runtime::Error naming the file.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Config/ConfigDictionary.h"
#include "platform/runtime/lang/Delegate.h"
#include "platform/runtime/lang/Value.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace runtime {
class ByteArray;
class Dictionary;
class Record;
}  // namespace runtime

namespace GameBase::SoundMgr {

class XMLParser {
public:
    // The record class of a table: XMLParser::recordOf<MusicInfo>().
    using RecordType = Config::ConfigDictionary::DataClass;
    template <class T>
    static RecordType recordOf() {
        return Config::ConfigDictionary::classOf<T>();
    }

    // One entry of a field-rule list.
    struct FieldSpec {
        std::string name;
        // Called with the attribute's text; empty: the field becomes the list of texts.
        std::function<runtime::Value(const std::string& text)> convert;
    };
    using FieldSpecs = std::vector<FieldSpec>;
    // Called with the array, and with an error text ("" when the table was read);
    // a completion may declare the array alone.
    using Completion = runtime::Delegate<const std::shared_ptr<runtime::Array>&, const std::string&>;

    // Largest table file accepted.
    static constexpr size_t MAX_TABLE_BYTES = 32u * 1024u * 1024u;

    // With `xml` given (a document or its root element) no file is read and the
    // file name only labels the timing line. Records are appended to `target`
    // (a new array when null), in document order.
    static std::shared_ptr<runtime::Array> parseItemToArray(const RecordType& type, const std::string& fileName,
                                                            const pugi::xml_node* xml = nullptr,
                                                            std::shared_ptr<runtime::Array> target = nullptr);
    // Record per value of its field `key` (typed: an int field gives int keys,
    // which its decimal text also finds); a later row replaces an earlier one.
    // Throws ArgumentError when the record has no field `key`.
    static std::shared_ptr<runtime::Dictionary> parseItemToDic(const RecordType& type, const std::string& key,
                                                               const std::string& fileName,
                                                               const pugi::xml_node* xml = nullptr,
                                                               const FieldSpecs& specs = {});
    // Array of records per value of their field `key`, each in document order.
    static std::shared_ptr<runtime::Dictionary> parseItem2DicArr(const RecordType& type, const std::string& key,
                                                                 const std::string& fileName,
                                                                 const pugi::xml_node* xml = nullptr);
    // Returns `target` (or a new array) at once and fills it when the file loader
    // delivers the file, then calls `onDone` with it. A file in the loader's cache
    // is delivered before this returns. A table that cannot be loaded or parsed is
    // logged and `onDone` gets the error with the array as far as it was filled;
    // nothing of the request stays registered with the loader afterwards.
    static std::shared_ptr<runtime::Array> asynParseItemToArray(const RecordType& type, const std::string& fileName,
                                                                Completion onDone = Completion(),
                                                                std::shared_ptr<runtime::Array> target = nullptr);
    // Copies the attributes of `row` onto the fields of the same name; attributes
    // without a field are skipped. Throws TypeError for a null target, and when a
    // text cannot take a field's type (an Array field not in the list).
    static void XMLList2Object(runtime::Record* target, const pugi::xml_node& row, const FieldSpecs& specs = {});

    // The table's text parsed (a leading byte-order mark skipped).
    static std::shared_ptr<pugi::xml_document> parse(const runtime::ByteArray& bytes, const std::string& fileName);
    // The table file read through the file loader (local store first, else bundle) and parsed.
    static std::shared_ptr<pugi::xml_document> loadTable(const std::string& fileName);
};

}  // namespace GameBase::SoundMgr
