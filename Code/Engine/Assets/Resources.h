// The built-in resources: every asset of the package by its path, through an index of their own, so that they can be
// loaded before the manifest is read. What is loaded here stays loaded until the runtime ends.
#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/Bundle.h"

namespace Engine {

class Resources {
public:
    // Null when the package has no asset of that path and type; the caller decides whether that is an error. The
    // bundle listed for the path must hold an asset of it, of some type, or the run stops.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        Bundle* bundle = Find(path);
        if (!bundle) return nullptr;
        bundle->ExpectHolds(path);
        if constexpr (std::is_same_v<T, Sprite>) {
            return bundle->LoadSprite(path);
        } else {
            return bundle->Load<T>(bundle->AssetNames().back());
        }
    }

    // The file of a bundle of the package that is missing, lies outside the package or does not have the hash that
    // names it; empty when there is none. The sound ones are then opened without being checked again.
    static std::string FindDamagedBundle();
    // Begins that check on threads of their own, for FindDamagedBundle to take up.
    static void CheckBundlesAhead();

private:
    static Bundle* Find(const std::string& path);
};

}  // namespace Engine
