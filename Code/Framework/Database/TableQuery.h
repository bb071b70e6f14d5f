// A query of one table: `GetTableRuntime().Where("Id = {0}", 3).ToSearch<Row>("*")`.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Runtime.h"
#include "Framework/Database/SQLiteConnection.h"
#include "Framework/Tools/HotfixHelper.h"

namespace Framework {

class TableQuery {
public:
    explicit TableQuery(std::shared_ptr<SQLiteConnection> connection) : connection_(std::move(connection)) {}

    // "{0}", "{1}" and so on stand for the arguments, which are bound as parameters and so need no quotes.
    template <class... Arguments>
    TableQuery& Where(const std::string& format, const Arguments&... arguments) {
        SetClause(format, {SqlArgument(arguments)...});
        return *this;
    }

    // The matching rows; none, after a logged error, when the query fails.
    template <class Row>
    std::vector<Row> ToSearch(const char* selection = "*") const {
        std::vector<Row> rows;
        const auto addRow = [&rows, &hotfix = Engine::Service<HotfixHelper>()] {
            return Columns::Of(rows.emplace_back(hotfix.IsRunning ? hotfix.CreateInstance<Row>() : Row()));
        };
        if (!Search(selection, Row::kTable, addRow)) rows.clear();
        return rows;
    }

private:
    void SetClause(const std::string& format, std::vector<SqlArgument> arguments);
    bool Search(const char* selection, std::string table, const std::function<Columns()>& addRow) const;

    std::shared_ptr<SQLiteConnection> connection_;
    std::string clause_;
    std::vector<SqlArgument> arguments_;
};

}  // namespace Framework
