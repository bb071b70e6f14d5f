#include <gmock/gmock.h>

#include "Engine/Scene/Template.h"
#include "Framework/Resources/ManifestConfig.h"
#include "Framework/Tools/VnApplication.h"
#include "Framework/Tools/VnDebug.h"
#include "Game/PackageTest.h"
#include "Game/Registration.h"

namespace Game {
namespace {

using namespace Framework;

using ShippedTemplatesTest = PackageTest;

// The packer does not know the behaviours and their settings, so a wrong name shows only when a template is built.
TEST_F(ShippedTemplatesTest, EveryOneIsBuiltWithoutAnError) {
    VnDebug::KeepOpen();
    Register();
    Launch();
    const std::string manifest = VnApplication::DataPath(platform.packageFolder, VnResources::ART_CONFIG_PATH);
    const Value items = Value::Parse(Files::Read(manifest).value()).value();
    // Asleep, because most behaviours need the rest of the game around them to wake.
    Node& shelf = SceneRoot().AddChild("shelf");
    shelf.SetActive(false);
    for (const Value& item : items.Items()) {
        if (item["Type"].AsInt() != static_cast<int>(ManifestItem::AssetTypeEnum::Prefab)) continue;
        const std::string& path = item["Name"].AsString();
        const auto source = VnResources::Load<Template>(path);
        ASSERT_TRUE(source) << path;
        source->Instantiate(shelf);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << path;
    }
    EXPECT_TRUE(shelf.Find("Main(Clone)") && shelf.Find("MainGameUI(Clone)"));
}

}  // namespace
}  // namespace Game
