#pragma once

#include "bake/art/Xml.hpp"

#include <functional>
#include <optional>

namespace Bake {

/// The variables in force at one element of a drawing. A scope must not outlive the one it was entered from.
class Scope {
public:
    explicit Scope(const Element& element, const Scope* outer = nullptr);

    /// Calls `visit` for each instance that the element's `for` asks for and its `if` lets through, with its
    /// `default` and `set` applied.
    void Enter(const Element& element, const std::function<void(const Scope&)>& visit) const;

    const Element& Source() const { return mElement; }
    const Scope* Outer() const { return mOuter; }
    const std::string* Variable(std::string_view name) const;
    /// The text with each "$name" and "{formula}" replaced by its value.
    std::string Expand(std::string_view text) const;
    /// An attribute of this scope's element, expanded.
    std::optional<std::string> Attribute(std::string_view name) const;
    /// An attribute that holds exactly `count` numbers; empty if it is absent.
    std::vector<double> Numbers(std::string_view name, std::size_t count) const;
    double Number(std::string_view name, double fallback) const;
    /// The innermost scope whose element has the attribute, or else the outermost.
    const Scope& Holder(std::string_view name) const;

private:
    using Binding = std::pair<std::string, std::string>;

    std::vector<Binding> bindings(std::string_view attribute) const;
    void repeat(std::vector<Binding> loops, const std::function<void(const Scope&)>& visit) const;
    bool passesTest() const;
    const std::string& require(std::string_view name) const;
    std::string compute(std::string_view formula) const;

    const Element& mElement;
    const Scope* mOuter;
    int mDepth;
    std::vector<Binding> mVariables;
};

} // namespace Bake
