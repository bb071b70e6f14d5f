// A zip file of assets, named by its hash. Assets are decoded once and kept for as long as the bundle is.
//
// A type T can be loaded when it has
//     static constexpr std::string_view kExtension;            // ends the names of its assets
//     static std::shared_ptr<T> Decode(std::string bytes);     // null, or throws, when the bytes are bad
// and may have
//     static constexpr bool kKept = true;                      // kept for the run, though its bundle is unloaded
// which suits an asset that is costly to decode and small once decoded. A bundle's name says what is in it, so one
// that is opened again finds what was decoded from it before.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/Sprite.h"

namespace Engine {

class Archive;

class Bundle {
public:
    // Whoever opens the same file shares one bundle, which is unloaded when the last of them lets go. A file that is
    // missing or damaged stops the run, with one line: the package holds nothing that the game can do without.
    // A file that FindDamaged has not found sound is read whole and checked against its name first.
    static std::shared_ptr<Bundle> Open(const std::string& file);
    // Checks the files against their names, several at once, and remembers those that are sound, so that they are
    // then read only as far as they are used. The first file that is missing or damaged; empty when there is none.
    static std::string FindDamaged(const std::vector<std::string>& files);
    // Begins that check on threads of their own, for FindDamaged of the same files to take up, so that it can run
    // while the program does other work. The threads are made before `files` lists them. Once in a run.
    static void CheckAhead(const std::function<std::vector<std::string>()>& files);
    // Null when the bytes are no such asset. It logs nothing, and may run on any thread.
    using Parser = std::shared_ptr<void> (*)(std::string_view bytes);
    struct Kind {
        std::string_view extension;
        Parser parse;
    };
    // Decodes, on a thread of its own, the assets of kept types in the files that FindDamaged found sound, a kind at a
    // time in that order, so that their first loads find them ready. Once in a run.
    static void DecodeAhead(std::vector<Kind> kinds);
    // Waits until what DecodeAhead decodes is ready.
    static void FinishAhead();

    explicit Bundle(std::shared_ptr<Archive> archive);

    // Lower-case paths with extensions. An atlas lists its pages and then its index.
    const std::vector<std::string>& AssetNames() const;

    // Null when the bundle has no asset of that name and type.
    template <class T>
    std::shared_ptr<T> Load(const std::string& assetName) {
        if constexpr (std::is_same_v<T, Sprite>) {
            return LoadSprite(assetName);
        } else {
            const Decoder decode = [](std::string bytes) -> std::shared_ptr<void> {
                return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(T::Decode(std::move(bytes))));
            };
            return std::static_pointer_cast<T>(LoadAs(
                assetName, T::kExtension, decode, requires { T::kKept; }));
        }
    }

    // The sprite of this bundle's atlas with the given asset path; null when the bundle holds no atlas. An atlas that
    // lacks it, or cannot be read, is damaged, and stops the run; so does an asset that cannot be read or decoded.
    std::shared_ptr<Sprite> LoadSprite(const std::string& path);

private:
    using Decoder = std::shared_ptr<void> (*)(std::string bytes);

    std::shared_ptr<void> LoadAs(const std::string& assetName, std::string_view extension, Decoder decode, bool kept);
    void ReadAtlas();

    std::shared_ptr<Archive> archive_;
    std::unordered_map<std::string, std::shared_ptr<void>> assets_;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites_;
    bool atlasRead_ = false;
};

}  // namespace Engine
