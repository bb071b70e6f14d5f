/*
 * Checks that assets decoded before they are asked for are the very objects that later loads
 * return. Noted wraps a Parse function and records the address of each result in Made, and the
 * test compares loaded pointers with that set. DecodeAhead has to be followed by FinishAhead
 * before the set is read, so that the decoding is over.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "Engine/Animation/Rig.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Scene/Template.h"
#include "Game/PackageTest.h"

namespace Game {
namespace {

using Engine::Bundle;
using Engine::Resources;
using Engine::Rig;
using Engine::Template;

using DecodedAheadTest = PackageTest;

std::set<const void*>& Made() {
    static std::set<const void*> made;
    return made;
}

// Parse is a template argument, so each instance is a plain function with the signature of Parse
// and can stand in for it as a decoder.
template <std::shared_ptr<void> (*Parse)(std::string_view)>
std::shared_ptr<void> Noted(std::string_view bytes) {
    std::shared_ptr<void> asset = Parse(bytes);
    Made().insert(asset.get());
    return asset;
}

// Each index line holds an asset path, a tab and a file name. An asset that is not listed gives an
// empty string.
std::string FileOf(const std::string& package, const std::string& asset) {
    std::ifstream index(package + "/Resources.index");
    for (std::string path, file; std::getline(index, path, '\t') && std::getline(index, file);) {
        if (path == asset) return package + "/" + file;
    }
    return "";
}

// What the start decodes ahead, the windows' templates and then the rigs, is what their first loads find, and a rig is
// kept when its bundle is let go, as a template is.
TEST_F(DecodedAheadTest, TemplatesAndRigsAreTakenAsDecodedAheadAndKept) {
    Made().clear();
    ASSERT_EQ(Resources::FindDamagedBundle(), "");
    Bundle::DecodeAhead({{Template::kExtension, Noted<Template::Parse>}, {Rig::kExtension, Noted<Rig::Parse>}});
    Bundle::FinishAhead();
    EXPECT_GT(Made().size(), 50U);
    for (const std::string path : {"UIPrefab/ShipWindow", "UIPrefab/ShipWindowB"}) {
        const std::shared_ptr<Template> loaded = Resources::Load<Template>(path);
        EXPECT_TRUE(loaded && Made().contains(loaded.get())) << path;
    }
    for (const std::string path : {"spine/balloon/SkeletonData", "spine/ship_tag1/SkeletonData"}) {
        const std::shared_ptr<Rig> loaded = Resources::Load<Rig>(path);
        ASSERT_TRUE(loaded && Made().contains(loaded.get())) << path;
        EXPECT_FALSE(loaded->Skins().empty()) << path;
    }

    Restart();
    const std::string file = FileOf(platform.packageFolder, "spine/balloon/SkeletonData");
    const auto load = [&] {
        const std::shared_ptr<Bundle> bundle = Bundle::Open(file);
        return bundle->Load<Rig>(bundle->AssetNames().back());
    };
    // Holding the first rig keeps its address from being reused, so equal pointers below prove
    // that it was not decoded again.
    const std::shared_ptr<Rig> first = load();
    ASSERT_TRUE(first);
    EXPECT_EQ(load(), first) << "the bundle is opened anew and finds it decoded";
}

}  // namespace
}  // namespace Game
