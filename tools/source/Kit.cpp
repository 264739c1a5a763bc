/*
 * Turns source files into templates, drawings, styles and variables, and gives back the products
 * found among them. AddFolder and Read both go through Add, which registers the templates of all
 * files before it expands the files in full, then lets Sort file the results. AddFolder keeps what
 * it adds, while Read works on a copy of the kit. That copy then runs Complete, which gives each
 * product the styles and the drawings it refers to.
 */
#include "tools/source/Kit.h"

#include "tools/common/Error.h"

namespace assets {
namespace {

bool IsProduct(const Element& element) {
    static const std::set<std::string> kTags{"frame", "texture", "sheet", "font", "truetype"};
    return kTags.contains(element.tag);
}

// Throws on a frame that is wrapped in something, where it would silently draw nothing.
void RequireNoProducts(const Element& parent) {
    // The parent itself is not tested, so a product may stand at the top but not inside another
    // product or a <defs>.
    for (const Element& child : parent.children) {
        if (IsProduct(child)) throw SourceError(child.place, '<' + child.tag + "> stands inside <" + parent.tag + '>');
        RequireNoProducts(child);
    }
}

void CollectIds(const Element& element, std::set<std::string>& ids) {
    if (element.Has("id")) ids.insert(element.Get("id"));
    for (const Element& child : element.children) CollectIds(child, ids);
}

// The ids that an element names as href="#id" or url(#id).
std::vector<std::string> References(const Element& element) {
    std::vector<std::string> ids;
    const auto scan = [&](const std::string& text) {
        constexpr std::string_view kOpening = "url(#";
        for (auto at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
            at += kOpening.size();
            // Without a closing bracket the count runs past the end and substr stops at the end of
            // the text.
            ids.push_back(text.substr(at, text.find(')', at) - at));
        }
    };
    scan(element.text);
    for (const auto& [name, value] : element.attributes) {
        if (name == "href" && value.starts_with('#')) ids.push_back(value.substr(1));
        scan(value);
    }
    return ids;
}

}  // namespace

void Kit::AddFolder(const Path& folder) {
    std::vector<Path> files = ListFolder(folder);
    std::erase_if(files, [](const Path& file) { return file.extension() != ".svg"; });
    const auto products = Add(files);
    if (!products.empty()) throw SourceError(products.front().place, "a kit holds frames only in templates");
}

std::vector<Element> Kit::Read(const Path& file) const {
    // The source's own definitions go into a copy, so they hide the kit's for this source and are
    // gone before the next one is read. The copy also completes the products, since it alone knows
    // the source's drawings and styles.
    Kit kit = *this;
    std::vector<Element> products = kit.Add({file});
    for (Element& product : products) kit.Complete(product);
    return products;
}

std::vector<Element> Kit::Add(const std::vector<Path>& files) {
    // Ids must be unique within one Add, while a later Add may define them again.
    claimed_.clear();
    // The expander refers to templates_ itself, so it sees the templates that the loop below still
    // adds.
    Expander expander(templates_, "u" + std::to_string(++layers_) + '-');
    std::vector<Element> roots;
    for (const Path& file : files) {
        roots.push_back(Element::Load(file));
        AddTemplates(roots.back());
        Element settings = roots.back();
        std::erase_if(settings.children, [](const Element& child) { return child.tag != "let"; });
        // With several files, the variables of all must be in scope before the first is expanded.
        // A single file sets its own as it is expanded below.
        if (files.size() > 1) expander.Children(settings, scope_);
    }
    std::vector<Element> products;
    for (const Element& root : roots) Sort(expander.Children(root, scope_), products);
    return products;
}

void Kit::AddTemplates(const Element& parent) {
    for (const Element& child : parent.children) {
        if (child.tag == "defs") AddTemplates(child);
        if (child.tag != "template") continue;
        Claim(child);
        templates_[child.Get("id")] = std::make_shared<Element>(child);
    }
}

void Kit::Sort(std::vector<Element> elements, std::vector<Element>& products) {
    for (Element& element : elements) {
        // Must come before the moves below, which empty the element.
        RequireNoProducts(element);
        if (IsProduct(element)) {
            products.push_back(std::move(element));
        } else if (element.tag == "defs") {
            Sort(std::move(element.children), products);
        } else if (element.tag == "style") {
            styles_.push_back(std::move(element));
        } else {
            Claim(element);
            Define(std::make_shared<Element>(std::move(element)));
        }
    }
}

void Kit::Define(const std::shared_ptr<const Element>& element) {
    if (element->Has("id")) drawings_[element->Get("id")] = element;
    // This pointer leads to the child but shares ownership of the whole drawing, so nested ids can
    // be looked up without copying and the drawing lives as long as any of them.
    for (const Element& child : element->children) Define({element, &child});
}

void Kit::Claim(const Element& definition) {
    if (!definition.Has("id")) return;
    const std::string id = definition.Get("id");
    const auto [first, isNew] = claimed_.emplace(id, definition.place);
    if (!isNew) throw SourceError(definition.place, '#' + id + " is already defined at " + first->second);
    // A drawing takes the id over from a template of an earlier Add. A template of this Add with
    // the same id has already failed the test above.
    if (definition.tag != "template") templates_.erase(id);
}

void Kit::Complete(Element& product) const {
    // The styles go in before the references are followed, so what they name by url(#id) is pulled
    // in too.
    product.children.insert(product.children.begin(), styles_.begin(), styles_.end());
    std::set<std::string> present;
    CollectIds(product, present);
    // Gathered apart from the product, because PullReferences is walking the product's children
    // meanwhile.
    Element definitions{.tag = "defs"};
    PullReferences(product, present, definitions);
    product.children.push_back(std::move(definitions));
}

void Kit::PullReferences(const Element& element, std::set<std::string>& present, Element& definitions) const {
    for (const std::string& id : References(element)) {
        if (present.contains(id)) continue;
        const auto found = drawings_.find(id);
        if (found == drawings_.end()) throw SourceError(element.place, "nothing has the id #" + id);
        // The ids count as present before the drawing's own references are followed. If a refers
        // to b and b to a, the second visit to a is skipped and the recursion ends.
        CollectIds(*found->second, present);
        definitions.children.push_back(*found->second);
        PullReferences(*found->second, present, definitions);
    }
    for (const Element& child : element.children) PullReferences(child, present, definitions);
}

}  // namespace assets
