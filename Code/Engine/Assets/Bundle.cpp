#include "Engine/Assets/Bundle.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <utility>

#include "Engine/Assets/Archive.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

constexpr std::string_view kAtlasExtension = ".atlas";
constexpr int kLargestPage = 4096;

struct OpenBundles {
    std::unordered_map<std::string, std::weak_ptr<Bundle>> byFile;
};

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(const std::string& file) {
    std::weak_ptr<Bundle>& known = Service<OpenBundles>().byFile[std::filesystem::path(file).lexically_normal()];
    if (std::shared_ptr<Bundle> bundle = known.lock()) return bundle;
    std::string error;
    std::optional<std::string> bytes = Files::Read(file, &error);
    if (!bytes) {
        LogError("the bundle {} cannot be opened: {}", file, error);
        return nullptr;
    }
    std::shared_ptr<Archive> archive = Archive::Open(std::move(*bytes), file);
    if (!archive) return nullptr;
    auto bundle = std::make_shared<Bundle>(std::move(archive));
    known = bundle;
    return bundle;
}

Bundle::Bundle(std::shared_ptr<Archive> archive) : archive_(std::move(archive)) {}

const std::vector<std::string>& Bundle::AssetNames() const { return archive_->Names(); }

std::shared_ptr<void> Bundle::LoadAs(const std::string& assetName, std::string_view extension, Decoder decode) {
    if (!assetName.ends_with(extension)) return nullptr;
    if (const auto loaded = assets_.find(assetName); loaded != assets_.end()) return loaded->second;
    if (std::ranges::find(AssetNames(), assetName) == AssetNames().end()) return nullptr;
    std::shared_ptr<void> asset;
    if (std::optional<std::string> bytes = archive_->Read(assetName)) {
        try {
            asset = decode(std::move(*bytes));
        } catch (const std::exception& error) {
            LogError("{} of the bundle {} cannot be decoded: {}", assetName, archive_->Label(), error.what());
        }
    }
    return assets_[assetName] = asset;
}

std::shared_ptr<Sprite> Bundle::LoadSprite(const std::string& path) {
    if (!std::exchange(atlasRead_, true) && AssetNames().back().ends_with(kAtlasExtension)) ReadAtlas();
    const auto found = sprites_.find(path);
    return found == sprites_.end() ? nullptr : found->second;
}

// The index has a line "page WIDTH HEIGHT" for each entry before it, then "sprite PAGE PIXELS SIZE PIVOT BORDER PATH".
void Bundle::ReadAtlas() {
    std::istringstream index(archive_->Read(AssetNames().back()).value_or(""));
    std::vector<std::shared_ptr<Texture>> pages;
    const auto readPage = [&] {
        int width = 0, height = 0;
        index >> width >> height;
        if (std::min(width, height) < 1 || std::max(width, height) > kLargestPage) return false;
        if (pages.size() + 1 >= AssetNames().size()) return false;
        const auto read = [archive = archive_, name = AssetNames()[pages.size()]] {
            return archive->Read(name).value_or("");
        };
        pages.push_back(std::make_shared<Texture>(width, height, read));
        return true;
    };
    const auto readSprite = [&] {
        auto sprite = std::make_shared<Sprite>();
        auto& [name, texture, pixels, size, pivot, border] = *sprite;
        size_t page = 0;
        index >> page >> pixels.x >> pixels.y >> pixels.width >> pixels.height >> size.x >> size.y >> pivot.x >>
            pivot.y >> border.left >> border.top >> border.right >> border.bottom >> std::ws;
        if (!std::getline(index, name) || page >= pages.size()) return false;
        texture = pages[page];
        sprites_[name] = sprite;
        return true;
    };
    for (std::string kind; index >> kind;) {
        if (kind == "page" ? readPage() : readSprite()) continue;
        LogError("the atlas of the bundle {} is damaged", archive_->Label());
        return;
    }
}

}  // namespace Engine
