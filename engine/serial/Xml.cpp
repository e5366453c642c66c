/*
 * Turns numbers, bytes and whole documents into XML text and back, for the templates in Xml.h. The
 * parsers report bad input by returning false, and Read turns that into an XmlError. Base64 work
 * is passed on to the JSON code, so both formats share one encoding and Xml.h does not need
 * Json.h.
 */
#include "engine/serial/Xml.h"

#include <sstream>

#include "engine/serial/Json.h"

namespace engine::serial::xml_detail {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() &&
           (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}
}  // namespace

std::string FloatText(double v, bool single) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back to the same value.
    // Narrowing to float first matters: 0.1f comes out as "0.1", not with the extra digits of its
    // double value.
    auto r = single ? std::to_chars(buf, buf + sizeof(buf), static_cast<float>(v))
                    : std::to_chars(buf, buf + sizeof(buf), v);
    std::string s(buf, r.ptr);
    // The exponent is written in upper case, so 1e+20 becomes "1E+20".
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

bool ParseDouble(std::string_view text, double& out) {
    text = Trim(text);
    if (text == "INF" || text == "Infinity") {
        out = std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "-INF" || text == "-Infinity") {
        out = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (text == "NaN") {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed: "12abc" fails although 12 was parsed. In that case out has
    // already been written, so callers must use it only after a true result.
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

bool ParseInteger(std::string_view text, std::int64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

// from_chars takes no minus sign for an unsigned type, so "-1" is rejected instead of wrapping
// round.
bool ParseUnsigned(std::string_view text, std::uint64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    return json_detail::Base64Encode(bytes);
}
bool FromBase64(std::string_view text, std::vector<std::uint8_t>& out) {
    return json_detail::Base64Decode(text, out);
}

std::string SaveDocument(const pugi::xml_document& doc) {
    std::ostringstream os;
    os << kXmlDeclaration << '\n';
    // The declaration was written by hand above, so pugixml is told not to add its own.
    doc.save(os, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    std::string s = os.str();
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

bool ParseDocument(std::string_view text, pugi::xml_document& doc) {
    // The encoding is given explicitly because the text is UTF-8 even when its declaration says
    // utf-16. load_buffer copies the text, so the caller's buffer may go away afterwards.
    pugi::xml_parse_result r =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration,
                        pugi::encoding_utf8);
    return static_cast<bool>(r);
}

// Declares the xsi prefix that Write uses for xsi:nil.
void AddNamespaces(pugi::xml_node root) {
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
}

bool IsNil(const pugi::xml_node& node) {
    // A missing attribute reads as an empty string in pugixml, so an element without xsi:nil
    // counts as not nil.
    std::string_view nil = node.attribute("xsi:nil").value();
    return nil == "true" || nil == "1";
}

}  // namespace engine::serial::xml_detail
