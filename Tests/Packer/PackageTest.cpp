/*
 * Packs small content folders and checks what an engine started on the result can load: sprites,
 * texts, data, tables and templates. The tests write sources, pack them, and then look through
 * Resources or straight at the files in the package folder. SmallPackage packs one sprite and one
 * template beforehand and finds their bundles by way of the manifest, Config.json. Its later tests
 * change a source or damage a bundle, so the order counts: a new source shows only after the next
 * PackAll().
 */
#include <sqlite3.h>

#include "Engine/Assets/Archive.h"
#include "Engine/Assets/TextAsset.h"
#include "Packer/PackerTest.h"

namespace Packer {
namespace {

namespace fs = std::filesystem;
using Engine::Resources;
using Engine::Sprite;
using Engine::TextAsset;
using Engine::Value;
using testing::ElementsAre;
using testing::HasSubstr;

// x and y count texture pixels from the corner of the sprite's own rectangle, so negative values
// reach into the gutter around it. The page has four bytes to a pixel, row after row: in a page 64
// wide, pixel (1, 2) of a sprite at (10, 20) starts at byte 4 * (22 * 64 + 11) = 5676. The bytes
// come back as ints, which a failed expectation prints as numbers.
std::vector<int> PixelOf(const Sprite& sprite, int x, int y) {
    const std::vector<std::uint8_t> page = sprite.texture->Decode();
    const auto* pixel = &page.at(4 * size_t((sprite.pixels.y + y) * sprite.texture->width + sprite.pixels.x + x));
    return {pixel, pixel + 4};
}

TEST_F(PackerTest, BadSourcesAreReportedWithFileAndLine) {
    Source("Pieces/Loop.yaml", "name: x\nchildren: [{use: Loop}]");
    Source("Pieces/Icon.yaml", "params: {sprite: ''}\nImage: {sprite: $sprite}");
    Source("Texts/A.yaml", "Known: [a, b, c, d]");
    const struct {
        std::string file, text, fault;
    } cases[] = {
        {"Art/a.svg", Svg("\n<g>\n</rect>\n"), "Art/a.svg:3:"},
        {"Art/a.svg", Svg("<g data-sprite='x'>\n<use href='#no'/></g>"), "Art/a.svg:2: error: nothing has the id 'no'"},
        {"Art/a.svg", Svg("\n<g data-sprite='x' data-slice='1 2'/>"), "Art/a.svg:2: error: data-slice"},
        {"Art/a.svg", Svg("<g data-sprite='x'/>\n<g data-sprite='x'/>"), "Art/a.svg:2: error: the path 'a/x' is also"},
        {"Art/a.svg", Svg("\n<g data-sprite='x' data-box='0 0 4000 9'/>"), "Art/a.svg:2: error: 6400 x 14 pixels"},
        {"Templates/T.yaml", "name: a\nat: b: c", "Templates/T.yaml:2:"},
        {"Templates/T.yaml", "{name: a}\nscale: 2", "T.yaml:2: error: this stands after the end"},
        {"Templates/T.yaml", "{name: a}\n,", "T.yaml:2: error: this stands after the end"},
        {"Templates/T.yaml", "name: a\nname: b", "T.yaml:2: error: the key 'name' stands here twice"},
        {"Templates/T.yaml", "name: a\nsise: [1, 1]", "T.yaml:2: error: a node has no key 'sise'"},
        {"Templates/T.yaml", "name: a\nuse: Nothing", "T.yaml:2: error: there is no piece 'Nothing'"},
        {"Templates/T.yaml", "use: Loop", "Loop.yaml:2: error: the piece 'Loop' uses itself"},
        {"Templates/T.yaml", "use: Icon\nwith: {icon: x}", "T.yaml:2: error: the piece has no parameter 'icon'"},
        {"Templates/T.yaml", "use: Icon\nwith: {sprite: x}", "T.yaml:2: error: there is no sprite 'x'"},
        {"Templates/T.yaml", "name: a\nrotate: ${1 + i}", "T.yaml:2: error: there is no parameter 'i'"},
        {"Templates/T.yaml", "name: a\nSkeleton: {rig: T}", "T.yaml:2: error: there is no rig 'T'"},
        {"Templates/T.yaml", "name: a\nUIText: {key: Lost}", "T.yaml:2: error: there is no text 'Lost'"},
        {"Texts/B.yaml", "\nKnown: [a, b, c, d]", "B.yaml:2: error: the text 'Known' also stands at"},
        {"Texts/B.yaml", "\nShort: [a, b, c]", "B.yaml:2: error: 'Short' needs four texts"},
        {"Texts/B.yaml", "\nColon: [a, 'b:', c, d]", "B.yaml:2: error: 'Colon' holds an ASCII colon"},
        {"Tables/t.yaml", "columns: [A]\nrows:\n- [1]\n- [1, 2]", "t.yaml:4: error: this row needs 1 values"},
    };
    for (const auto& [file, text, fault] : cases) {
        Source(file, text);
        EXPECT_THAT(Faults(), HasSubstr(fault));
        // Otherwise the file would still be there for the next case, and its fault could be
        // reported instead.
        fs::remove(content / file);
    }
    // The three shared sources pack without a fault by themselves. That includes Loop, which uses
    // itself but is used by no template at this point.
    EXPECT_EQ(Faults(), "");
}

TEST_F(PackerTest, SpritesKeepTheirPixelsSizeAndPivot) {
    // The flag reaches from x = -10 to 30 and from y = -30 to 0. Drawings in another file can use
    // it by its id.
    Source("Art/shared.svg",
           Svg("<defs><rect id='flag' x='-10' y='-30' width='40' height='30' class='cloth'/></defs>"));
    Source("Art/image/flags.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" data-density="2" data-palette="cloth:#f00">
        <g data-sprite="red"><use href="#flag"/></g>
        <g data-sprite="twin" data-palette="hair:#123456"><use href="#flag" x="5"/></g>
        <g data-sprite="blue" data-palette="cloth:#0000ff" data-slice="1 2 3 4"><use href="#flag" opacity="0.6"/></g>
        <g data-sprite="grey" data-style="grey"><use href="#flag"/></g></svg>)");
    Source("Art/whole.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='10 10 20 10'/>");
    PackAll();

    const auto red = Resources::Load<Sprite>("image/flags/red");
    ASSERT_TRUE(red);
    // At two pixels to the unit, one clear pixel is half a unit: 0.5 + 40 + 0.5 = 41 wide, and 31
    // high. The pivot is the drawing's origin, measured from the lower left corner: 0.5 + 10
    // across and 0.5 up.
    EXPECT_EQ(red->size, (Engine::Vec2{41, 31})) << "what it paints, and a clear pixel all round";
    EXPECT_EQ(red->pivot, (Engine::Vec2{10.5f, 0.5f}));
    EXPECT_THAT(PixelOf(*red, 0, 0), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(PixelOf(*red, 1, 1), ElementsAre(255, 0, 0, 255));

    // Moved by 5 and given a palette entry it has no use for, twin paints the same picture as red.
    // It shares red's pixels and differs in its pivot, 10.5 - 5 = 5.5.
    const auto twin = Resources::Load<Sprite>("image/flags/twin");
    EXPECT_EQ(std::pair(twin->pixels.x, twin->pixels.y), std::pair(red->pixels.x, red->pixels.y));
    EXPECT_EQ(twin->pivot.x, 5.5f);

    // A sliced sprite gets no clear edge, so its size is the bare 40 x 30. The opacity of 0.6
    // makes the alpha 0.6 * 255 = 153, and the full blue is multiplied down to the same 153.
    const auto blue = Resources::Load<Sprite>("image/flags/blue");
    EXPECT_EQ(blue->texture, red->texture);
    EXPECT_EQ(blue->size, (Engine::Vec2{40, 30}));
    EXPECT_EQ(blue->border.bottom, 4);
    EXPECT_THAT(PixelOf(*blue, -4, -4), ElementsAre(0, 0, 153, 153)) << "premultiplied, and repeated into the gutter";

    // The first two channels are each compared with the next one, so this passes only if red,
    // green and blue are equal and above 0.
    const std::vector<int> grey = PixelOf(*Resources::Load<Sprite>("image/flags/grey"), 9, 9);
    EXPECT_THAT(grey, ElementsAre(grey[1], grey[2], testing::Gt(0), 255));
    EXPECT_EQ(Resources::Load<Sprite>("whole")->pivot, (Engine::Vec2{10, 5}));
    EXPECT_FALSE(Resources::Load<TextAsset>("whole"));
}

TEST_F(PackerTest, TextsDataAndTablesArriveAsTheGameReadsThem) {
    Source("Texts/A.yaml", "Shop: [Store&front, 상점, 商店, '']\nTen: [10, 십, 十, 十]");
    // The YAML arrives as compact JSON: the alias is written out in full, the keys keep their
    // order, 2.50 becomes 2.5, and the quoted 007 stays a string.
    Source("Data/Save.yaml", R"({z: &pair [1, 2.50], a: *pair, code: "007", on: true, say: "a\"b"})");
    Source("Tables/quest.yaml", "columns: [Id, Name, Coin]\nrows: [[1, it's, [2.5, 1]]]");
    PackAll();

    EXPECT_EQ(Resources::Load<TextAsset>("Language/English")->text, "Shop:Store&front\nTen:10\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Language/ChineseSimplified")->text, "Shop:\nTen:十\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Save")->text,
              R"({"z":[1,2.5],"a":[1,2.5],"code":"007","on":true,"say":"a\"b"})");

    sqlite3* database = nullptr;
    sqlite3_open((package / "Android/Local.db").c_str(), &database);
    std::vector<std::string> row;
    // SQLite calls this once for each row. It captures nothing, so that it converts to a plain
    // function pointer, and reaches the vector through out. The values are copied because SQLite's
    // own do not outlive the call, and a result other than 0 would stop the query.
    const auto keep = [](void* out, int count, char** values, char**) {
        static_cast<std::vector<std::string>*>(out)->assign(values, values + count);
        return 0;
    };
    // If the database or the table is missing, no row arrives, and the empty vector fails the
    // expectation below.
    sqlite3_exec(database, "select * from quest where Id = 1", keep, &row, nullptr);
    sqlite3_close(database);
    EXPECT_THAT(row, ElementsAre("1.0", "it's", "[2.5,1]"));
}

// A package with one sprite in an atlas and one window template that shows it, packed anew for
// each test.
class SmallPackage : public PackerTest {
protected:
    SmallPackage() {
        Source("Art/kit.svg", Svg("<g data-sprite='dot'><circle r='9'/></g>"));
        Source("Templates/Windows/Shop.yaml", "children: [{name: 1, Picture: {sprite: kit/dot}}]");
        PackAll();
    }

    // Reads the manifest on each call, so that after another PackAll() a name leads to its new
    // entry. A name that is not listed gives an empty value.
    Value Item(const std::string& name) const {
        const Value manifest = Value::Parse(ReadFile(art / "Config.json")).value();
        for (const Value& item : manifest.Items()) {
            if (item["Name"].AsString() == name) return item;
        }
        return {};
    }
    // A bundle file is named by the hash of its content, so a path taken before a change remains
    // that of the old file.
    fs::path FileOf(const std::string& name) const { return art / Item(name)["Hash"].AsString(); }

    const fs::path art = package / "Android/Art";
};

TEST_F(SmallPackage, TheManifestLeadsToTheSameAssetsAsTheResources) {
    const Value atlas = Item("atlas/kit");
    EXPECT_EQ(atlas["Type"].Dump(), "4");
    EXPECT_EQ(Item("kit/dot")["Package"].AsString(), atlas["Hash"].AsString());
    EXPECT_EQ(Item("Windows/Shop")["Depend"][0].AsString(), atlas["Hash"].AsString());

    const auto bundle = Engine::Bundle::Open(FileOf("Windows/Shop"));
    ASSERT_THAT(bundle->AssetNames(), ElementsAre("windows/shop.template"));
    const auto shop = bundle->Load<Engine::Template>("windows/shop.template");
    ASSERT_TRUE(shop);
    // Both ways must lead to the same object, not to two equal ones.
    EXPECT_EQ(shop, Resources::Load<Engine::Template>("Windows/Shop"));
    const auto dot = Resources::Load<Sprite>("kit/dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot, Engine::Bundle::Open(FileOf("atlas/kit"))->LoadSprite("kit/dot"));
}

TEST_F(SmallPackage, OnlyWhatChangedIsWrittenAgain) {
    const fs::path atlas = FileOf("atlas/kit"), shop = FileOf("Windows/Shop");
    const auto longAgo = fs::last_write_time(atlas) - std::chrono::hours(1);
    // The old time serves as a mark: writing the file again would give it the present time.
    fs::last_write_time(atlas, longAgo);
    Source("Templates/Windows/Shop.yaml", "name: Other");
    PackAll();
    EXPECT_EQ(fs::last_write_time(atlas), longAgo);
    // The changed template has another hash and so another file name, and the file under the old
    // name is removed.
    EXPECT_FALSE(fs::exists(shop));
    EXPECT_EQ(Resources::Load<Engine::Template>("Windows/Shop")->Instantiate(Engine::SceneRoot()).name, "Other(Clone)");

    // What all drawings share counts as part of each, and a cache entry that was cut short is not believed.
    const float width = Resources::Load<Sprite>("kit/dot")->size.x;
    Source("Art/style.css", "circle { stroke: red; stroke-width: 10 }");
    for (const fs::path& entry : ListFiles(folder / "cache", "")) fs::resize_file(entry, 30);
    PackAll();
    // Half of the stroke lies outside the circle, 5 units on each side, which makes the dot 10
    // wider. The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(Resources::Load<Sprite>("kit/dot")->size.x, width + 10, 1);
    EXPECT_GT(Resources::Load<TextAsset>("Fonts/Latin")->text.size(), 1000u);
}

// A bundle that the start did not check is checked when it is opened.
TEST_F(SmallPackage, ADamagedBundleIsRefusedAndStopsTheRun) {
    const fs::path file = FileOf("atlas/kit");
    // The name is the first 20 hex digits of the content's SHA-256, which is 10 of its 32 bytes.
    EXPECT_EQ(file.filename(), Engine::Archive::HashOf(ReadFile(file)));
    EXPECT_EQ(Engine::Archive::HashOf("abc"), "ba7816bf8f01cfea4141");  // SHA-256
    const std::string whole = ReadFile(file);
    // Starts a new engine each time, so that neither a loaded asset nor an earlier failure carries
    // over. An empty result means that the sprite is missing or that the engine stopped.
    const auto load = [&] {
        runtime.emplace(platform);
        try {
            const auto sprite = Engine::Bundle::Open(file)->LoadSprite("kit/dot");
            return sprite ? sprite->texture->Decode() : std::vector<std::uint8_t>();
        } catch (const Engine::Stopped&) {
            return std::vector<std::uint8_t>();
        }
    };
    ASSERT_FALSE(load().empty());
    EXPECT_EQ(runtime->Failure(), "");
    // At every third byte the bundle is damaged in two ways: cut off there, or with all bits of
    // that byte turned over, so that it surely differs. At 0 the cut leaves an empty file.
    for (size_t at = 0; at < whole.size(); at += 3) {
        std::string flipped = whole;
        flipped[at] = char(~flipped[at]);
        for (const std::string& damaged : {whole.substr(0, at), flipped}) {
            WriteFile(file, damaged);
            EXPECT_TRUE(load().empty()) << "damaged at " << at;
            EXPECT_EQ(TakeErrors().size(), 1u) << "damaged at " << at;
            EXPECT_EQ(runtime->Failure(), "The bundle " + file.string() + " is missing or damaged")
                << "damaged at " << at;
        }
    }
    WriteFile(file, whole);
    EXPECT_FALSE(load().empty());
    // The engine that load() has just started still found the file whole, so here the loading
    // itself has to notice that it is gone. load() would hide the exception, as it catches
    // Stopped.
    fs::remove(file);
    EXPECT_THROW(Resources::Load<Sprite>("kit/dot"), Engine::Stopped);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Packer
