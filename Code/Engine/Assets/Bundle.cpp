#include "Engine/Assets/Bundle.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <latch>
#include <mutex>
#include <stop_token>
#include <thread>
#include <unordered_set>
#include <utility>

#include "Engine/Assets/Archive.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

constexpr std::string_view kAtlasExtension = ".atlas";
constexpr int kLargestPage = 4096;

constexpr size_t kCheckingThreads = 4;

// What is kept of the assets whose type asks for it, by the bundle's name and the asset's. A thread may fill it ahead.
struct Kept {
    std::shared_ptr<void> Find(const std::string& key) {
        const std::scoped_lock lock(mutex);
        const auto found = assets.find(key);
        return found == assets.end() ? nullptr : found->second;
    }
    void Keep(const std::string& key, std::shared_ptr<void> asset) {
        const std::scoped_lock lock(mutex);
        assets.try_emplace(key, std::move(asset));
    }

    std::mutex mutex;
    std::unordered_map<std::string, std::shared_ptr<void>> assets;
};

// Files checked against their names by threads of its own, and by a caller that waits for them. The threads are made
// before the files are known, for making one waits while another thread loads a library.
class Checking {
public:
    explicit Checking(size_t threads) {
        try {
            while (helpers_.size() < threads) {
                helpers_.emplace_back([this] {
                    listed_.wait();
                    Check();
                });
            }
        } catch (...) {
            // Those already made would wait for the files for ever, and their ending with them.
            listed_.count_down();
            throw;
        }
    }
    Checking(const Checking&) = delete;
    Checking& operator=(const Checking&) = delete;
    ~Checking() {
        if (!std::exchange(begun_, true)) listed_.count_down();
    }

    // Once.
    void Begin(std::vector<std::string> files) {
        files_ = std::move(files);
        sound_.assign(files_.size(), 0);
        begun_ = true;
        listed_.count_down();
    }

    const std::vector<std::string>& Files() const { return files_; }
    // For each file, whether it is sound.
    const std::vector<char>& Sound() {
        Check();
        helpers_.clear();
        return sound_;
    }

private:
    void Check() {
        for (size_t index = next_++; index < files_.size(); index = next_++)
            sound_[index] = Archive::IsSound(files_[index]);
    }

    std::vector<std::string> files_;
    std::vector<char> sound_;
    std::atomic<size_t> next_ = 0;
    bool begun_ = false;
    std::latch listed_{1};
    std::vector<std::jthread> helpers_;  // end first
};

struct OpenBundles {
    std::unordered_map<std::string, std::weak_ptr<Bundle>> byFile;
    std::unordered_set<std::string> sound;  // files whose bytes have been found to have their hash
    std::shared_ptr<Kept> kept = std::make_shared<Kept>();
    std::unique_ptr<Checking> checking;  // begun ahead
    std::jthread ahead;                  // ends first
};

std::string KeyOf(const std::string& file) { return std::filesystem::path(file).lexically_normal(); }
std::string KeptKey(const std::string& file, const std::string& assetName) {
    return std::filesystem::path(file).filename().string() + '/' + assetName;
}

void DecodeAhead(const std::stop_token& stop, const std::vector<std::string>& files,
                 const std::vector<Bundle::Kind>& kinds, const std::shared_ptr<Kept>& kept) {
    for (const auto& [extension, parse] : kinds) {
        for (const std::string& file : files) {
            const std::shared_ptr<Archive> archive = Archive::OpenFile(file, Archive::Quiet);
            for (const std::string& name : archive ? archive->Names() : std::vector<std::string>()) {
                if (stop.stop_requested()) return;
                if (!name.ends_with(extension) || kept->Find(KeptKey(file, name))) continue;
                const std::optional<std::string> bytes = archive->Read(name);
                if (std::shared_ptr<void> asset = bytes ? parse(*bytes) : nullptr) {
                    kept->Keep(KeptKey(file, name), asset);
                }
            }
        }
    }
}

// Words and numbers apart by white space, read in turn, as a stream would read them but without its costs.
class IndexReader {
public:
    explicit IndexReader(std::string_view text) : rest_(text) {}

    // Empty at the end.
    std::string_view Word() {
        SkipSpace();
        const auto end = static_cast<size_t>(std::ranges::find_if(rest_, IsSpace) - rest_.begin());
        const std::string_view word = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return word;
    }
    template <class T>
    bool Read(T& number) {
        SkipSpace();
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
        if (error != std::errc()) return false;
        rest_.remove_prefix(static_cast<size_t>(end - rest_.data()));
        return true;
    }
    // What is left of the line after white space, which may begin on a later line; false at the end.
    bool ReadLine(std::string& line) {
        SkipSpace();
        if (rest_.empty()) return false;
        const size_t end = std::min(rest_.find('\n'), rest_.size());
        line = rest_.substr(0, end);
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        return true;
    }

private:
    static bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
    void SkipSpace() {
        while (!rest_.empty() && IsSpace(rest_.front())) rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

// The package's files are all the game's own: one that cannot be opened or read, or does not hold what its name and
// the index say, ends the run at once, with one line, rather than leaving the caller to go on without it.
[[noreturn]] void StopDamaged(const std::string& file) {
    const std::string why = "The bundle " + file + " is missing or damaged";
    // What a run that has failed still does, such as its save, tells nothing new.
    if (!Runtime::Current().Failing()) LogError("{}", why);
    Stop(why);
}

// A file that was not checked before is read whole, and stops the run when it is not what its name says.
std::shared_ptr<Archive> OpenUnchecked(const std::string& file) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes || Archive::HashOf(*bytes) != std::filesystem::path(file).filename().string()) StopDamaged(file);
    return Archive::Open(std::move(*bytes), file, Archive::Quiet);
}

}  // namespace

std::string Bundle::FindDamaged(const std::vector<std::string>& files) {
    OpenBundles& open = Service<OpenBundles>();
    std::unique_ptr<Checking> checking = std::move(open.checking);
    if (!checking || checking->Files() != files) {
        // The caller checks too.
        checking = std::make_unique<Checking>(std::clamp<size_t>(files.size(), 1, kCheckingThreads) - 1);
        checking->Begin(files);
    }
    const std::vector<char>& sound = checking->Sound();
    for (size_t index = 0; index < files.size(); ++index) {
        if (!sound[index]) return files[index];
        open.sound.insert(KeyOf(files[index]));
    }
    return "";
}

void Bundle::CheckAhead(const std::function<std::vector<std::string>()>& files) {
    OpenBundles& open = Service<OpenBundles>();
    if (open.checking) return;
    open.checking = std::make_unique<Checking>(kCheckingThreads);
    open.checking->Begin(files());
}

void Bundle::DecodeAhead(std::vector<Kind> kinds) {
    OpenBundles& open = Service<OpenBundles>();
    if (open.ahead.joinable()) return;
    open.ahead = std::jthread(Engine::DecodeAhead, std::vector<std::string>(open.sound.begin(), open.sound.end()),
                              std::move(kinds), open.kept);
}

void Bundle::FinishAhead() {
    OpenBundles& open = Service<OpenBundles>();
    if (open.ahead.joinable()) open.ahead.join();
}

std::shared_ptr<Bundle> Bundle::Open(const std::string& file) {
    OpenBundles& open = Service<OpenBundles>();
    const std::string key = KeyOf(file);
    std::weak_ptr<Bundle>& known = open.byFile[key];
    if (std::shared_ptr<Bundle> bundle = known.lock()) return bundle;
    std::shared_ptr<Archive> archive =
        open.sound.contains(key) ? Archive::OpenFile(file, Archive::Quiet) : OpenUnchecked(file);
    if (!archive) StopDamaged(file);
    auto bundle = std::make_shared<Bundle>(std::move(archive));
    known = bundle;
    return bundle;
}

Bundle::Bundle(std::shared_ptr<Archive> archive) : archive_(std::move(archive)) {}

const std::vector<std::string>& Bundle::AssetNames() const { return archive_->Names(); }

std::shared_ptr<void> Bundle::LoadAs(const std::string& assetName, std::string_view extension, Decoder decode,
                                     bool kept) {
    if (!assetName.ends_with(extension)) return nullptr;
    if (const auto loaded = assets_.find(assetName); loaded != assets_.end()) return loaded->second;
    if (std::ranges::find(AssetNames(), assetName) == AssetNames().end()) return nullptr;
    const std::string key = kept ? KeptKey(archive_->Label(), assetName) : "";
    if (kept) {
        if (std::shared_ptr<void> asset = Service<OpenBundles>().kept->Find(key)) return assets_[assetName] = asset;
    }
    std::shared_ptr<void> asset;
    if (std::optional<std::string> bytes = archive_->Read(assetName)) {
        try {
            asset = decode(std::move(*bytes));
        } catch (const std::exception&) {
            // Told below.
        }
    }
    if (!asset) StopDamaged(archive_->Label());
    if (kept) Service<OpenBundles>().kept->Keep(key, asset);
    return assets_[assetName] = asset;
}

std::shared_ptr<Sprite> Bundle::LoadSprite(const std::string& path) {
    const bool atlas = AssetNames().back().ends_with(kAtlasExtension);
    if (!std::exchange(atlasRead_, true) && atlas) ReadAtlas();
    const auto found = sprites_.find(path);
    if (found != sprites_.end()) return found->second;
    // Only the sprites of an atlas are asked of it, so one that lacks the sprite is another atlas than it should be.
    if (atlas) StopDamaged(archive_->Label());
    return nullptr;
}

// The index has a line "page WIDTH HEIGHT" for each entry before it, then "sprite PAGE PIXELS SIZE PIVOT BORDER PATH".
void Bundle::ReadAtlas() {
    const std::optional<std::string> read = archive_->Read(AssetNames().back());
    if (!read) StopDamaged(archive_->Label());
    const std::string& text = *read;
    IndexReader index(text);
    std::vector<std::shared_ptr<Texture>> pages;
    const auto readPage = [&] {
        int width = 0, height = 0;
        if (!index.Read(width) || !index.Read(height)) return false;
        if (std::min(width, height) < 1 || std::max(width, height) > kLargestPage) return false;
        if (pages.size() + 1 >= AssetNames().size()) return false;
        const auto read = [archive = archive_, name = AssetNames()[pages.size()]](size_t offset, size_t size) {
            return archive->Read(name, offset, size);
        };
        pages.push_back(std::make_shared<Texture>(width, height, Texture::RangeReader(read)));
        pages.back()->source = archive_->Label();
        return true;
    };
    const auto readSprite = [&] {
        auto sprite = std::make_shared<Sprite>();
        auto& [name, texture, pixels, size, pivot, border] = *sprite;
        size_t page = 0;
        const bool read = index.Read(page) && index.Read(pixels.x) && index.Read(pixels.y) &&
                          index.Read(pixels.width) && index.Read(pixels.height) && index.Read(size.x) &&
                          index.Read(size.y) && index.Read(pivot.x) && index.Read(pivot.y) && index.Read(border.left) &&
                          index.Read(border.top) && index.Read(border.right) && index.Read(border.bottom);
        if (!read || !index.ReadLine(name) || page >= pages.size()) return false;
        texture = pages[page];
        sprites_[name] = sprite;
        return true;
    };
    for (std::string_view kind = index.Word(); !kind.empty(); kind = index.Word()) {
        if (!(kind == "page" ? readPage() : readSprite())) StopDamaged(archive_->Label());
    }
}

}  // namespace Engine
