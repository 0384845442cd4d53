/*
 * Expands a written description by resolving formats, templates and parameters until plain data is
 * left. `ExpandFile` loads a template, settles its parameters and substitutes them, then hands the
 * result to `ExpandAt`. That applies formats, expands the children and, on `Extends`, goes back to
 * `ExpandFile` one level deeper before laying the node's own values over the template's.
 */
#include "engine/assets/descriptions.h"

#include <optional>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/type_registry.h"

namespace Engine {
namespace {

/// Deeper than any honest chain of templates.
constexpr int MaxDepth = 32;

DataNode ExpandAt(DataNode node, int depth);

// Nothing is returned when the key is absent, but a null node when it is there without a value.
// The value is copied out first, since `Remove` destroys the stored one.
std::optional<DataNode> Take(DataNode& node, std::string_view key) {
    DataNode* found = node.Find(key);
    if (!found) return std::nullopt;
    DataNode value = *found;
    node.Remove(key);
    return value;
}

/// The parameter that a value such as `$Width` stands for.
const DataNode* ParameterNamedBy(const DataNode& node, const DataNode& parameters) {
    if (!node.IsScalar() || !node.AsString().starts_with('$')) return nullptr;
    return parameters.Find(std::string_view(node.AsString()).substr(1));
}

void Interpolate(DataNode& node, const DataNode& parameters) {
    std::string text = node.AsString();
    for (const DataNode& parameter : parameters.AsMap()) {
        const std::string placeholder = "${" + parameter.Key() + "}";
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
            text.replace(at, placeholder.size(), parameter.AsString());
            // Steps over the inserted text, so that a value containing its own placeholder cannot
            // loop forever. For "${A}/${A}" with A as "xy", the search resumes at 2 and finds the
            // second at 3.
            at += parameter.AsString().size();
        }
    }
    node = node.NewScalar(std::move(text));
}

void Substitute(DataNode& node, const DataNode& parameters) {
    // A value that is wholly `$Name` takes on the parameter of whatever kind, even a map or list,
    // and is not searched again.
    if (const DataNode* parameter = ParameterNamedBy(node, parameters)) return node.Merge(*parameter);
    if (node.IsScalar() && node.AsString().find("${") != std::string::npos) return Interpolate(node, parameters);
    // What is given a parameter that has no value is left out, so that its default stands.
    std::erase_if(node.Items(), [&](const DataNode& item) {
        const DataNode* parameter = ParameterNamedBy(item, parameters);
        return parameter && parameter->IsNull();
    });
    for (DataNode& item : node.Items()) Substitute(item, parameters);
}

DataNode ExpandFile(std::string_view path, const std::optional<DataNode>& arguments, int depth) {
    DataNode node = Assets::ReadData(path);
    DataNode parameters = Take(node, "Parameters").value_or(DataNode());
    if (arguments) {
        for (const DataNode& argument : arguments->AsMap()) {
            // Only parameters that the template declares can be given, which catches misspelt
            // ones.
            if (!parameters.Find(argument.Key())) argument.Fail(fmt::format("{} has no such parameter", path));
            parameters.Set(argument.Key(), argument);
        }
    }
    // Comes before expansion, so that `Extends`, `With` and `Format` can themselves use
    // parameters.
    if (!parameters.AsMap().empty()) Substitute(node, parameters);
    return ExpandAt(std::move(node), depth);
}

void ApplyFormats(DataNode& node) {
    // Loops because a format's result may name another format. `Take` removes the name first, so
    // the format does not see it.
    while (const auto name = Take(node, "Format")) {
        const TypeRegistry::Format format = TypeRegistry::FindFormat(name->AsString());
        if (!format) name->Fail(fmt::format("unknown format \"{}\"", name->AsString()));
        DataNode result = node.NewMap();
        result.Merge(format(node));
        node = std::move(result);
    }
}

DataNode ExpandAt(DataNode node, int depth) {
    if (!node.IsMap()) return node;
    ApplyFormats(node);
    if (DataNode* children = node.Find("Children"); children && children->IsMap()) {
        // Children keep the same depth, as only steps from template to template count towards the
        // limit.
        for (DataNode& child : children->Items()) child = ExpandAt(std::move(child), depth);
    }

    const auto base = Take(node, "Extends");
    if (!base) return node;
    const std::string& path = base->AsString();
    if (depth >= MaxDepth) base->Fail(fmt::format("{} extends itself", path));
    if (!Assets::FindFile(path + ".yaml")) base->Fail(fmt::format("there is no \"{}\"", path));
    DataNode result = node.NewMap();
    result.Merge(ExpandFile(path, Take(node, "With"), depth + 1));
    // Laid on last, so the node's own values win: Scale 3 over a template with Scale 2 and a Tag
    // gives Scale 3 and that Tag.
    result.Merge(std::move(node));
    return result;
}

}  // namespace

DataNode Descriptions::OfFile(std::string_view path) {
    return ExpandFile(path, std::nullopt, 0);
}

DataNode Descriptions::Expand(DataNode written) {
    return ExpandAt(std::move(written), 0);
}

}  // namespace Engine
