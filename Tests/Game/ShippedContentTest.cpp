// The packer checks what templates name. This checks what the code puts together from numbers and table rows.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Animation/Rig.h"
#include "Engine/Assets/Sprite.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Scene/Template.h"
#include "Game/Data/InsectFacts.h"
#include "Game/Data/Limits.h"
#include "Game/Data/Rows.h"
#include "Game/Data/Skins.h"
#include "Game/Managers/LangManager.h"
#include "Game/PackageTest.h"

namespace Game {
namespace {

using namespace Engine;
using Framework::VnResources;

// The names that a pattern gives for the numbers from `first` to `last`.
struct Family {
    // An fmt pattern with one place for the number, such as `image/man/{}`.
    const char* pattern;
    int first, last;
};

// Both ends are included, so a family with equal ends gives one name. The patterns are not
// compile-time constants here, hence fmt::runtime, and a malformed one throws when it is used.
std::vector<std::string> Names(std::initializer_list<Family> families) {
    std::vector<std::string> names;
    for (const auto& [pattern, first, last] : families) {
        for (int n = first; n <= last; ++n) names.push_back(fmt::format(fmt::runtime(pattern), n));
    }
    return names;
}

// A path that does not load is reported and the loop goes on, so one run names all the missing
// ones. The caller has to state the asset type, since the paths alone do not tell it.
template <class Asset>
void ExpectAssets(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) EXPECT_TRUE(VnResources::Load<Asset>(path)) << path;
}

// The ASSERT leaves only this function when the rig is missing, which keeps the lookups below from
// using a null rig; the calling test carries on with its next rig.
void ExpectRig(const std::string& path, const std::vector<std::string>& skins,
               const std::vector<std::string>& animations = {}) {
    const auto rig = VnResources::Load<Rig>(path);
    ASSERT_TRUE(rig) << path;
    for (const std::string& skin : skins) EXPECT_TRUE(rig->FindSkin(skin)) << path << ": " << skin;
    for (const std::string& name : animations) EXPECT_TRUE(rig->FindAnimation(name)) << path << ": " << name;
}

class ShippedContentTest : public PackageTest {
protected:
    // Launch contains an ASSERT, which cannot stand in a constructor. If it fails here, the test's
    // body is not run.
    void SetUp() override { Launch(); }

    // Reads the package's own database, not anything in the test's data folder. An empty table
    // counts as a failure, because a loop over no rows would otherwise pass without checking
    // anything.
    template <class Row>
    std::vector<Row> Table() const {
        const std::string file = platform.packageFolder + "/Android/Local.db";
        auto rows = Framework::SQLiteService(Framework::SQLiteConnection::Open(file)).GetTable<Row>();
        EXPECT_FALSE(rows.empty()) << Row::kTable;
        return rows;
    }
};

TEST_F(ShippedContentTest, NumberedPicturesRigsAndTemplatesExist) {
    // The ranges follow the game's limits, so raising a limit makes this test ask for the new
    // pictures. Numbering differs between families: insect levels start at 0 but their pictures at
    // 1, so these run to one past the highest level, and `image/room/1` starts at 0 where
    // `image/room/1_item` starts at 1.
    ExpectAssets<Sprite>(Names({
        {"image/scenes/{}", 1, kBuildingCount},
        {"image/man/{}", 1, kBuildingCount},
        {"image/collection/{}", 1, kCollectibleCount},
        {"image/BoardItem/{}", 1, kBillboardStageCount},
        {"image/BoardReward/{}", 1, kBillboardStageCount},
        {"image/grayman/{}", 1, kLastTinyManId},
        {"image/specail/{}", 31, 34},
        {"image/family/{}", 1, kFamilyCount},
        {"image/sex/{}", 0, 1},
        {"image/face/{}", 0, 3},
        {"image/level/{}", 1, kInsectMaxLevel + 1},
        {"image/level/bg_{}", 1, kInsectMaxLevel + 1},
        {"image/pettools/{}", 1, 2 * Insects::kToolCount},
        {"image/piggy/{}", 1, kPiggyMaxLevel},
        {"image/ship/icon/{}", 1, kShipCount},
        {"image/ship/grayicon/{}", 1, kShipCount},
        {"image/island/{}", 1, kTripIslandCount},
        {"image/star/{}", 0, 5},
        {"image/unlock/1/{}", 1, kPostcardsPerIsland},
        {"image/room/1/{}", 0, kRoomItemsPerIsland - 1},
        {"image/room/1_item/{}", 1, kRoomItemsPerIsland},
        {"image/package/{}", 1, 5},
    }));
    // Only these three durations have pictures, so each name is a family of one: g1, h1, g3, h3,
    // g6 and h6.
    for (const int hours : {1, 3, 6}) {
        ExpectAssets<Sprite>(Names({{"image/token/g{}", hours, hours}, {"image/token/h{}", hours, hours}}));
    }
    ExpectAssets<Template>(Names({{"ScenePrefab/Island{}", 2, 3}, {"ScenePrefab/reward/{}", 3, 7}}));
    ExpectAssets<Rig>(Names({
        {"spine/ship_tag{}/SkeletonData", 1, kShipCount},
        {"spine/event/event{}/event_SkeletonData", 1, kTripEventCount},
    }));
    ExpectRig("spine/piggy/SkeletonData", Names({{"skin{}", 1, kPiggyMaxLevel}}));
    ExpectRig("spine/box/SkeletonData", Names({{"level{}", 1, kLastBoxLevel + 1}}));
    // The zero in these patterns is a fixed character and not padding: `scene0{}` from 8 to 11
    // asks for scene08, scene09, scene010 and scene011. Skins start at 0 here, unlike those of the
    // piggy and the box.
    ExpectRig("spine/person/SkeletonData", Names({{"skin{}", 0, kLastTinyManId}}),
              Names({
                  {"idle0{}", 1, 4},
                  {"dance0{}", 1, 5},
                  {"music0{}", 1, 5},
                  {"scene0{}", 1, 4},
                  {"scene0{}", 8, 11},
                  {"event{}", 1, kTripEventCount},
              }));
}

TEST_F(ShippedContentTest, EveryInsectIsDrawnInEveryColourAtEveryLevel) {
    using namespace Insects;
    const auto expectDrawn = [](const Record& record) {
        std::vector<std::string> animations;
        for (int n = 0; n <= kToolCount; ++n) {
            // Egg animations are numbered from 0 and poses from 1, so the same n serves both,
            // shifted by one for an insect. Either way there is one more animation than there are
            // tools.
            animations.push_back(IsEgg(record) ? EggAnimation(n) : InsectAnimation(record, static_cast<Pose>(n + 1)));
        }
        ExpectRig(RigPath(record), {SkinName(record)}, animations);
        ExpectAssets<Sprite>({PicturePath(record)});
    };
    for (int species = 1; species <= kLastSpecies; ++species) {
        // Neither pictures nor a rig are asked for under this number.
        if (species == kUnusedSpecies) continue;
        ExpectAssets<Sprite>({fmt::format("image/egg/{}", species)});
        // Shadows depend on the species alone, so they are checked once, outside the loops over
        // skins and levels.
        for (const char* shadow : {"0-shadow", "1-4-shadow", "2-4-shadow", "3-4-shadow"}) {
            ExpectAssets<Sprite>({PictureFolder(species) + shadow});
        }
        for (int skin = 1; skin <= kInsectSkinCount; ++skin) {
            // Level 0 is included, so there are kInsectMaxLevel + 1 records for each skin.
            for (int level = 0; level <= kInsectMaxLevel; ++level) {
                expectDrawn({.level = level, .bone = species, .skin = skin});
            }
        }
    }
}

TEST_F(ShippedContentTest, NumberedTextsAndThoseOfTheTablesExist) {
    // Gaps between ranges of the same prefix are deliberate limits of the check: for UI, the
    // numbers 183 to 188 and 210 are not asked for.
    std::vector<std::string> keys = Names({
        {"Bon{}", 1, kLastTinyManId},
        {"Stu{}", 15, 22},
        {"Stu{}", 50, 57},
        {"RD{}", 1, kBillboardStageCount},
        {"Board.Stage{}", 4, kBillboardStageCount},
        {"Trip.Event{}", 1, kTripEventCount},
        {"RM1-{}", 1, kRoomItemsPerIsland},
        {"Dia{}", 17, 21},
        {"Pna{}", 101, 103},
        {"UI{}", 180, 182},
        {"UI{}", 189, 209},
        {"UI{}", 211, 213},
        {"CD{}", 21, 26},
        {"CD{}", 28, 30},
    });
    // Card 1 uses CD22, card 2 CD24 and so on. Some of these are in the list already; a repeated
    // key is merely looked up twice.
    for (int card = 1; card <= kPostcardsPerIsland; ++card) keys.push_back(fmt::format("CD{}", 20 + 2 * card));
    // The columns hold keys into the language file, not the texts themselves.
    for (const auto& row : Table<Data::Fscenes>()) keys.insert(keys.end(), {row.Name, row.Wname});
    for (const auto& row : Table<Data::Scenes>()) keys.insert(keys.end(), {row.Name, row.Wname});
    for (const auto& row : Table<Data::Tinyman>()) keys.insert(keys.end(), {row.Name, row.Family, row.Des});
    for (const auto& row : Table<Data::Quest>()) keys.push_back(row.Description);
    // Id is a floating-point column; the format drops the decimals, so 101 gives Pna101.
    for (const auto& row : Table<Data::Insect>()) keys.push_back(fmt::format("Pna{:.0f}", row.Id));

    // The packer sees to it that the other languages have the same keys.
    const auto file = VnResources::Load<TextAsset>("Language/English");
    ASSERT_TRUE(file);
    const LangManager::Texts texts = LangManager::Parse(file->text);
    // Only the presence of the key counts here; an empty text would pass.
    for (const std::string& key : keys) EXPECT_TRUE(texts.contains(key)) << key;
}

}  // namespace
}  // namespace Game
