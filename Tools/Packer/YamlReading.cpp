// Reads a source's text into a Yaml tree that knows its lines.
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <sstream>
#include <utility>

#include "Packer/Support.h"
#include "Packer/Yaml.h"

namespace Packer {
namespace {

// Copies the library's tree depth first. A node of none of the three kinds stays null but still
// has its place. The library counts lines from 0 and the tree from 1, hence the additions below.
Yaml Convert(const YAML::Node& node, const std::string& file, int line) {
    Yaml yaml;
    yaml.where = {file, line};
    if (node.IsScalar()) {
        yaml.kind = Yaml::Kind::Scalar;
        yaml.scalar = node.Scalar();
        // The library gives plain scalars the tag "?". Quoted ones have another tag, and so does a
        // scalar with an explicit tag, which therefore counts as quoted.
        yaml.quoted = node.Tag() != "?";
    } else if (node.IsSequence()) {
        yaml.kind = Yaml::Kind::List;
        for (const YAML::Node& item : node) yaml.items.push_back(Convert(item, file, item.Mark().line + 1));
    } else if (node.IsMap()) {
        yaml.kind = Yaml::Kind::Map;
        for (const auto& entry : node) {
            Yaml value = Convert(entry.second, file, entry.first.Mark().line + 1);
            if (!entry.first.IsScalar()) value.Fail("a key must be plain text (is a \"${...}\" missing its quotes?)");
            value.key = entry.first.Scalar();
            // Find stops at the first match, so a second entry of that name would sit in the tree
            // unreachable.
            if (yaml.Find(value.key)) value.Fail("the key '" + value.key + "' stands here twice");
            yaml.items.push_back(std::move(value));
        }
    }
    return yaml;
}

// Notes where each document begins, and nothing else.
struct DocumentStarts : YAML::EventHandler {
    // Each new document overwrites the line, so after two documents it holds the start of the
    // second.
    void OnDocumentStart(const YAML::Mark& mark) override { line = mark.line + 1; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}

    int line = 1;
};

// Loading takes what follows a complete root for a second document, and would drop it without a word.
void RefuseLeftovers(const std::string& text, const std::string& file) {
    std::istringstream stream(text);
    YAML::Parser parser(stream);
    DocumentStarts starts;
    // The first call is false for a text without a document, and then the second is not made. When
    // both are true, something follows the root, and `starts.line` tells where it begins.
    if (parser.HandleNextDocument(starts) && parser.HandleNextDocument(starts))
        throw Error({file, starts.line}, "this stands after the end of the document");
}

}  // namespace

Yaml Yaml::Load(const std::filesystem::path& file) { return Parse(ReadFile(file), file.string()); }

// The text is parsed twice: once for the leftovers check, once for the tree. Both stand inside the
// try, so a syntax error from either becomes an Error with file and line.
Yaml Yaml::Parse(const std::string& text, const std::string& file) {
    try {
        RefuseLeftovers(text, file);
        const YAML::Node root = YAML::Load(text);
        return Convert(root, file, std::max(root.Mark().line + 1, 1));
    } catch (const YAML::Exception& error) {
        throw Error({file, error.mark.line + 1}, error.msg);
    }
}

}  // namespace Packer
