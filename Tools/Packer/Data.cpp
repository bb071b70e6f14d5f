/*
 * Turns the YAML and HTML sources of the content into entries of the package. Data files become
 * JSON one by one, in parallel. Tables are written one after another through a single connection
 * into an SQLite database in memory, whose serialized image becomes the file. Pages are checked
 * for their language folder and title and then set into a common frame. Faults in the sources are
 * reported at the YAML node or file that causes them.
 */
#include "Packer/Data.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "Packer/Error.h"
#include "Packer/Support.h"

namespace Packer {
namespace {

// The format must hold exactly one conversion that takes a string. SQLite's own %w doubles double
// quotes within a name, and %Q adds single quotes and doubles those inside, so O'Hara becomes
// 'O''Hara'.
std::string Sql(const char* format, const std::string& text) {
    const std::unique_ptr<char, decltype(&sqlite3_free)> escaped(sqlite3_mprintf(format, text.c_str()), sqlite3_free);
    return escaped.get();
}

std::string SqlName(const std::string& name) { return Sql("\"%w\"", name); }

// Numbers go in bare; a list is stored as the text of its JSON.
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
        // The loops below index the cells of a row by column, which is valid only after this
        // check.
        if (row.List().size() != columns.size()) row.Fail(fmt::format("this row needs {} values", columns.size()));
    }
    const std::vector<Yaml>& first = rows.front().items;
    std::vector<std::string> definitions;
    for (size_t at = 0; at < columns.size(); ++at) {
        // A REAL column stores whole numbers as floating point too, so 3 is read back as 3.0.
        definitions.push_back(SqlName(columns[at].Text()) + (first[at].IsNumber() ? " REAL" : " TEXT"));
    }
    Execute(database, fmt::format("create table {} ({})", SqlName(name), fmt::join(definitions, ", ")), table);
    for (const Yaml& row : rows) {
        std::vector<std::string> values;
        for (size_t at = 0; at < columns.size(); ++at) {
            const Yaml& cell = row.items[at];
            // The kind tells lists from scalars, and the second test tells numbers from other
            // scalars: after a 3 in the first row, neither a list nor a word may follow.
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
    // The work runs on several threads at once, so assets are added concurrently. The stem alone
    // names the asset, without its folder.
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
    // The image holds zero bytes, so it is copied by its size and not as a C string.
    job.package.AddFile("Local.db", std::string(bytes.get(), bytes.get() + size));
}

// Each page of a language folder holds only what it says, from its <h1> on; Frame.html gives all of them one look.
void PackPages(Job& job) {
    const std::map<std::string, std::string> tags{
        {"English", "en"}, {"Korean", "ko"}, {"ChineseTraditional", "zh-Hant"}, {"ChineseSimplified", "zh-Hans"}};
    std::string frame;  // read with the first page: content without pages needs none
    // Replaces the first occurrence only, and leaves a text without the marker as it is.
    const auto fill = [](std::string text, const std::string& marker, const std::string& value) {
        const size_t at = text.find(marker);
        return at == std::string::npos ? text : text.replace(at, marker.size(), value);
    };
    for (const auto& file : job.Files("Pages", ".html")) {
        const std::string name = job.NameOf(file, "Pages");
        if (name == "Frame") continue;
        const auto tag = tags.find(file.parent_path().filename().string());
        const std::string body = ReadFile(file);
        const size_t open = body.find("<h1>"), close = body.find("</h1>");
        if (tag == tags.end() || open == std::string::npos || close == std::string::npos) {
            throw Error({file.string(), 1}, "a page lies in a folder of a language and opens with its <h1> title");
        }
        // The 4 is the length of <h1>: in <h1>Help</h1> the tags stand at 0 and 8, which leaves
        // the 4 characters from 4 on.
        const std::string title = body.substr(open + 4, close - open - 4);
        if (frame.empty()) frame = ReadFile(job.content / "Pages/Frame.html");
        job.package.AddDocument("Pages/" + name + ".html",
                                fill(fill(fill(frame, "@LANG@", tag->second), "@TITLE@", title), "@BODY@", body));
    }
}

}  // namespace Packer
