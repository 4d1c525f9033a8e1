/*
 * Checks that XML text is accepted only as one well-formed element within a length limit, that
 * declared entities stay unexpanded, and that a disposed document answers as empty.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "platform/runtime/lang/Error.h"
#include "platform/runtime/lang/XML.h"

namespace {

TEST(XMLTest, ParsesOneElementAndAnswersQueries) {
    auto xml = runtime::XML::parse("<?xml version=\"1.0\"?>\n<ns:TextureAtlas imagePath=\"a.png\"><SubTexture name=\"x\"/></ns:TextureAtlas>");
    // The local name leaves out the ns prefix.
    EXPECT_EQ(xml->localName(), "TextureAtlas");
    EXPECT_STREQ(xml->root().attribute("imagePath").value(), "a.png");
    EXPECT_STREQ(xml->root().child("SubTexture").attribute("name").value(), "x");
}

TEST(XMLTest, RefusesTextThatIsNotOneWellFormedElement) {
    for (const char* text : {"", "   ", "plain text", "<a><b></a>", "<a/><b/>", "<a attr=\"1></a>"}) {
        try {
            runtime::XML xml(text);
            ADD_FAILURE() << "parsed: " << text;
        } catch (const runtime::TypeError& e) {
            // Empty text, stray text and broken markup all end in the same error number and
            // message.
            EXPECT_EQ(e.errorID(), 1090) << text;
            EXPECT_STREQ(e.what(), runtime::XML::MALFORMED);
        }
    }
}

TEST(XMLTest, NeverExpandsDeclaredEntities) {
    // An external entity and an entity bomb: neither is read nor expanded.
    const std::string text =
        "<!DOCTYPE font [<!ENTITY ext SYSTEM \"file:///etc/passwd\">"
        "<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
        "<font><info face=\"&ext;&b;\"/></font>";
    std::string face;
    try {
        runtime::XML xml(text);
        face = xml.root().child("info").attribute("face").value();
    } catch (const runtime::TypeError&) {
        return;  // refusing the document is as good
    }
    EXPECT_EQ(face.find("root:"), std::string::npos);
    // Expanding b would give 10 * 10 = 100 characters, while the references left as written take
    // 8.
    EXPECT_LT(face.size(), 32u);
}

TEST(XMLTest, RefusesTextLongerThanTheLimit) {
    // The content alone fills MAX_LENGTH, so the 7 characters of the tags take the text over it.
    std::string text = "<a>" + std::string(runtime::XML::MAX_LENGTH, 'x') + "</a>";
    EXPECT_THROW(runtime::XML xml(text), runtime::TypeError);
}

TEST(XMLTest, DisposeFreesTheDocument) {
    runtime::XML xml("<a><b/></a>");
    xml.dispose();
    EXPECT_TRUE(xml.disposed());
    // Queries after dispose() stay valid and find an empty node.
    EXPECT_TRUE(xml.root().empty());
    EXPECT_EQ(xml.toXMLString(), "");
}

}  // namespace
