/*
 * Opens an SQLite file, runs statements on it and copies result rows into the members of row
 * objects. Execute takes a statement from preparing through binding and stepping to finalizing,
 * with one status that ends the work at the first failure. Close leaves a null handle, which
 * Execute then refuses with a logged error.
 */
#include "Framework/Database/SQLiteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Core/Value.h"
#include "Engine/Runtime.h"
#include "Framework/Basics.h"

namespace Framework {
namespace {

struct BindArgument {
    int operator()(int value) const { return sqlite3_bind_int(statement, position, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, position, value); }
    int operator()(const std::string& value) const {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the string must
        // outlive the statement. It does, as Execute finalizes the statement before it returns to
        // the owner of the arguments.
        return sqlite3_bind_text(statement, position, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    }

    sqlite3_stmt* statement;
    int position;
};

// Writes one column of the current row through a member's pointer, with SQLite's own conversions:
// an SQL NULL becomes 0 or an empty string.
struct ReadColumn {
    void operator()(int* member) const { *member = sqlite3_column_int(statement, position); }
    void operator()(double* member) const { *member = sqlite3_column_double(statement, position); }
    void operator()(float* member) const {
        // A double beyond the floats' range has no float to become.
        constexpr double kLargest = std::numeric_limits<float>::max();
        *member = static_cast<float>(std::clamp(sqlite3_column_double(statement, position), -kLargest, kLargest));
    }
    void operator()(std::string* member) const { *member = Text(); }
    void operator()(std::vector<float>* member) const {
        // Clearing first means that a text which does not parse leaves an empty list, not the old
        // one.
        member->clear();
        if (const auto list = Value::Parse(Text()))
            for (const Value& number : list->Items()) member->push_back(number.AsFloat());
    }

    std::string Text() const {
        // The text is fetched before the byte count, since fetching may convert the value and
        // change its length.
        const unsigned char* text = sqlite3_column_text(statement, position);
        return text ? std::string(text, text + sqlite3_column_bytes(statement, position)) : std::string();
    }

    sqlite3_stmt* statement;
    int position;
};

// Matches by name without regard to case, so the order of a select does not matter. A column with
// no member is passed over, and a member with no column keeps its value.
void ReadRow(sqlite3_stmt* statement, const Columns& row) {
    for (int position = 0; position < sqlite3_column_count(statement); ++position)
        for (const auto& column : row.All())
            if (sqlite3_stricmp(column.name, sqlite3_column_name(statement, position)) == 0)
                std::visit(ReadColumn{statement, position}, column.member);
}

}  // namespace

std::shared_ptr<SQLiteConnection> SQLiteConnection::Open(const std::string& path, Access access) {
    sqlite3* handle = nullptr;
    const int flags = access == Access::Read ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int status = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    // SQLite can give a handle even when opening fails, so the connection owns it first and closes
    // it on that way out too.
    auto connection = std::make_shared<SQLiteConnection>(handle);
    if (status != SQLITE_OK) {
        LogError("Cannot open the database {}: {}", path, sqlite3_errstr(status));
        return nullptr;
    }
    // SQLite does not look at the file until a statement needs it. The tables are read at start, and a damaged page
    // would only be found by the read that comes to it, in the middle of play.
    if (access == Access::Read) {
        const std::string fault = connection->Check();
        if (!fault.empty()) LogError("The database {} is damaged: {}", path, fault);
        return fault.empty() ? connection : nullptr;
    }
    // This query makes SQLite read the file; a newly made, empty one passes with a count of 0.
    return connection->Execute("select count(*) from sqlite_master") ? connection : nullptr;
}

std::string SQLiteConnection::Check() {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(handle_, "pragma quick_check", -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);
    std::string said;
    while (status == SQLITE_OK || status == SQLITE_ROW) {
        status = sqlite3_step(statement);
        if (status == SQLITE_ROW && said.empty()) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            said = text ? reinterpret_cast<const char*>(text) : "";
        }
    }
    if (status != SQLITE_DONE) return sqlite3_errmsg(handle_);
    return said == "ok" ? "" : said;
}

bool SQLiteConnection::Execute(const std::string& sql, const std::vector<SqlArgument>& arguments,
                               const std::function<Columns()>& addRow) {
    if (!handle_) {
        LogError("The database is not open: {}", sql);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);
    // SQLite numbers parameters from 1, so arguments[0] goes to ?1.
    for (std::size_t i = 0; i < arguments.size() && status == SQLITE_OK; ++i)
        status = std::visit(BindArgument{statement, static_cast<int>(i) + 1}, arguments[i]);
    while (status == SQLITE_OK || status == SQLITE_ROW) {
        status = sqlite3_step(statement);
        // addRow runs afresh for each row and its pointers are used at once, so the list it adds
        // to may move its rows between calls.
        if (status == SQLITE_ROW && addRow) ReadRow(statement, addRow());
    }
    if (status == SQLITE_DONE) return true;
    // A file that is damaged is not the database that the game was built with, whatever it still holds.
    if ((status & 0xff) == SQLITE_CORRUPT || (status & 0xff) == SQLITE_NOTADB) {
        // The low byte of an extended code is the primary one: 267 & 0xff is 11, SQLITE_CORRUPT.
        const std::string why = fmt::format("The database {} is damaged: {}", sqlite3_db_filename(handle_, "main"),
                                            sqlite3_errmsg(handle_));
        LogError("{}", why);
        Engine::Stop(why);
    }
    LogError("{}: {}", sqlite3_errmsg(handle_), sql);
    return false;
}

void SQLiteConnection::Close() {
    // Nulling the handle lets the destructor call Close again without effect.
    sqlite3_close(handle_);
    handle_ = nullptr;
}

}  // namespace Framework
