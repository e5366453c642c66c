#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/serial/RecordValues.h"
#include "engine/serial/Xml.h"

namespace Quorvale::Tools {

// A dictionary that writes and reads itself as XML:
//   <root><item><key><string>k</string></key><value><long>5</long></value></item>...</root>
template <typename K, typename V>
class SerializableDictionary : public engine::serial::Dictionary<K, V> {
public:
    using engine::serial::Dictionary<K, V>::Dictionary;

    // The schema of the XML form: none.
    static std::nullptr_t GetSchema() { return nullptr; }

    // Appends the "root" element under `writer`.
    void WriteXml(pugi::xml_node writer) const {
        pugi::xml_node root = writer.append_child("root");
        for (const auto& [key, value] : *this) {
            pugi::xml_node item = root.append_child("item");
            engine::serial::WriteXmlFragment(key, item.append_child("key"));
            engine::serial::WriteXmlFragment(value, item.append_child("value"));
        }
    }

    // Reads the entries of the "root" element found in `reader`: a document or the element
    // that encloses the dictionary. Entries read before a failure stay. False on an unexpected
    // element or a repeated key (`error` says which).
    bool ReadXml(const pugi::xml_node& reader, std::string* error = nullptr) {
        auto fail = [&](std::string what) {
            if (error) *error = std::move(what);
            return false;
        };
        pugi::xml_node root = reader.child("root");
        if (!root) {
            // An empty enclosing element holds nothing.
            for (pugi::xml_node n = reader.first_child(); n; n = n.next_sibling())
                if (n.type() == pugi::node_element) return fail("an unexpected element");
            return true;
        }
        try {
            for (pugi::xml_node item = root.first_child(); item; item = item.next_sibling()) {
                if (item.type() != pugi::node_element) continue;
                if (std::string_view(item.name()) != "item") return fail("an unexpected element");
                pugi::xml_node key = item.child("key");
                pugi::xml_node value = item.child("value");
                if (!key || !value || !key.first_child() || !value.first_child())
                    return fail("an item without its key or value");
                K k{};
                V v{};
                engine::serial::ReadXmlFragment(key.first_child(), k);
                engine::serial::ReadXmlFragment(value.first_child(), v);
                if (!this->TryAdd(k, std::move(v)))
                    return fail("An item with the same key has already been added");
            }
        } catch (const engine::serial::XmlError& e) {
            return fail(e.what());
        }
        return true;
    }

    // The whole document form the player statistics store: the "utf-16" declaration, then
    // the root element, unindented.
    std::string ToXmlDocument() const {
        pugi::xml_document doc;
        WriteXml(doc);
        std::string out(engine::serial::kXmlDeclaration);
        struct Sink : pugi::xml_writer {
            std::string* s;
            void write(const void* data, size_t size) override {
                s->append(static_cast<const char*>(data), size);
            }
        } sink;
        sink.s = &out;
        doc.save(sink, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        return out;
    }

    // Reads a document written by ToXmlDocument; false (entries so far kept) on a failure.
    bool FromXmlDocument(std::string_view text, std::string* error = nullptr) {
        pugi::xml_document doc;
        if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
            if (error) *error = "the text is not XML";
            return false;
        }
        return ReadXml(doc, error);
    }
};

}  // namespace Quorvale::Tools
