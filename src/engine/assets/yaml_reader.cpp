/*
 * Builds a tree of data nodes from the YAML parser's events, giving each node the file, line and
 * key that messages need. Start events push an unfinished list or map on a stack and end events
 * pop it. Scalars, aliases and closed collections are then added to the innermost open collection,
 * or become the result when none is open. A reader serves one text, of which it reads the first
 * document.
 */
#include <map>
#include <optional>
#include <sstream>
#include <unordered_set>

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include "engine/assets/data_node.h"

namespace Engine {

/// Builds nodes straight from the parser's events, which is several times quicker than going through its own tree.
class YamlReader : public YAML::EventHandler {
public:
    explicit YamlReader(std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {
        // This result stands when the text holds no document and so adds no node.
        _result._file = _file;
        _result._line = 1;
    }

    DataNode Read(std::string_view text) {
        std::istringstream stream{std::string(text)};
        try {
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& failure) {
            // A node made at the parser's mark reports the syntax error, so that it names the file
            // and line as other failures do.
            Begin(DataNode::Kind::Null, failure.mark).Fail(failure.msg);
        }
        return std::move(_result);
    }

private:
    using Kind = DataNode::Kind;

    struct Open {
        DataNode Node;
        YAML::anchor_t Anchor;
        std::optional<DataNode> Key;           ///< In a map, the key whose value comes next.
        std::unordered_set<std::string> Keys;  ///< In a map, those given so far.
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Begin(Kind::Null, mark), anchor); }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const DataNode here = Begin(Kind::Null, mark);
        // An anchor is recorded once its node is complete. In `&a [*a]` the alias comes while the
        // list is still open, so it is not found.
        if (!_anchors.contains(anchor)) here.Fail("an alias inside its own anchor");
        DataNode node = _anchors[anchor];
        // The copy goes by the key it is used under, but keeps the line where the anchor was
        // written.
        node._key = here._key;
        Add(std::move(node), YAML::NullAnchor);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        DataNode node = Begin(Kind::Scalar, mark);
        node._text = value;
        node._removes = tag == "!remove";
        Add(std::move(node), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        _open.push_back({Begin(Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        _open.push_back({Begin(Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    // Must run before the new node is pushed, as it takes the key from the innermost open
    // collection. Parser lines count from 0. A map's value takes its key's line, so a list that
    // starts on the line below `Names:` reports the line of `Names:`. Items of a list take the
    // list's own key.
    DataNode Begin(Kind kind, const YAML::Mark& mark) const {
        DataNode node;
        node._kind = kind;
        node._file = _file;
        node._line = mark.line + 1;
        if (_open.empty()) return node;
        const Open& parent = _open.back();
        node._key = parent.Key ? parent.Key->_text : parent.Node._key;
        if (parent.Key) node._line = parent.Key->_line;
        return node;
    }

    void Close() {
        // Popped before it is added, so that the enclosing collection is the innermost one again.
        Open closed = std::move(_open.back());
        _open.pop_back();
        Add(std::move(closed.Node), closed.Anchor);
    }

    void Add(DataNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) _anchors[anchor] = node;
        if (_open.empty()) {
            _result = std::move(node);
            return;
        }
        Open& parent = _open.back();
        // A map's nodes arrive as key and value in turn. For `{A: 1, B: 2}`, A waits in `Key`,
        // then 1 is stored under it and clears it for B. Only values become items; each carries
        // its key's text.
        if (parent.Node.IsMap() && !parent.Key) {
            if (!parent.Keys.insert(node.AsString()).second) node.Fail(fmt::format("{} is given twice", node._text));
            parent.Key = std::move(node);
        } else {
            parent.Node._items.push_back(std::move(node));
            parent.Key.reset();
        }
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, DataNode> _anchors;
    DataNode _result;
};

DataNode DataNode::Parse(std::string_view text, std::string file) {
    return YamlReader(std::move(file)).Read(text);
}

}  // namespace Engine
