// The way to the static tables: `SqliteHelper::DB().GetTableRuntime()`.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Framework/Database/TableQuery.h"

namespace Framework {

// Queries and table maintenance over one connection. What writes returns false, after a logged error, when it fails.
class SQLiteService {
public:
    explicit SQLiteService(std::shared_ptr<SQLiteConnection> connection) : Connection(std::move(connection)) {}

    TableQuery GetTableRuntime() const { return TableQuery(Connection); }

    template <class Row>
    std::vector<Row> GetTable() const {
        return GetTableRuntime().ToSearch<Row>();
    }

    // Drops the table and creates it anew.
    template <class Row>
    bool CreateDB() {
        Row row;
        return CreateDBByType(Row::kTable, Columns::Of(row));
    }
    bool CreateDBByType(const char* table, const Columns& columns);

    // Inserts all of the rows or none.
    template <class Row>
    bool InsertTable(std::vector<Row> rows) {
        std::vector<Columns> columns;
        columns.reserve(rows.size());
        for (Row& row : rows) columns.push_back(Columns::Of(row));
        return InsertRows(Row::kTable, columns);
    }

    // Rewrites the row that has the same key, then closes the connection.
    template <class Row>
    bool Update(Row row) {
        const bool updated = UpdateRow(Row::kTable, Columns::Of(row));
        Close();
        return updated;
    }

    void Close();

    std::shared_ptr<SQLiteConnection> Connection;

private:
    bool InsertRows(const char* table, const std::vector<Columns>& rows);
    bool UpdateRow(const char* table, const Columns& row);
};

struct SqliteHelper {
    // The service over the connection that start-up opened.
    static SQLiteService DB();
};

}  // namespace Framework
