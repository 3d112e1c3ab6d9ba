/*
 * Builds XML text by appending to one string, with a stack of open tag names that supplies both
 * the indentation and the end tags. start() writes a tag up to its last attribute, and open(),
 * empty() and text() each finish it in their own way.
 */
#include "XmlWriter.h"

namespace sekvar {

std::string XmlWriter::escape(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\'': result += "&apos;"; break;
        default: result += c;
        }
    }
    return result;
}

void XmlWriter::start(std::string_view tag, Attributes attributes)
{
    m_text.append(2 * m_open.size(), ' ');
    m_text += '<';
    m_text += tag;
    for (const auto& [name, value] : attributes) {
        m_text += ' ';
        m_text += name;
        m_text += "=\"";
        // Only the value is escaped; tag and attribute names go out as given.
        m_text += escape(value);
        m_text += '"';
    }
}

void XmlWriter::open(std::string_view tag, Attributes attributes)
{
    start(tag, attributes);
    m_text += ">\n";
    m_open.emplace_back(tag);
}

void XmlWriter::close()
{
    // Popping before indenting lines the end tag up with its start tag: with two elements open,
    // both tags of the inner one stand two blanks in.
    const std::string tag = m_open.back();
    m_open.pop_back();
    m_text.append(2 * m_open.size(), ' ');
    m_text += "</" + tag + ">\n";
}

void XmlWriter::empty(std::string_view tag, Attributes attributes)
{
    start(tag, attributes);
    m_text += "/>\n";
}

void XmlWriter::text(std::string_view tag, Attributes attributes, std::string_view content)
{
    start(tag, attributes);
    m_text += '>';
    m_text += escape(content);
    m_text += "</";
    m_text += tag;
    m_text += ">\n";
}

}  // namespace sekvar
