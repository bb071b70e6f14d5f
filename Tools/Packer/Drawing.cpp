/*
 * Reads SVG files into a tree of elements and writes parts of that tree back as markup that stands
 * on its own. Reading also indexes the ids and gathers the style sheets. Cutting a group writes
 * it, follows its links through the drawing and then the shared one, and puts what they reach into
 * the definitions. Ids and palette class carry a placeholder until the markup is complete, and its
 * hash then replaces it. Composing wraps such pictures in transformed groups.
 */
#include "Packer/Drawing.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "Packer/Support.h"

namespace Packer {
namespace {

// Stands for a picture's own hash until that is known. It scopes ids and palette, so that pictures can be composed.
constexpr char kScope = '\x01';

std::string FromXml(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// The scan goes on after each replaced character and never looks at the inserted text, so
// replacing & by &amp; comes to an end.
std::string Replace(const std::string& text, char from, const std::string& to) {
    std::string out;
    size_t done = 0;
    for (size_t at = 0; (at = text.find(from, done)) != std::string::npos; done = at + 1) {
        out.append(text, done, at - done).append(to);
    }
    return out.append(text, done);
}

std::string Escape(const std::string& text) {
    if (text.find_first_of("&<\"") == std::string::npos) return text;
    // The ampersand must go first, or those of &lt; and &quot; would be escaped again.
    return Replace(Replace(Replace(text, '&', "&amp;"), '<', "&lt;"), '"', "&quot;");
}

// Copies all that is needed, so the libxml document can be freed afterwards. Comments are dropped,
// and the text pieces of an element are joined. Names come without a declared namespace prefix, so
// xlink:href arrives as href.
Element Convert(const xmlNode* node) {
    Element element;
    element.tag = FromXml(node->name);
    element.line = int(xmlGetLineNo(node));
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        element.attributes.emplace_back(FromXml(attribute->name),
                                        attribute->children ? FromXml(attribute->children->content) : "");
    }
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) element.children.push_back(Convert(child));
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            element.text += FromXml(child->content);
        }
    }
    return element;
}

bool DescribesDocument(const std::string& attribute) {
    return attribute == "width" || attribute == "height" || attribute == "viewBox" || attribute == "version";
}

}  // namespace

// What the elements written so far depend on.
struct Drawing::Uses {
    // Class names met in the markup, by which the palette's CSS is made.
    std::set<std::string> classes;
    std::set<const Element*> written;
    // The queue of definitions still to be looked at. The owner is kept because the links inside
    // an element are resolved from the drawing it belongs to.
    std::vector<std::pair<const Drawing*, const Element*>> linked;
};

std::string Element::Attribute(const std::string& name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return value;
    }
    return "";
}

Drawing Drawing::Shared(const std::filesystem::path& content) {
    // libxml2 wants its global state set up before several threads parse. Job calls this in its
    // constructor, before any of its steps can run.
    xmlInitParser();
    Drawing shared;
    if (const auto file = content / "Art/shared.svg"; std::filesystem::exists(file)) shared.Read(file);
    if (const auto file = content / "Art/style.css"; std::filesystem::exists(file)) {
        // The style sheet stands before the rules from shared.svg, so that those win at equal
        // specificity.
        shared.css_ = Escape(ReadFile(file)) + shared.css_;
    }
    return shared;
}

Drawing::Drawing(const std::filesystem::path& file, const Drawing& shared) : shared_(&shared) { Read(file); }

void Drawing::Read(const std::filesystem::path& file) {
    file_ = file.string();
    const std::string text = ReadFile(file);
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // The parser goes on after a fault, and only its first complaint points at the cause.
    std::optional<Error> fault;
    // The error handler is a plain function pointer and can capture nothing, so it reaches the
    // drawing and the fault through the parser's private field. Both must live until parsing is
    // over.
    std::pair report{this, &fault};
    parser->_private = &report;
    // The deduced pointer type lets the handler fit a const and a non-const error argument alike.
    parser->sax->serror = [](void* context, auto* error) {
        const auto& [drawing, first] = *static_cast<decltype(report)*>(static_cast<xmlParserCtxt*>(context)->_private);
        if (*first || error->level != XML_ERR_FATAL) return;
        const std::string message = error->message;
        first->emplace(Location{drawing->file_, error->line}, message.substr(0, message.find('\n')));
    };
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), text.data(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!document) throw fault.value_or(Error({file_}, "this is no SVG drawing"));
    root_ = Convert(xmlDocGetRootElement(document.get()));
    // Only descendants of the root are indexed. They lie in the heap storage of its vector, so the
    // pointers in ids_ stay valid when the drawing is moved; the root itself would change its
    // address.
    for (const Element& child : root_.children) Index(child);
}

void Drawing::Index(const Element& element) {
    if (element.tag == "text") throw Error(Where(element), "a drawing holds no <text>");
    // The parser has decoded the text, so it is escaped again for its way back into markup.
    if (element.tag == "style") css_ += Escape(element.text);
    const std::string id = element.Attribute("id");
    if (!id.empty() && !ids_.emplace(id, &element).second) {
        throw Error(Where(element), "the id '" + id + "' stands here twice");
    }
    for (const Element& child : element.children) Index(child);
}

// An attribute with an empty value counts as missing. The pointers lead into the tree and live no
// longer than the drawing.
std::vector<const Element*> Drawing::Groups(const std::string& attribute) const {
    std::vector<const Element*> groups;
    for (const Element& child : root_.children) {
        if (!child.Attribute(attribute).empty()) groups.push_back(&child);
    }
    return groups;
}

// The prefix keeps an id of the drawing apart from the same id in the shared one, as both may end
// up in one picture. The second brackets matter: without them the scope character would be added
// to a pointer, not to a string.
std::string Drawing::UniqueId(const std::string& id) const { return (shared_ ? "own" : "shared") + (kScope + id); }

// The drawing's own ids hide those of the shared one. Each link is queued in uses, and the caller
// gets the name under which the target will be written.
std::string Drawing::Link(const std::string& id, const Element& from, Uses& uses) const {
    for (const Drawing* owner = this; owner; owner = owner->shared_) {
        const auto found = owner->ids_.find(id);
        if (found == owner->ids_.end()) continue;
        uses.linked.emplace_back(owner, found->second);
        return owner->UniqueId(id);
    }
    throw Error(Where(from), "nothing has the id '" + id + "'");
}

std::string Drawing::LinkUrls(std::string text, const Element& from, Uses& uses) const {
    constexpr std::string_view kOpening = "url(#";
    for (size_t at = 0; (at = text.find(kOpening, at)) != std::string::npos;) {
        at += kOpening.size();
        // In url(#sky) the id starts at 5 and the bracket stands at 8, so the length is 3.
        const size_t length = text.find(')', at) - at;
        text.replace(at, length, Link(text.substr(at, length), from, uses));
    }
    return text;
}

void Drawing::Write(const Element& element, std::string& out, Uses& uses) const {
    // Index has already gathered the rules, and Cut writes them once for the whole picture.
    if (element.tag == "style") return;
    // Text content is not written. The mark is by address, so a copy of an element counts as
    // another one.
    uses.written.insert(&element);
    out += '<' + element.tag;
    for (const auto& [name, value] : element.attributes) {
        if (name.starts_with("data-")) continue;
        if (name == "class") {
            std::istringstream names(value);
            for (std::string each; names >> each;) uses.classes.insert(each);
        }
        if (name == "href" && !value.starts_with('#')) throw Error(Where(element), "href must name an id");
        const std::string linked = name == "id"     ? UniqueId(value)
                                   : name == "href" ? '#' + Link(value.substr(1), element, uses)
                                                    : LinkUrls(value, element, uses);
        out += ' ' + name + "=\"" + Escape(linked) + '"';
    }
    out += '>';
    for (const Element& child : element.children) Write(child, out, uses);
    out += "</" + element.tag + '>';
}

// Needs a drawing that has a shared one, so it cannot be called on the result of Shared.
Picture Drawing::Cut(const Element& group, const Palette& palette) const {
    // The root's attributes are inherited by what is drawn, also when that is one group of many.
    Element frame{.tag = "g", .text = "", .attributes = root_.attributes, .children = {}, .line = root_.line};
    std::erase_if(frame.attributes, [](const auto& attribute) { return DescribesDocument(attribute.first); });
    frame.children = &group == &root_ ? root_.children : std::vector{group};

    Uses uses;
    std::string body, definitions;
    Write(frame, body, uses);
    // The drawing's own rules come last and win at equal specificity. Rules can link to ids as
    // well, so this must run before the queue is worked off.
    const std::string css = shared_->LinkUrls(shared_->css_, root_, uses) + LinkUrls(css_, root_, uses);
    // Writing a definition may append further links and move the vector's storage, hence the index
    // and the copied pair. A target linked twice is found in written the second time, so links
    // that form a circle end too.
    for (size_t next = 0; next < uses.linked.size(); ++next) {
        const auto [owner, element] = uses.linked[next];
        if (!uses.written.contains(element)) owner->Write(*element, definitions, uses);
    }

    Palette colors;
    colors.Add(root_.Attribute("data-palette"), Where(root_));
    colors.Add(group.Attribute("data-palette"), Where(group));
    colors.Add(palette);
    // The palette's CSS is made only now, when the classes used by the definitions are known as
    // well.
    const std::string markup = fmt::format(R"(<g class="p{}"><style>{}{}</style><defs>{}</defs>{}</g>)", kScope, css,
                                           colors.Css(uses.classes, std::string(".p") + kScope), definitions, body);
    Picture picture;
    // The hash is taken over the markup with its placeholders, so equal content gives equal ids.
    // The placeholder is a character that XML forbids, so no SVG source can contain it.
    picture.markup = Replace(markup, kScope, Hash(markup));
    picture.where = Where(group);
    return picture;
}

Picture Compose(const std::vector<Layer>& layers) {
    Picture composed;
    for (const Layer& layer : layers) {
        std::string filter;
        if (std::ranges::any_of(layer.tint, [](double factor) { return factor != 1; })) {
            // The markup grows with each layer, so its length so far is an id that no other layer
            // of this call gets.
            const size_t id = composed.markup.size();
            composed.markup += fmt::format(
                R"(<filter id="tint{}" x="-1" y="-1" width="3" height="3" color-interpolation-filters="sRGB">)"
                R"(<feColorMatrix values="{} 0 0 0 0 0 {} 0 0 0 0 0 {} 0 0 0 0 0 1 0"/></filter>)",
                id, layer.tint[0], layer.tint[1], layer.tint[2]);
            filter = fmt::format(" filter=\"url(#tint{})\"", id);
        }
        composed.markup += fmt::format("<g transform=\"matrix({:.5f})\" opacity=\"{:.3f}\"{}>{}</g>",
                                       fmt::join(layer.matrix, " "), layer.opacity, filter, layer.picture.markup);
        composed.where = layer.picture.where;
    }
    return composed;
}

}  // namespace Packer
