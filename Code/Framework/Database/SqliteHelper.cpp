/*
 * Builds the SQL that creates, fills and updates a table from a row's columns, and runs it on the
 * service's connection. Names go into the statement's text in brackets, while values go as
 * numbered parameters. ListColumns and Values walk the columns in the same order, which is what
 * ties ?1 to the first value.
 */
#include "Framework/Database/SqliteHelper.h"

#include <fmt/format.h>

#include <algorithm>

#include "Framework/Database/SqliteLoder.h"

namespace Framework {
namespace {

const char* SqlType(const Columns::Member& member) {
    if (std::holds_alternative<int*>(member)) return "integer";
    return std::holds_alternative<float*>(member) || std::holds_alternative<double*>(member) ? "real" : "text";
}

struct ToArgument {
    // A list of 1 and 2.5 is stored as [1,2.5], the JSON that reading a row parses back.
    SqlArgument operator()(const std::vector<float>* list) const { return fmt::format("[{}]", fmt::join(*list, ",")); }
    // A float becomes a double, which holds it exactly.
    SqlArgument operator()(const auto* value) const { return *value; }
};

std::vector<SqlArgument> Values(const Columns& row) {
    std::vector<SqlArgument> values;
    for (const auto& column : row.All()) values.push_back(std::visit(ToArgument(), column.member));
    return values;
}

// Lists the columns by a pattern of {0} the name, {1} the parameter's number and {2} the type.
std::string ListColumns(const Columns& row, const char* pattern) {
    std::vector<std::string> parts;
    for (const auto& column : row.All())
        parts.push_back(fmt::format(fmt::runtime(pattern), column.name, parts.size() + 1, SqlType(column.member)));
    return fmt::to_string(fmt::join(parts, ", "));
}

}  // namespace

// For the members Id and Description the list reads "[Id] integer, [Description] text", and the
// first column becomes the primary key.
bool SQLiteService::CreateDBByType(const char* table, const Columns& columns) {
    return Connection->Execute(fmt::format("drop table if exists [{}]", table)) &&
           Connection->Execute(fmt::format("create table [{}] ({}, primary key ([{}]))", table,
                                           ListColumns(columns, "[{0}] {2}"), columns.All().front().name));
}

bool SQLiteService::InsertRows(const char* table, const std::vector<Columns>& rows) {
    if (!Connection->Execute("begin")) return false;
    // The first failure ends the inserting and leads to a rollback; the result is true only when
    // the commit succeeds too.
    const bool inserted = std::ranges::all_of(rows, [&](const Columns& row) {
        return Connection->Execute(fmt::format("insert into [{}] ({}) values ({})", table, ListColumns(row, "[{0}]"),
                                               ListColumns(row, "?{1}")),
                                   Values(row));
    });
    return Connection->Execute(inserted ? "commit" : "rollback") && inserted;
}

// Every column is set, the key to its own value, as ?1 serves both the list and the condition. A
// key that no row has changes nothing and still returns true.
bool SQLiteService::UpdateRow(const char* table, const Columns& row) {
    return Connection->Execute(fmt::format("update [{}] set {} where [{}] = ?1", table,
                                           ListColumns(row, "[{0}] = ?{1}"), row.All().front().name),
                               Values(row));
}

void SQLiteService::Close() { Connection->Close(); }

SQLiteService SqliteHelper::DB() {
    // Before start-up has opened the database, a closed connection makes every query log why it fails.
    const auto& connection = SqliteLoder::Connection();
    return SQLiteService(connection ? connection : std::make_shared<SQLiteConnection>(nullptr));
}

}  // namespace Framework
