#pragma once
// The runtime's XML object: a parsed document held by reference. Parsing never
// reads a DTD or resolves entities other than the five predefined ones and
// character references, so outside documents cannot pull in other data.
// Queries go through pugixml (include <pugixml.hpp> where they are made).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/lang/Object.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace runtime {

class XML : public Object {
public:
    // Longest text accepted.
    static constexpr size_t MAX_LENGTH = 16u * 1024u * 1024u;
    static constexpr const char* MALFORMED = "Error #1090: XML parser failure: element is malformed.";

    // Throws TypeError MALFORMED (id 1090) for text that is not one well-formed
    // element, and TypeError "XML document is larger than 16 MiB" past MAX_LENGTH.
    explicit XML(std::string_view text);
    ~XML() override;
    static std::shared_ptr<XML> parse(std::string_view text) { return std::make_shared<XML>(text); }
    // Parses `text` into `document` by the same rules, for readers that keep a
    // pugixml document and apply their own size limit. Returns what is wrong, or
    // an empty text.
    static std::string load(pugi::xml_document& document, std::string_view text);

    // The root element; an empty node once disposed.
    pugi::xml_node root() const;
    // The root element's name without a namespace prefix.
    std::string localName() const;
    std::string toXMLString() const;
    // Frees the document at once (the runtime's System.disposeXML).
    void dispose();
    bool disposed() const { return mDocument == nullptr; }

    std::string className() const override { return "XML"; }

private:
    std::unique_ptr<pugi::xml_document> mDocument;
};

}  // namespace runtime
