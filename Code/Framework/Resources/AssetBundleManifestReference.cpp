#include "Framework/Resources/AssetBundleManifestReference.h"

#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {
namespace {

constexpr std::streamsize kPieceBytes = 8192;
constexpr float kPauseSeconds = 0.01f;

}  // namespace

AssetBundleManifestReference::AssetBundleManifestReference(const std::string& path, Action onLoaded)
    : OnLoaded(std::move(onLoaded)) {
    IEnumeratorTool::StartCoroutine(this, IE_LoadConfig(path));
}

Routine AssetBundleManifestReference::IE_LoadConfig(std::string path) {
    std::ifstream file(path, std::ios::binary);
    std::string text;
    std::string piece(kPieceBytes, '\0');
    while (file.read(piece.data(), kPieceBytes).gcount() > 0) {
        text.append(piece, 0, file.gcount());
        co_await Seconds(kPauseSeconds);
    }

    if (!text.empty()) Log("test");
    auto parsed = ManifestConfig::Parse(text);
    if (!parsed) {
        const std::string why = fmt::format("The manifest {} is {}", path, file.is_open() ? "damaged" : "missing");
        LogError("{}", why);
        Runtime::Current().Fail(why);
        co_return;
    }
    Manifest = std::move(*parsed);
    VnDebug::Log("manifest加载成功!");
    if (const Action onLoaded = std::exchange(OnLoaded, nullptr)) onLoaded();
}

}  // namespace Framework
