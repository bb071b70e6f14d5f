/*
 * Gathers the entries of the text sources into one string per language and adds each string to the
 * package as an asset. Sources are parsed in parallel, then joined by one thread in file order, so
 * the output does not depend on timing. A bad entry throws at its own place in the source.
 */
#include "Packer/Texts.h"

#include <array>

#include "Packer/Support.h"

namespace Packer {
namespace {

// The order is a rule of the sources: the first text of an entry is English, the fourth Simplified
// Chinese.
constexpr std::array kLanguages{"English", "Korean", "ChineseTraditional", "ChineseSimplified"};

// A colon or a line end would break the language file apart.
const std::string& Checked(const std::string& text, const Yaml& entry) {
    // A full-width colon passes, because its UTF-8 bytes hold no ASCII colon.
    if (text.find(':') != std::string::npos) entry.Fail("'" + entry.key + "' holds an ASCII colon");
    if (text.find_first_of("\r\n") != std::string::npos) entry.Fail("'" + entry.key + "' holds a line end: write &");
    return text;
}

}  // namespace

void PackTexts(Job& job) {
    const std::vector<std::filesystem::path> files = job.Files("Texts", ".yaml");
    std::vector<Yaml> sources(files.size());
    InParallel(files.size(), [&](size_t index) { sources[index] = Yaml::Load(files[index]); });

    std::array<std::string, kLanguages.size()> lines;
    for (const Yaml& source : sources) {
        for (const Yaml& entry : source.Map()) {
            job.package.AddTextKey(Checked(entry.key, entry), entry.where);
            // An unquoted comma splits a text: `[Yes, sir, b, c, d]` has five items and is refused
            // here.
            if (!entry.IsList() || entry.items.size() != kLanguages.size()) {
                entry.Fail("'" + entry.key + "' needs four texts, one for each language (quote a text with a comma)");
            }
            for (size_t language = 0; language < kLanguages.size(); ++language) {
                const Yaml& text = entry.items[language];
                if (!text.IsScalar()) text.Fail("'" + entry.key + "' has no plain text in " + kLanguages[language]);
                // Keys and texts pass the same check, so the first colon of a line ends the key.
                lines[language] += entry.key + ':' + Checked(text.scalar, entry) + '\n';
            }
        }
    }
    for (size_t language = 0; language < kLanguages.size(); ++language) {
        job.package.Add(
            Asset{std::string("Language/") + kLanguages[language], kTextExtension, lines[language], {"Texts"}});
    }
}

}  // namespace Packer
