/*
 * Changes a copy of the shipped database with one SQL statement at a time and expects
 * Data::CheckTables to name the resulting fault. Each case restarts the game, replaces the
 * database in the data folder, launches and then reads the report, so the file has to be in place
 * before Launch. An empty report means that the tables passed.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "Game/Data/Rows.h"
#include "Game/PackageTest.h"

namespace Game {
namespace {

using testing::HasSubstr;

class TablesTest : public PackageTest {
protected:
    const std::string database = platform.dataFolder + "/Android/Local.db";

    // The shipped tables, copied into the data folder and changed by `sql`.
    void Damage(const std::string& sql) {
        std::filesystem::create_directories(platform.dataFolder + "/Android");
        // copy_file refuses a target that exists, so the copy left by the case before has to go
        // first.
        std::filesystem::remove(database);
        std::filesystem::copy_file(platform.packageFolder + "/Android/Local.db", database);
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open(database.c_str(), &handle), SQLITE_OK);
        // EXPECT instead of ASSERT, so that the handle is closed even when the statement fails.
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(handle);
    }
};

TEST_F(TablesTest, TheRowsThatPlayNeedsAreCheckedWhenTheTablesOpen) {
    const struct {
        std::string sql;
        const char* fault;
    } cases[] = {
        {"select 1", ""},
        {"drop table fscenes", "Fscenes lacks the row 1"},
        {"delete from fscenes", "Fscenes lacks the row 1"},
        {"delete from tinyman where Id = 54", "Tinyman lacks the row 54"},
        {"update fscenes set Id = 1e300 where Id = 2", "Fscenes has a Id out of bounds"},
        {"update fscenes set Scost = NULL where Id = 3", "Fscenes has a Scost out of bounds in its row 3"},
        {"update fscenes set Coin = '[1, 1.5]' where Id = 3", "Fscenes has a Coin out of bounds"},
        {"update fscenes set Time = NULL where Id = 4", "Fscenes has an unusable row 4"},
        {"update pettools set Price = -1e12", "Pettools has a Price out of bounds"},
        {"update quest set Target = 1e39", "Quest has a Target out of bounds"},
    };
    for (const auto& [sql, fault] : cases) {
        SCOPED_TRACE(sql);
        Restart();
        Damage(sql);
        Launch();
        const std::string found = Data::CheckTables();
        // The unchanged tables need a comparison of their own, because every string contains the
        // empty one and HasSubstr would accept any report.
        if (*fault) {
            EXPECT_THAT(found, HasSubstr(fault));
        } else {
            EXPECT_EQ(found, "");
        }
        TakeErrors();
    }

    // A file that holds no tables at all, and one that is no file.
    for (const bool device : {false, true}) {
        Restart();
        std::filesystem::remove(database);
        // The cast gives both branches the type void. The stream creates an empty file and closes
        // it at once.
        device ? std::filesystem::create_symlink("/dev/zero", database) : (void)std::ofstream(database);
        Launch();
        EXPECT_THAT(Data::CheckTables(), HasSubstr("Fscenes lacks the row 1"));
        TakeErrors();
    }
}

}  // namespace
}  // namespace Game
