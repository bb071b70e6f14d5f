/*
 * Cuts four bold fonts down to the characters found in the package's texts and adds them as
 * assets, together with a family that lists them. The character set is gathered once and shared by
 * the parallel tasks, one for each face, which only read it. Each subset goes through the cache
 * under a recipe of its inputs. The family follows when all faces are done.
 */
#include "Packer/Fonts.h"

#include <fmt/format.h>
#include <glib.h>
#include <hb-subset.h>

#include <array>
#include <memory>
#include <set>

#include "Packer/Support.h"

namespace Packer {
namespace {

struct Face {
    const char* path;
    const char* file;
    // Selects one font within a collection: three of the faces below share a single file.
    unsigned index;
};

constexpr const char* kCjkFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr std::array kFaces{Face{"Fonts/Latin", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0},
                            Face{"Fonts/Korean", kCjkFile, 1}, Face{"Fonts/ChineseTraditional", kCjkFile, 3},
                            Face{"Fonts/ChineseSimplified", kCjkFile, 2}};

// Signs that code puts between numbers and texts.
constexpr const char* kSigns = "×·…–’→：";

// Printable ASCII is always included, whatever the texts say. The set is sorted and free of
// duplicates, so the same characters always give the same recipe.
std::set<gunichar> CharactersOf(const std::string& text) {
    std::set<gunichar> characters;
    for (gunichar ascii = ' '; ascii <= '~'; ++ascii) characters.insert(ascii);
    // Bytes that are not valid UTF-8 are replaced first, because the walk below relies on
    // well-formed sequences.
    const std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), gssize(text.size())), g_free);
    for (const gchar* at = valid.get(); *at; at = g_utf8_next_char(at)) {
        if (const gunichar character = g_utf8_get_char(at); character > '~') characters.insert(character);
    }
    return characters;
}

// Ties a HarfBuzz object to the function that releases it, so that it is freed on every way out,
// also when Subset throws.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*destroy)(T*)) {
    return {object, destroy};
}

std::string Subset(const Face& source, const std::set<gunichar>& characters) {
    const auto file = Own(hb_blob_create_from_file(source.file), hb_blob_destroy);
    const auto face = Own(hb_face_create(file.get(), source.index), hb_face_destroy);
    const auto input = Own(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    for (const gunichar character : characters) hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    // Hinting is dropped, and the shared subroutines of CFF outlines are expanded in place.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_DESUBROUTINIZE);
    // Nothing substitutes glyphs, and the table would keep every regional form of each character.
    hb_set_add(hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), HB_TAG('G', 'S', 'U', 'B'));
    const auto subset = Own(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
    if (!subset) throw std::runtime_error(std::string(source.file) + ": error: cannot subset this font");
    const auto blob = Own(hb_face_reference_blob(subset.get()), hb_blob_destroy);
    unsigned size = 0;
    const char* bytes = hb_blob_get_data(blob.get(), &size);
    // The bytes belong to the blob, so they are copied before it is released.
    return {bytes, size};
}

}  // namespace

void PackFonts(Job& job) {
    const std::set<gunichar> characters = CharactersOf(job.package.AllText() + kSigns);
    InParallel(kFaces.size(), [&](size_t index) {
        const Face& face = kFaces[index];
        // The characters are listed as decimal code points, so a single new one in the texts gives
        // another recipe.
        const std::string recipe = fmt::format("font {} {} {} {}", face.file, std::filesystem::file_size(face.file),
                                               face.index, fmt::join(characters, " "));
        const std::string bytes = job.cache.Get(recipe, [&] { return Subset(face, characters); });
        job.package.Add(Asset{face.path, kTextExtension, bytes, {face.file}});
    });
    Asset family{"font/Sans", kFontExtension, "", {"Fonts"}};
    Yaml paths = Yaml::MakeList();
    for (const Face& face : kFaces) {
        paths.items.push_back(Yaml::MakeText(face.path));
        // The references name the same assets as the list in the bytes, in the order of kFaces.
        family.references.push_back({face.path, kTextExtension, family.where});
    }
    family.bytes = paths.Json();
    job.package.Add(std::move(family));
}

}  // namespace Packer
