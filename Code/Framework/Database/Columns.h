// How a row class meets its table. A row class names the table and ties each member to the column of its name:
//
//     struct Quest {
//         static constexpr const char* kTable = "Quest";
//         int Id = 0;
//         std::string Description;
//         void Describe(Columns& column) { column("Id", Id)("Description", Description); }
//     };
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Framework {

class Columns {
public:
    // A list of numbers is stored as JSON text.
    using Member = std::variant<int*, float*, double*, std::string*, std::vector<float>*>;

    struct Column {
        const char* name;
        Member member;
    };

    template <class Row>
    static Columns Of(Row& row) {
        Columns columns;
        row.Describe(columns);
        return columns;
    }

    template <class T>
    Columns& operator()(const char* name, T& member) {
        all_.push_back({name, &member});
        return *this;
    }

    // The first one is the table's key.
    const std::vector<Column>& All() const { return all_; }

private:
    std::vector<Column> all_;
};

}  // namespace Framework
