/*
 * Turns a clause and its arguments into a select and runs it, without a where when no clause is
 * set.
 */
#include "Framework/Database/TableQuery.h"

#include <fmt/format.h>

#include "Framework/Tools/Strings.h"

namespace Framework {

// A later call replaces the clause and arguments of an earlier one. "Id = {0}" becomes "Id = ?1".
void TableQuery::SetClause(const std::string& format, std::vector<SqlArgument> arguments) {
    clause_ = format;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        clause_ = ReplaceAll(clause_, fmt::format("{{{}}}", i), fmt::format("?{}", i + 1));
    arguments_ = std::move(arguments);
}

bool TableQuery::Search(const char* selection, std::string table, const std::function<Columns()>& addRow) const {
    std::string sql = fmt::format("select {} from {}", selection, ToLower(std::move(table)));
    if (!clause_.empty()) sql += " where " + clause_;
    return connection_->Execute(sql, arguments_, addRow);
}

}  // namespace Framework
