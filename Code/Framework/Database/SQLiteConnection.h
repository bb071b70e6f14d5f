// An open SQLite file, and the statements that run on it. Values only ever reach a statement as parameters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Framework/Database/Columns.h"

struct sqlite3;

namespace Framework {

using SqlArgument = std::variant<int, double, std::string>;

class SQLiteConnection {
public:
    // The game only reads its tables, from a file that must be there; the maintenance operations write, and make the
    // file when it is missing.
    enum class Access { Read, Write };
    // Null, after a logged error, when that fails or the file is no database.
    static std::shared_ptr<SQLiteConnection> Open(const std::string& path, Access access = Access::Read);

    explicit SQLiteConnection(sqlite3* handle) : handle_(handle) {}
    SQLiteConnection(const SQLiteConnection&) = delete;
    SQLiteConnection& operator=(const SQLiteConnection&) = delete;
    ~SQLiteConnection() { Close(); }

    // Runs one statement. Each row of its result is read into the columns that `addRow` returns.
    // False, after a logged error, when it fails; a file found damaged stops the run.
    bool Execute(const std::string& sql, const std::vector<SqlArgument>& arguments = {},
                 const std::function<Columns()>& addRow = {});

    bool IsOpen() const { return handle_ != nullptr; }
    void Close();

private:
    // What is wrong with the file, or nothing.
    std::string Check();

    sqlite3* handle_;
};

}  // namespace Framework
