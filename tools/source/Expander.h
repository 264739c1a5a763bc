#pragma once

#include <map>
#include <memory>

#include "tools/source/Element.h"
#include "tools/source/Scope.h"

namespace assets {

using ElementsById = std::map<std::string, std::shared_ptr<const Element>>;

// Carries out a source's variables, loops, conditions, templates and animations, which leaves plain elements.
class Expander {
public:
    // `idPrefix` keeps the {uid}s of this expansion apart from those of the others.
    Expander(const ElementsById& templates, std::string idPrefix);

    // The expanded children of `parent`. Their <let>s go into `scope`.
    std::vector<Element> Children(const Element& parent, Scope& scope);

private:
    // A template being expanded, with what its <content/> stands for.
    struct Call {
        const Element& use;
        const Scope& scope;
        const std::vector<std::string>& parameters;
        const Call* caller;
    };
    using Output = std::vector<Element>;

    void Expand(const Element& element, Scope& scope, Output& output);
    void ExpandChildren(const Element& parent, Scope scope, Output& output);
    void ExpandPlain(const Element& element, Scope scope, Output& output);
    void ExpandLoop(const Element& loop, const Scope& scope, Output& output);
    void ExpandFrame(const Element& frame, const Scope& scope, Output& output);
    void ExpandTemplate(const Element& use, const Element& drawing, const Scope& scope, Output& output);
    void ExpandContent(const Scope& scope, Output& output);
    const Element* TemplateOf(const Element& element, const Scope& scope) const;

    const ElementsById& templates_;
    std::string idPrefix_;
    int idCount_ = 0;
    int depth_ = 0;
    const Call* call_ = nullptr;
};

}  // namespace assets
