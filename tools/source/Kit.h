#pragma once

#include <set>

#include "tools/source/Expander.h"

namespace assets {

// The drawings, templates, styles and variables that sources can use. A copy is cheap, and what is added to it hides
// what it had under the same id.
class Kit {
public:
    explicit Kit(Variables variables = {}) : scope_(std::move(variables)) {}

    // Adds the folder's files, which may use one another in any order.
    void AddFolder(const Path& folder);

    // The frames, textures, fonts and sheet settings of a source, each holding all that it refers to.
    std::vector<Element> Read(const Path& file) const;

private:
    // Gives what the files hold besides definitions.
    std::vector<Element> Add(const std::vector<Path>& files);
    void AddTemplates(const Element& parent);
    void Sort(std::vector<Element> elements, std::vector<Element>& products);
    void Define(const std::shared_ptr<const Element>& element);
    void Claim(const Element& definition);
    void Complete(Element& product) const;
    void PullReferences(const Element& element, std::set<std::string>& present, Element& definitions) const;

    Scope scope_;
    ElementsById templates_;
    ElementsById drawings_;
    std::vector<Element> styles_;
    // Where each id of the files being added was defined.
    std::map<std::string, std::string> claimed_;
    int layers_ = 0;
};

}  // namespace assets
