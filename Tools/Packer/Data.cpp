#include "Packer/Data.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

#include "Packer/Support.h"

namespace Packer {
namespace {

std::string Sql(const char* format, const std::string& text) {
    const std::unique_ptr<char, decltype(&sqlite3_free)> escaped(sqlite3_mprintf(format, text.c_str()), sqlite3_free);
    return escaped.get();
}

std::string SqlName(const std::string& name) { return Sql("\"%w\"", name); }

std::string SqlValue(const Yaml& cell) {
    return cell.IsNumber() ? cell.Json() : Sql("%Q", cell.IsList() ? cell.Json() : cell.Text());
}

void Execute(sqlite3* database, const std::string& statement, const Yaml& source) {
    if (sqlite3_exec(database, statement.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        source.Fail(sqlite3_errmsg(database));
    }
}

// The first row decides what each column holds.
void AddTable(sqlite3* database, const std::string& name, const Yaml& table) {
    table.AllowOnly({"columns", "rows"});
    const std::vector<Yaml>& columns = table.Require("columns").List();
    const std::vector<Yaml>& rows = table.Require("rows").List();
    if (rows.empty()) table.Fail("a table needs rows");
    for (const Yaml& row : rows) {
        if (row.List().size() != columns.size()) row.Fail(fmt::format("this row needs {} values", columns.size()));
    }
    const std::vector<Yaml>& first = rows.front().items;
    std::vector<std::string> definitions;
    for (size_t at = 0; at < columns.size(); ++at) {
        definitions.push_back(SqlName(columns[at].Text()) + (first[at].IsNumber() ? " REAL" : " TEXT"));
    }
    Execute(database, fmt::format("create table {} ({})", SqlName(name), fmt::join(definitions, ", ")), table);
    for (const Yaml& row : rows) {
        std::vector<std::string> values;
        for (size_t at = 0; at < columns.size(); ++at) {
            const Yaml& cell = row.items[at];
            if (cell.kind != first[at].kind || cell.IsNumber() != first[at].IsNumber()) {
                cell.Fail("'" + columns[at].Text() + "' is of another type than in the first row");
            }
            values.push_back(SqlValue(cell));
        }
        Execute(database, fmt::format("insert into {} values ({})", SqlName(name), fmt::join(values, ", ")), row);
    }
}

}  // namespace

void PackData(Job& job) {
    job.ForEachFile("Data", ".yaml", [&](const std::filesystem::path& file) {
        const Yaml document = Yaml::Load(file);
        job.package.Add(Asset{file.stem(), kTextExtension, document.Json(), document.where});
    });
}

void PackTables(Job& job) {
    sqlite3* opened = nullptr;
    sqlite3_open(":memory:", &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    for (const auto& file : job.Files("Tables", ".yaml")) AddTable(database.get(), file.stem(), Yaml::Load(file));
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(database.get(), "main", &size, 0), sqlite3_free);
    job.package.AddFile("Local.db", std::string(bytes.get(), bytes.get() + size));
}

void PackPages(Job& job) {
    for (const auto& file : job.Files("Pages", ".html")) {
        job.package.AddDocument("Pages/" + job.NameOf(file, "Pages") + ".html", ReadFile(file));
    }
}

}  // namespace Packer
