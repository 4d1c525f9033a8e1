/*
 * Turns XML tables into records: each child element of the root is a row, and its attributes fill
 * the fields of the same name. The synchronous calls read the file or take a node already at hand,
 * and eachRecord feeds the rows to an array, a dictionary by key or a dictionary of arrays. The
 * asynchronous call registers with the file loader for delivery, failure and completion; the first
 * of these to arrive for its path ends the read, and delivered bytes go through the same parsing.
 * Synchronous failures are thrown, asynchronous ones are logged and passed to the completion.
 */
#include "core/GameBase/SoundMgr/XMLParser.h"

#include <pugixml.hpp>

#include "core/Config/ConfigManager.h"
#include "core/GameBase/LoadMgr/FileLoader.h"
#include "core/GameBase/LoadMgr/Loadlevel.h"
#include "core/GameBase/Log/controller/SLOG.h"
#include "services/common/Events/ParamEvent.h"
#include "platform/runtime/utils/ByteArray.h"
#include "platform/runtime/lang/Dictionary.h"
#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/Record.h"
#include "platform/runtime/lang/XML.h"

namespace GameBase::SoundMgr {

using Log::controller::SLOG;
using runtime::Array;
using runtime::Value;

namespace {

// Accepts a document or an element. In a document the declaration and comments before the root are
// passed over; one without an element gives an empty node, which reads as a table without rows.
pugi::xml_node rootElement(const pugi::xml_node& xml) {
    if (xml.type() != pugi::node_document) return xml;
    for (pugi::xml_node n = xml.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_element) return n;
    return pugi::xml_node();
}

// Calls fn(record) for a new record per row of the table, in document order.
template <class F>
void eachRecord(const XMLParser::RecordType& type, const std::string& fileName, const pugi::xml_node* xml,
                const XMLParser::FieldSpecs& specs, F&& fn) {
    // Declared outside the branch because pugixml nodes are mere handles into their document,
    // which has to live until the last row is done.
    std::shared_ptr<pugi::xml_document> read;
    pugi::xml_node root;
    if (xml) {
        root = rootElement(*xml);
    } else {
        read = XMLParser::loadTable(fileName);
        root = rootElement(*read);
    }
    for (pugi::xml_node row = root.first_child(); row; row = row.next_sibling()) {
        if (row.type() != pugi::node_element) continue;
        std::shared_ptr<runtime::Record> record = type.create();
        XMLParser::XMLList2Object(record.get(), row, specs);
        fn(record);
    }
}

Value keyOf(const runtime::Record& record, const std::string& key) {
    if (!record.hasField(key)) throw runtime::ArgumentError("XML table record has no key field \"" + key + "\"");
    return record.getField(key);
}

// Brackets are removed wherever they stand, so nesting is lost: {[3,5],7} gives the texts 3, 5 and
// 7. Spaces stay in the parts. Blank text gives one empty part, not an empty list, and a trailing
// comma adds an empty part as well.
Value textList(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (c != '{' && c != '}' && c != '[' && c != ']') kept += c;
    Array parts;
    size_t from = 0;
    for (;;) {
        size_t comma = kept.find(',', from);
        parts.emplace_back(kept.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return Value::array(std::move(parts));
}

}  // namespace

std::shared_ptr<pugi::xml_document> XMLParser::parse(const runtime::ByteArray& bytes, const std::string& fileName) {
    if (bytes.length() > MAX_TABLE_BYTES)
        throw runtime::Error("XML table " + fileName + " is too large (" + std::to_string(bytes.length()) + " bytes)");
    auto doc = std::make_shared<pugi::xml_document>();
    const std::vector<uint8_t>& data = bytes.data();
    std::string fault =
        runtime::XML::load(*doc, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    if (!fault.empty()) throw runtime::Error("XML table " + fileName + " is not well-formed: " + fault);
    return doc;
}

std::shared_ptr<pugi::xml_document> XMLParser::loadTable(const std::string& fileName) {
    std::shared_ptr<runtime::ByteArray> bytes =
        LoadMgr::FileLoader::getInstance()->readFile(Config::ConfigManager::CONFIG_DATA_PATH + fileName);
    return parse(*bytes, fileName);
}

void XMLParser::XMLList2Object(runtime::Record* target, const pugi::xml_node& row, const FieldSpecs& specs) {
    if (!target) throw runtime::TypeError("Error #1009: Cannot access a property or method of a null object reference.", 1009);
    // Driven by the row's attributes: one with no matching field is ignored, and a field with no
    // attribute keeps the value the new record gave it.
    for (pugi::xml_attribute attr = row.first_attribute(); attr; attr = attr.next_attribute()) {
        const runtime::FieldTable::Field* field = target->fields().find(attr.name());
        if (!field) continue;
        std::string text = attr.value();
        const FieldSpec* rule = nullptr;
        for (const FieldSpec& s : specs)
            if (s.name == field->name) {
                rule = &s;
                break;
            }
        // A spec outranks the field's own kind: its converter is used, or without one the text is
        // split as a list. Only fields without a spec reach the Boolean and plain text cases.
        if (rule && rule->convert)
            field->set(*target, rule->convert(text));
        else if (rule)
            field->set(*target, textList(text));
        else if (field->kind == runtime::FieldKind::Boolean)
            field->set(*target, Value(true));  // an attribute that is present is true, "false" and "0" included
        else
            field->set(*target, Value(std::move(text)));
    }
}

std::shared_ptr<Array> XMLParser::parseItemToArray(const RecordType& type, const std::string& fileName,
                                                   const pugi::xml_node* xml, std::shared_ptr<Array> target) {
    SLOG::RE();
    // A given array is added to, not emptied. A file that cannot be loaded throws before the first
    // row, so the array is then unchanged.
    if (!target) target = std::make_shared<Array>();
    eachRecord(type, fileName, xml, {}, [&](const std::shared_ptr<runtime::Record>& r) { target->emplace_back(r); });
    SLOG::PE(fileName);
    return target;
}

std::shared_ptr<runtime::Dictionary> XMLParser::parseItemToDic(const RecordType& type, const std::string& key,
                                                               const std::string& fileName, const pugi::xml_node* xml,
                                                               const FieldSpecs& specs) {
    SLOG::RE();
    auto dic = std::make_shared<runtime::Dictionary>();
    // Rows sharing a key overwrite one another, so the last in the document remains.
    eachRecord(type, fileName, xml, specs,
               [&](const std::shared_ptr<runtime::Record>& r) { dic->set(keyOf(*r, key), Value(r)); });
    SLOG::PE(fileName);
    return dic;
}

std::shared_ptr<runtime::Dictionary> XMLParser::parseItem2DicArr(const RecordType& type, const std::string& key,
                                                                 const std::string& fileName,
                                                                 const pugi::xml_node* xml) {
    SLOG::RE();
    auto dic = std::make_shared<runtime::Dictionary>();
    eachRecord(type, fileName, xml, {}, [&](const std::shared_ptr<runtime::Record>& r) {
        Value k = keyOf(*r, key);
        // Keys 4, 7, 4 give a list of two records under 4, in document order, and one of a single
        // record under 7. The array is stored while empty and then filled through group, which
        // counts on both values sharing one array.
        Value group = dic->get(k);
        if (group.isNullish()) {
            group = Value::array();
            dic->set(k, group);
        }
        group.getArray()->emplace_back(r);
    });
    SLOG::PE(fileName);
    return dic;
}

namespace {

// One asynchronous read: it ends once, by the loader's delivery, by its
// LOAD_ERROR for the path, or by a "complete" for the path (the loader dropped
// the callback, e.g. when its storage was cleared). The delegates registered
// with the loader share this object's address as their identity, so they can
// be taken back without being kept here.
struct AsyncRead {
    XMLParser::RecordType type;
    std::string fileName;
    // Loader events can concern other files, so this is what tells a read's own events from the
    // rest.
    std::string path;
    XMLParser::Completion onDone;
    std::shared_ptr<Array> target;
    bool ended = false;

    static inline char kDelivered = 0;  // identities of the registrations (distinct addresses)
    static inline char kFailed = 0;
    static inline char kCompleted = 0;

    // The bodies are empty since these copies serve only for removal: the match is made by the
    // object's address and the tag, not by what they do.
    LoadMgr::FileLoader::Callback delivered() const { return LoadMgr::FileLoader::Callback([](const Value&) {}, this, &kDelivered); }
    runtime::Listener failed() const { return runtime::Listener([](runtime::Event*) {}, this, &kFailed); }
    runtime::Listener completed() const { return runtime::Listener([](runtime::Event*) {}, this, &kCompleted); }

    // Takes every registration back; false when the read had already ended.
    bool end(LoadMgr::FileLoader& loader) {
        if (ended) return false;
        // Set before the removals, so anything that comes back here during them sees the read as
        // ended.
        ended = true;
        loader.removeCallback(path, delivered());
        loader.removeEventListener(LoadMgr::FileLoader::LOAD_ERROR, failed());
        loader.removeEventListener(runtime::Event::COMPLETE, completed());
        return true;
    }

    void fill(const Value& content) {
        std::string error;
        try {
            auto bytes = content.as<runtime::ByteArray>();
            if (!bytes) throw runtime::Error("XML table " + fileName + " was delivered without bytes");
            std::shared_ptr<pugi::xml_document> doc = XMLParser::parse(*bytes, fileName);
            XMLParser::parseItemToArray(type, fileName, doc.get(), target);
        } catch (const std::exception& e) {
            error = e.what();
            SLOG::ERROR(error);
        }
        // Outside the try, so an exception thrown by the completion is not taken for a parsing
        // failure and reported to it a second time.
        finish(error);
    }

    void finish(const std::string& error) {
        if (onDone) onDone(target, error);
    }
};

std::string urlOf(runtime::Event* e) {
    auto* p = dynamic_cast<common::Events::ParamEvent*>(e);
    if (!p) return std::string();
    return p->param.isString() ? p->param.toString() : p->param.get("url").toString();
}

}  // namespace

// The returned array is the one the read fills; its rows can be relied on once onDone has run with
// an empty error.
std::shared_ptr<Array> XMLParser::asynParseItemToArray(const RecordType& type, const std::string& fileName,
                                                       Completion onDone, std::shared_ptr<Array> target) {
    SLOG::RE();
    if (!target) target = std::make_shared<Array>();
    auto read = std::make_shared<AsyncRead>();
    read->type = type;
    read->fileName = fileName;
    read->path = Config::ConfigManager::CONFIG_DATA_PATH + fileName;
    read->onDone = std::move(onDone);
    read->target = target;
    std::shared_ptr<LoadMgr::FileLoader> loader = LoadMgr::FileLoader::getInstance();
    // The loader holds the registrations and they hold the read; the loader's
    // own lifetime bounds theirs.
    std::weak_ptr<LoadMgr::FileLoader> weakLoader = loader;
    auto ending = [read, weakLoader] {
        auto l = weakLoader.lock();
        return l && read->end(*l);
    };
    // All listening is set up before load(), so an outcome reported during that call is not
    // missed.
    loader->addEventListener(LoadMgr::FileLoader::LOAD_ERROR,
                             runtime::Listener(
                                 [read, ending](runtime::Event* e) {
                                     // The path is compared first because ending() takes the
                                     // registrations back: another file's failure would otherwise
                                     // end this read.
                                     if (urlOf(e) != read->path || !ending()) return;
                                     std::string error = "XML table " + read->fileName + " could not be loaded";
                                     SLOG::ERROR(error);
                                     read->finish(error);
                                 },
                                 read.get(), &AsyncRead::kFailed));
    loader->addEventListener(runtime::Event::COMPLETE,
                             runtime::Listener(
                                 [read, ending](runtime::Event* e) {
                                     if (urlOf(e) != read->path || !ending()) return;
                                     // Only a ParamEvent yields a url in urlOf, which is what the
                                     // static_cast relies on.
                                     read->fill(static_cast<common::Events::ParamEvent*>(e)->param.get("content"));
                                 },
                                 read.get(), &AsyncRead::kCompleted));
    LoadMgr::FileLoader::Callback delivered(
        [read, ending](const Value& content) {
            // Should delivery and the complete event both come for this file, the later one finds
            // the read ended, so rows are not appended twice.
            if (ending()) read->fill(content);
        },
        read.get(), &AsyncRead::kDelivered);
    loader->load(read->path, delivered, LoadMgr::Loadlevel::MID, false);
    SLOG::PE(fileName);
    return target;
}

}  // namespace GameBase::SoundMgr
