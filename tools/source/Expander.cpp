/*
 * Expands a drawing's templates, loops, conditions and variables into plain elements. Expand picks
 * the handler for an element by its tag, and the handlers come back to it for the children,
 * appending their results to one output list. Scopes nest with the elements, while the chain of
 * calls in call_ remembers which use a content element stands for. The depth and the id count are
 * shared state that changes as templates are entered.
 */
#include "tools/source/Expander.h"

#include <algorithm>

#include "tools/common/Error.h"
#include "tools/common/Text.h"
#include "tools/source/Sum.h"

namespace assets {
namespace {

constexpr int kMaxTemplateDepth = 40;

// The element without its children, and with its attributes filled in.
Element Filled(const Element& element, const Scope& scope) {
    Element filled{.tag = element.tag, .place = element.place};
    for (const auto& [name, value] : element.attributes) filled.attributes.emplace_back(name, scope.Fill(value));
    return filled;
}

// With a | in it the list is cut only there, so items may hold spaces. Otherwise words are items
// and ranges include both ends: "1..3 7" gives 1, 2, 3 and 7, and "3..1" gives nothing.
std::vector<std::string> Items(const std::string& list) {
    if (list.find('|') != std::string::npos) return Split(list, '|');
    std::vector<std::string> items;
    for (const std::string& word : Words(list)) {
        const auto dots = word.find("..");
        if (dots == std::string::npos) {
            items.push_back(word);
            continue;
        }
        const auto last = static_cast<int>(ToNumber(word.substr(dots + 2)));
        for (auto n = static_cast<int>(ToNumber(word.substr(0, dots))); n <= last; ++n) items.push_back(ToText(n));
    }
    return items;
}

// All attributes must hold, and with none the condition is true. A "test" is a sum that must not
// be 0; any other name is a variable whose value must be among those given between | signs.
bool Holds(const Element& condition, const Scope& scope) {
    return std::all_of(condition.attributes.begin(), condition.attributes.end(), [&](const auto& attribute) {
        const std::string value = scope.Fill(attribute.second);
        if (attribute.first == "test") return EvaluateSum(value, scope) != 0;
        const auto accepted = Split(value, '|');
        return std::count(accepted.begin(), accepted.end(), scope.Get(attribute.first)) > 0;
    });
}

}  // namespace

Expander::Expander(const ElementsById& templates, std::string idPrefix)
    : templates_(templates), idPrefix_(std::move(idPrefix)) {}

// Takes the scope by reference, so what a let sets among the children stays visible to the caller.
std::vector<Element> Expander::Children(const Element& parent, Scope& scope) {
    Output output;
    for (const Element& child : parent.children) Expand(child, scope, output);
    return output;
}

void Expander::Expand(const Element& element, Scope& scope, Output& output) {
    // An error from anywhere below is given the place of the element being expanded.
    Blaming(element.place, [&] {
        if (element.tag.empty()) {
            output.push_back({.text = scope.Fill(element.text)});
        } else if (element.tag == "style") {
            // Copied as it is, since the braces of a style sheet would otherwise be filled in as
            // expressions.
            output.push_back(element);
        } else if (element.tag == "let") {
            // Set one by one in the current scope, so a later attribute can use an earlier one,
            // and so can the siblings that follow.
            for (const auto& [name, value] : element.attributes) scope.Set(name, scope.Fill(value));
        } else if (element.tag == "for") {
            ExpandLoop(element, scope, output);
        } else if (element.tag == "if") {
            // Not a scope of its own, so that a <let> can depend on a condition.
            if (!Holds(element, scope)) return;
            for (const Element& child : element.children) Expand(child, scope, output);
        } else if (element.tag == "frame") {
            ExpandFrame(element, scope, output);
        } else if (element.tag == "content") {
            ExpandContent(scope, output);
        } else if (const Element* drawing = TemplateOf(element, scope)) {
            ExpandTemplate(element, *drawing, scope, output);
        } else if (element.tag != "template") {
            ExpandPlain(element, scope.Inner(), output);
        }
    });
}

// Takes the scope by value, so variables set among these children end with them.
void Expander::ExpandChildren(const Element& parent, Scope scope, Output& output) {
    for (const Element& child : parent.children) Expand(child, scope, output);
}

void Expander::ExpandPlain(const Element& element, Scope scope, Output& output) {
    output.push_back(Filled(element, scope));
    // Children fills a list of its own, so the last element of the output is still the one just
    // added.
    output.back().children = Children(element, scope);
}

void Expander::ExpandLoop(const Element& loop, const Scope& scope, Output& output) {
    std::vector<std::vector<std::string>> lists;
    for (const auto& attribute : loop.attributes) {
        lists.push_back(Items(scope.Fill(attribute.second)));
        // The lists run side by side, one item of each per round. Equal lengths keep the indexing
        // below within every list.
        if (lists.back().size() != lists.front().size()) throw std::runtime_error("the lists differ in length");
    }
    if (lists.empty()) throw std::runtime_error("<for> needs a list");
    for (std::size_t item = 0; item < lists.front().size(); ++item) {
        Scope inner = scope.Inner();
        for (std::size_t list = 0; list < lists.size(); ++list)
            inner.Set(loop.attributes[list].first, lists[list][item]);
        ExpandChildren(loop, std::move(inner), output);
    }
}

void Expander::ExpandFrame(const Element& frame, const Scope& scope, Output& output) {
    // Each frame counts its ids afresh, so that editing one leaves the others as they were cached.
    const auto expandOne = [&](Scope inner) {
        // The copy also takes the current call and depth along, so a content element inside a
        // frame still finds its use.
        Expander own = *this;
        own.idPrefix_ += "f";
        own.idCount_ = 0;
        own.ExpandPlain(frame, std::move(inner), output);
    };
    if (!frame.Has("frames")) return expandOne(scope.Inner());

    const auto count = static_cast<int>(ToNumber(scope.Fill(frame.Get("frames"))));
    for (int i = 0; i < count; ++i) {
        Scope inner = scope.Inner();
        inner.Set("i", ToText(i));
        // t goes from 0 to 1 with both ends included, while turn stops short of 1 so that a cycle
        // does not repeat its first frame. For 5 frames t ends at 1 and turn at 0.8. The inner
        // maximum avoids dividing by 0 for a single frame.
        inner.Set("t", std::to_string(i / std::max(count - 1.0, 1.0)));
        inner.Set("turn", std::to_string(static_cast<double>(i) / count));
        const std::string name = inner.Fill(frame.Get("name"));
        const std::string number = inner.Fill("{i + 1:4}");
        Scope next = inner.Inner();
        next.Set("i", ToText(i + 1));
        // The name is filled for this i and the next. If both agree, it does not depend on i and
        // gets the frame's number, counted from 1, at its end; a name that varies only with t or
        // turn is numbered too.
        const bool numbersItself = next.Fill(frame.Get("name")) != name;
        expandOne(std::move(inner));
        if (!numbersItself) output.back().Set("name", name + number);
    }
}

void Expander::ExpandTemplate(const Element& use, const Element& drawing, const Scope& scope, Output& output) {
    if (++depth_ > kMaxTemplateDepth) throw std::runtime_error("a template uses itself without end");
    // Arguments are filled in the scope of the use, before any parameter is set.
    const Element arguments = Filled(use, scope);
    Scope inner = scope.Inner();
    // Differs for each use under the same prefix, so a template can build ids from it that do not
    // clash.
    inner.Set("uid", idPrefix_ + ToText(++idCount_));
    std::vector<std::string> consumed{"href"};
    for (const auto& [name, fallback] : drawing.attributes) {
        if (name == "id") continue;
        // Defaults are filled in the template's scope and can refer to uid and to parameters
        // listed before them.
        inner.Set(name, arguments.Has(name) ? arguments.Get(name) : inner.Fill(fallback));
        // Parameters are kept off the group; whatever else the use carries, such as a transform,
        // goes on it.
        consumed.push_back(name);
    }

    Element group = GroupFor(arguments, consumed);
    const Call call{use, scope, consumed, call_};
    call_ = &call;
    // A bare group is left out, so that a template can hold frames.
    ExpandChildren(drawing, std::move(inner), group.attributes.empty() ? output : group.children);
    if (!group.attributes.empty()) output.push_back(std::move(group));
    // The call lives on this stack frame, so call_ must stop pointing to it before the method
    // returns.
    call_ = call.caller;
    --depth_;
}

void Expander::ExpandContent(const Scope& scope, Output& output) {
    if (!call_) throw std::runtime_error("<content/> stands outside a template");
    // While the content is expanded, the caller's call is the current one. A content element among
    // the children of the use thus means the template around that use, and does not expand itself
    // again.
    const Call* call = std::exchange(call_, call_->caller);
    // The content sees what the template sets, such as the `t` of its frames, but no parameter hides a name of its own.
    Scope inner = scope.Inner();
    for (const std::string& name : call->parameters) {
        // If the use stands where "size" is 3 and the template has a parameter "size", the content
        // sees 3 and not the argument. A name unknown at the use keeps the template's value.
        if (const std::string* own = call->scope.Find(name)) inner.Set(name, *own);
    }
    ExpandChildren(call->use, std::move(inner), output);
    call_ = call;
}

const Element* Expander::TemplateOf(const Element& element, const Scope& scope) const {
    if (element.tag != "use") return nullptr;
    // The link is filled first, so a variable can choose the template.
    const std::string target = scope.Fill(element.Get("href"));
    const auto found = target.starts_with('#') ? templates_.find(target.substr(1)) : templates_.end();
    // The templates keep ownership of the element; null means that this is no use of a template.
    return found == templates_.end() ? nullptr : found->second.get();
}

}  // namespace assets
