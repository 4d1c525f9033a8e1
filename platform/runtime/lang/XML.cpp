#include "platform/runtime/lang/XML.h"

#include <pugixml.hpp>
#include <sstream>

#include "platform/runtime/lang/Error.h"

namespace runtime {

XML::XML(std::string_view text) : mDocument(std::make_unique<pugi::xml_document>()) {
    if (text.size() > MAX_LENGTH) throw TypeError("XML document is larger than 16 MiB", 1090);
    if (!load(*mDocument, text).empty()) throw TypeError(MALFORMED, 1090);
}

std::string XML::load(pugi::xml_document& document, std::string_view text) {
    // Without parse_doctype a document type declaration, internal subset
    // included, is skipped; pugixml never expands declared entities.
    const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) return std::string(result.description()) + " at byte " + std::to_string(result.offset);
    // pugixml also takes fragments; a document is exactly one element, with
    // nothing but comments and processing instructions beside it.
    int elements = 0;
    for (pugi::xml_node node : document.children()) {
        if (node.type() == pugi::node_element) ++elements;
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return "text beside the root element";
    }
    if (elements != 1) return "more than one root element";
    return {};
}

XML::~XML() = default;

pugi::xml_node XML::root() const { return mDocument ? mDocument->document_element() : pugi::xml_node(); }

std::string XML::localName() const {
    std::string name = root().name();
    size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::string XML::toXMLString() const {
    if (!mDocument) return "";
    std::ostringstream out;
    root().print(out, "  ");
    return out.str();
}

void XML::dispose() { mDocument.reset(); }

}  // namespace runtime
