// Opens "Local.db" at start-up, after copying it from the package when it is missing, and keeps the connection.
#pragma once

#include <memory>
#include <string>

#include "Engine/Routines/Routine.h"
#include "Framework/Basics.h"
#include "Framework/Database/SQLiteConnection.h"

namespace Framework {

class SqliteLoder {
public:
    // Runs `onLoaded` once the connection is open. When it cannot be, the run fails.
    static void Load(const std::string& root, Action onLoaded);
    // Null before the first load.
    static const std::shared_ptr<SQLiteConnection>& Connection();

    static std::shared_ptr<SQLiteConnection> CreateConnetion(const std::string& path);
    // Leaves an empty database at the path.
    static bool CreateDB(const std::string& path) {
        return SQLiteConnection::Open(path, SQLiteConnection::Access::Write) != nullptr;
    }

private:
    Routine CopyAndOpen(Action onLoaded);
    void Open(const Action& onLoaded);

    std::shared_ptr<SQLiteConnection> connection_;
    std::string firstPath;
};

}  // namespace Framework
