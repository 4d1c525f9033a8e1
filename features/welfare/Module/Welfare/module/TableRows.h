#pragma once
// The readers of the welfare tables that take the root's `item` rows (or every
// child, for the tables that do) and read named attributes: integers from decimal text (missing or not a number
// gives 0), texts as they are (missing gives "").
#include <cstdint>
#include <functional>
#include <string>

namespace pugi {
class xml_node;
}

namespace Module::Welfare::module {

class TableRows {
public:
    class Row {
    public:
        explicit Row(const pugi::xml_node& node) : mNode(node) {}
        int32_t integer(const char* name) const;
        std::string text(const char* name) const;

    private:
        const pugi::xml_node& mNode;
    };

    // Calls `each` for every `item` child of the table's root in file order; a
    // table that cannot be read is logged and gives no rows.
    static void eachItem(const char* file, const std::function<void(const Row&)>& each);
    // As eachItem, for every child of the root whatever its element name.
    static void eachChild(const char* file, const std::function<void(const Row&)>& each);

private:
    static void rows(const char* file, const char* element, const std::function<void(const Row&)>& each);
};

}  // namespace Module::Welfare::module
