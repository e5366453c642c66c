/*
 * Converts C++ values to XML elements and back, choosing the form of each type at compile time.
 * ToXmlText builds a document, and Write descends from its root through records and lists;
 * FromXmlText checks the root's name and lets Read fill a new object the same way. ElementName
 * supplies the names of roots and list items on both sides, so the two directions must agree on
 * it. Inside, failures travel as exceptions; the two document functions turn them into an empty
 * string or a null pointer, while the fragment functions let them through.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include <pugixml.hpp>

#include "engine/serial/Fields.h"

// Records <-> XML in the layout of the original platform's XML object serializer: the root is
// named after the record's class ("ArrayOf" + element name for a list), one child element per
// field in declaration order, enums by name, lists as one child per element, a field holding
// none has no element. Documents open with the "utf-16" declaration and are indented by two
// spaces. Dictionaries have no form here (use SerializableDictionary), nor subtypes held by a
// base-typed field: both fail, as they do on the original platform.
namespace engine::serial {

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>";

namespace xml_detail {

// The order of the tests matters. A shared pointer takes the name of what it points to, and byte
// arrays are tested before vectors so that they become "base64Binary" instead of an "ArrayOf"
// name. A type that matches no case is called "anyType".
template <typename T>
std::string ElementName() {
    if constexpr (IsSharedPtr<T>::value)
        return ElementName<typename IsSharedPtr<T>::Element>();
    else if constexpr (Scalar<T>)
        return std::string(ScalarTraits<T>::kXmlName);
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return "byte";
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return "unsignedByte";
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return "short";
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return "unsignedShort";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "int";
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return "unsignedInt";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "long";
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return "unsignedLong";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (kIsBytes<T>)
        return "base64Binary";
    else if constexpr (IsVector<T>::value) {
        std::string inner = ElementName<typename IsVector<T>::Element>();
        // Only an ASCII lower-case first letter is raised: a vector of std::int32_t goes from
        // "int" to "Int" and gives "ArrayOfInt", and a vector of those gives "ArrayOfArrayOfInt".
        if (!inner.empty() && inner[0] >= 'a' && inner[0] <= 'z') inner[0] = char(inner[0] - 32);
        return "ArrayOf" + inner;
    } else if constexpr (NamedEnum<T>)
        return std::string(ShortName(EnumTraits<T>::kSerialName));
    else if constexpr (NamedRecord<T>)
        return std::string(ShortName(T::kSerialName));
    else
        return "anyType";
}

std::string FloatText(double v, bool single);
bool ParseDouble(std::string_view text, double& out);
bool ParseInteger(std::string_view text, std::int64_t& out);
bool ParseUnsigned(std::string_view text, std::uint64_t& out);
std::string Base64(const std::vector<std::uint8_t>& bytes);
bool FromBase64(std::string_view text, std::vector<std::uint8_t>& out);
std::string SaveDocument(const pugi::xml_document& doc);
bool ParseDocument(std::string_view text, pugi::xml_document& doc);
void AddNamespaces(pugi::xml_node root);
bool IsNil(const pugi::xml_node& node);

// Declared ahead because Write and WriteVisitor call each other for nested records.
template <typename T>
void Write(const T& v, pugi::xml_node node);

// Receives each field of a record from VisitFields and appends one child element for it under
// parent.
struct WriteVisitor {
    pugi::xml_node parent;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        if constexpr (IsSharedPtr<F>::value) {
            // A null field is left out here, before an element exists. Null list items do not pass
            // through this visitor, so they reach Write and are marked there.
            if (!field) return;
        }
        Write(field, parent.append_child(std::string(name).c_str()));
    }
};

// Fills `node` with the content of v.
template <typename T>
void Write(const T& v, pugi::xml_node node) {
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if (!v) {
            // Reached for a null item of a list, which keeps its element so that the positions of
            // the other items do not shift.
            node.append_attribute("xsi:nil") = "true";
            return;
        }
        if constexpr (std::is_polymorphic_v<E>) {
            // For a polymorphic class typeid gives the type of the actual object. Write(*v, node)
            // below would visit only the fields of E, so a subtype is refused instead of losing
            // its own fields silently.
            if (typeid(*v) != typeid(E))
                throw XmlError("a subtype that the serializer does not expect");
        }
        Write(*v, node);
    } else if constexpr (std::is_same_v<T, Boxed> || IsDictionary<T>::value) {
        throw XmlError("this member has no XML form");
    } else if constexpr (Scalar<T>) {
        node.text().set(ScalarTraits<T>::ToText(v).c_str());
    } else if constexpr (std::is_same_v<T, bool>) {
        node.text().set(v ? "true" : "false");
    } else if constexpr (std::is_floating_point_v<T>) {
        node.text().set(FloatText(v, std::is_same_v<T, float>).c_str());
    } else if constexpr (kIsNumber<T>) {
        node.text().set(std::to_string(v).c_str());
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(NamedEnum<T>, "an enum written as XML needs SALTREIGN_ENUM names");
        auto name = EnumName(v);
        // One nameless value fails the whole document, since ToXmlText then returns an empty
        // string.
        if (!name) throw XmlError("an enum value without a name");
        node.text().set(std::string(*name).c_str());
    } else if constexpr (std::is_same_v<T, std::string>) {
        // An empty string still has its element, just without text. Read gets "" from such an
        // element, so empty and absent stay distinct for a field held by pointer.
        if (!v.empty()) node.text().set(v.c_str());
    } else if constexpr (kIsBytes<T>) {
        if (!v.empty()) node.text().set(Base64(v).c_str());
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        // Items are named after the element type, not the field, and Read insists on the same
        // name.
        std::string item = ElementName<E>();
        for (const E& e : v) Write(e, node.append_child(item.c_str()));
    } else {
        static_assert(Record<T>, "this type has no XML form");
        WriteVisitor visitor{node};
        // VisitFields is given a non-const record, but WriteVisitor passes each field on to Write
        // by const reference, so v is not changed.
        VisitFields(const_cast<T&>(v), visitor);
    }
}

template <typename T>
void Read(const pugi::xml_node& node, T& out);

// Looks for the field that one child element belongs to. A fresh visitor is made for each child,
// and it refers to that node, so it must not outlive the loop step that created it.
struct ReadVisitor {
    const pugi::xml_node& child;
    bool found = false;
    template <typename F>
    void operator()(std::string_view name, F& field) {
        // The first field with a matching name takes the element and the rest are skipped. An
        // element that matches no field is ignored.
        if (found || name != child.name()) return;
        found = true;
        Read(child, field);
    }
};

template <typename T>
void Read(const pugi::xml_node& node, T& out) {
    // Gives "" when the element holds no text. The numeric branches below reject that, while a
    // string accepts it.
    std::string_view text = node.text().get();
    if constexpr (IsSharedPtr<T>::value) {
        using E = typename IsSharedPtr<T>::Element;
        if (IsNil(node)) {
            out = nullptr;
            return;
        }
        // The object is filled before it is assigned, so an exception leaves out as it was. Fields
        // without an element keep the values that E's constructor gave them.
        auto made = std::make_shared<E>();
        Read(node, *made);
        out = std::move(made);
    } else if constexpr (std::is_same_v<T, Boxed> || IsDictionary<T>::value) {
        throw XmlError("this member has no XML form");
    } else if constexpr (Scalar<T>) {
        if (!ScalarTraits<T>::FromText(text, out)) throw XmlError("a bad date or time");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (text == "true" || text == "1")
            out = true;
        else if (text == "false" || text == "0")
            out = false;
        else
            throw XmlError("a bad boolean");
    } else if constexpr (std::is_floating_point_v<T>) {
        double d;
        if (!ParseDouble(text, d)) throw XmlError("a bad number");
        out = static_cast<T>(d);
    } else if constexpr (kIsNumber<T> && std::is_unsigned_v<T>) {
        std::uint64_t u;
        // The value is parsed at full width and then checked against T, so 300 for a std::uint8_t
        // is an error and does not become 44.
        if (!ParseUnsigned(text, u) || u > std::numeric_limits<T>::max())
            throw XmlError("a bad number");
        out = static_cast<T>(u);
    } else if constexpr (kIsNumber<T>) {
        std::int64_t i;
        // Both ends are checked before narrowing: for a std::int8_t, 127 passes while 128 and -129
        // throw.
        if (!ParseInteger(text, i) || i < std::numeric_limits<T>::min() ||
            i > std::numeric_limits<T>::max())
            throw XmlError("a bad number");
        out = static_cast<T>(i);
    } else if constexpr (std::is_enum_v<T>) {
        auto e = EnumFromName<T>(text);
        if (!e) throw XmlError("an unknown enum name");
        out = *e;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Text is taken as it stands, without the trimming that the number parsers do.
        out = std::string(text);
    } else if constexpr (kIsBytes<T>) {
        if (!FromBase64(text, out)) throw XmlError("bad base64 data");
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        std::string item = ElementName<E>();
        // Items are collected apart and replace out only at the end. A failure part way keeps the
        // old list, and a repeated list element replaces the earlier items instead of adding to
        // them.
        T result;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            // Lists are stricter than records: a child with another name is an error, not skipped.
            if (item != child.name()) throw XmlError("an unexpected list element");
            E element{};
            // A nil item keeps its default value, which is null for a shared pointer. Reading it
            // instead would throw for a number, because its text is empty.
            if (!IsNil(child)) Read(child, element);
            result.push_back(std::move(element));
        }
        out = std::move(result);
    } else {
        static_assert(Record<T>, "this type has no XML form");
        // The walk follows the children, not the fields, so elements may come in any order. A
        // field without an element is left untouched, and a later element of the same name is read
        // over an earlier one.
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            ReadVisitor visitor{child};
            VisitFields(out, visitor);
        }
    }
}

}  // namespace xml_detail

// Appends `<ElementName>value</ElementName>` under parent (a fragment inside a document).
template <typename T>
void WriteXmlFragment(const T& value, pugi::xml_node parent) {
    // No namespaces are added here, so an enclosing element has to declare xsi if the value may
    // contain null items. If Write throws, the partly filled element stays under parent.
    xml_detail::Write(value, parent.append_child(xml_detail::ElementName<T>().c_str()));
}

// Reads a fragment element written by WriteXmlFragment; throws XmlError.
template <typename T>
void ReadXmlFragment(const pugi::xml_node& element, T& out) {
    // The name is checked before out is touched. A failure later in Read can leave a record partly
    // filled.
    if (xml_detail::ElementName<T>() != element.name()) throw XmlError("an unexpected element");
    xml_detail::Read(element, out);
}

// The XML document of a value; "" when it cannot be written.
template <typename T>
std::string ToXmlText(const T& value) {
    try {
        if constexpr (IsSharedPtr<T>::value) {
            // A null pointer gives the same empty string as a failure, so callers cannot tell the
            // two apart.
            if (!value) return {};
            return ToXmlText(*value);
        } else {
            pugi::xml_document doc;
            pugi::xml_node root = doc.append_child(xml_detail::ElementName<T>().c_str());
            xml_detail::AddNamespaces(root);
            xml_detail::Write(value, root);
            return xml_detail::SaveDocument(doc);
        }
    } catch (const std::exception&) {
        return {};
    }
}

// Reads an XML document as a T; none on any failure (empty or malformed text, another root).
template <typename T>
std::shared_ptr<T> FromXmlText(std::string_view text) {
    try {
        pugi::xml_document doc;
        if (text.empty() || !xml_detail::ParseDocument(text, doc)) return nullptr;
        pugi::xml_node root = doc.document_element();
        // The name must equal ElementName exactly, so a list document is refused when a single
        // record is asked for. A nil root also counts as no value.
        if (!root || xml_detail::ElementName<T>() != root.name() || xml_detail::IsNil(root))
            return nullptr;
        // Read fills a new object that is returned only when complete; if it throws, the partial
        // object is dropped and the caller gets null.
        auto out = std::make_shared<T>();
        xml_detail::Read(root, *out);
        return out;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace engine::serial
