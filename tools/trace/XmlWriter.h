#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sekvar {

// A small writer of XML text: elements, attributes and escaped text, indented
// two blanks a level. It checks nothing about the document's shape; every
// open() needs its close().
class XmlWriter {
public:
    using Attributes = std::initializer_list<std::pair<std::string_view, std::string>>;

    void declaration() { m_text += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"; }
    void open(std::string_view tag, Attributes attributes = {});
    void close();
    void empty(std::string_view tag, Attributes attributes = {});
    // An element holding only text.
    void text(std::string_view tag, Attributes attributes, std::string_view content);

    const std::string& str() const { return m_text; }

    // Text with &, <, >, " and ' replaced by their entities.
    static std::string escape(std::string_view text);

private:
    void start(std::string_view tag, Attributes attributes);

    std::string m_text;
    std::vector<std::string> m_open;
};

}  // namespace sekvar
