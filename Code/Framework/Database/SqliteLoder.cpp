/*
 * Finds the database file, opens it and keeps the connection that the queries share. Load opens a
 * file that exists at once, so the callback runs before Load returns; otherwise a coroutine copies
 * the file from the package first. Both ways end in Open, which runs the callback or fails the
 * run.
 */
#include "Framework/Database/SqliteLoder.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/Tools/VnApplication.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {
namespace {

constexpr const char* kFileName = "Local.db";

}  // namespace

void SqliteLoder::Load(const std::string& root, Action onLoaded) {
    SqliteLoder& loader = Service<SqliteLoder>();
    // Whoever still shares the old connection finds it closed, not left open on the old file.
    if (const auto old = std::exchange(loader.connection_, nullptr)) old->Close();
    loader.firstPath = VnApplication::DataPath(root, kFileName);
    Log("{}", loader.firstPath);

    if (Files::Exists(loader.firstPath)) {
        VnDebug::Log("DB加载路径:" + loader.firstPath, "red");
        loader.Open(onLoaded);
    } else {
        IEnumeratorTool::StartCoroutine(loader.CopyAndOpen(std::move(onLoaded)));
        Log("copy db");
    }
}

const std::shared_ptr<SQLiteConnection>& SqliteLoder::Connection() { return Service<SqliteLoder>().connection_; }

std::shared_ptr<SQLiteConnection> SqliteLoder::CreateConnetion(const std::string& path) {
    return SQLiteConnection::Open(path);
}

Routine SqliteLoder::CopyAndOpen(Action onLoaded) {
    // The copy goes to the persistent path whatever root Load was given, and firstPath follows so
    // that Open finds it.
    firstPath = VnApplication::DataPath(VnApplication::PersistentPath(), kFileName);
    const std::string source = VnApplication::DataPath(VnApplication::PackagePath(), kFileName);
    co_await NextFrame();

    std::string error;
    const auto bytes = Files::Read(source, &error);
    if (!bytes || !Files::Write(firstPath, *bytes, &error)) {
        VnDebug::LogError(error + "\n 拷贝DB失败:" + source);
        Runtime::Current().Fail(fmt::format("The database {} could not be copied: {}", source, error));
        co_return;
    }
    Log("{}", firstPath);
    Log("{}", source);
    VnDebug::Log("拷贝DB成功:" + firstPath, "red");
    Open(onLoaded);
}

void SqliteLoder::Open(const Action& onLoaded) {
    // The connection is stored before onLoaded runs, so that queries made there find it.
    connection_ = CreateConnetion(firstPath);
    if (!connection_) {
        Runtime::Current().Fail(fmt::format("The database {} could not be opened", firstPath));
    } else if (onLoaded) {
        onLoaded();
    }
}

}  // namespace Framework
