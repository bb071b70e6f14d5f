/*
 * Loads a manifest in a routine that the constructor starts, so the object exists before its
 * `Manifest` is filled. The owner learns through the callback that the contents can be used; on
 * failure the run is failed and the callback is not called.
 */
#include "Framework/Resources/AssetBundleManifestReference.h"

#include "Engine/Core/Files.h"

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"
#include "Framework/Tools/IEnumeratorTool.h"
#include "Framework/Tools/VnDebug.h"

namespace Framework {
namespace {

constexpr std::size_t kPieceBytes = 8192;
constexpr float kPauseSeconds = 0.01f;

}  // namespace

AssetBundleManifestReference::AssetBundleManifestReference(const std::string& path, Action onLoaded)
    : OnLoaded(std::move(onLoaded)) {
    IEnumeratorTool::StartCoroutine(this, IE_LoadConfig(path));
}

// The path is taken by value, since the routine outlives the constructor's reference.
Routine AssetBundleManifestReference::IE_LoadConfig(std::string path) {
    // Only a regular file, and one far smaller than this; it is taken in pieces, a frame apart.
    constexpr std::size_t kMostManifestBytes = 64 << 20;
    const std::optional<std::string> bytes = Files::Read(path, nullptr, kMostManifestBytes);
    std::string text;
    // A text of 20000 bytes is copied as 8192, 8192 and 3616, with a pause after each piece.
    for (std::size_t at = 0; bytes && at < bytes->size(); at += kPieceBytes) {
        text.append(*bytes, at, kPieceBytes);
        co_await Seconds(kPauseSeconds);
    }

    if (!text.empty()) Log("test");
    auto parsed = ManifestConfig::Parse(text);
    if (!parsed) {
        // A file that exists but could not be read counts as damaged, not as missing.
        const bool there = bytes || Files::Exists(path);
        const std::string why = fmt::format("The manifest {} is {}", path, there ? "damaged" : "missing");
        LogError("{}", why);
        Runtime::Current().Fail(why);
        co_return;
    }
    Manifest = std::move(*parsed);
    VnDebug::Log("manifest加载成功!");
    // The manifest is stored first, because the callback may look things up in it. The exchange
    // empties the member, so the callback runs once and what it holds is released.
    if (const Action onLoaded = std::exchange(OnLoaded, nullptr)) onLoaded();
}

}  // namespace Framework
