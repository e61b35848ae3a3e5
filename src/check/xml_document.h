#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An XML document as a tree of elements, read with libxml2 on Linux and with Windows' own XmlLite
// on Windows (xml_document.cpp in src/platform/posix and src/platform/windows). A document type
// and its entities are never processed: a hostile file can make the reading fail, but cannot
// make it read other files or grow without bound.
struct XmlElement {
    std::string name;  // UTF-8, as written (no namespace processing)
    std::map<std::string, std::string> attributes;
    std::string text;  // the element's own text and CDATA, joined
    std::vector<XmlElement> children;

    // The first child of that name, if any.
    const XmlElement* Child(std::string_view childName) const {
        for (const XmlElement& child : children) {
            if (child.name == childName) return &child;
        }
        return nullptr;
    }
    std::string Attribute(const std::string& attribute) const {
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? std::string() : found->second;
    }
};

struct XmlDocument {
    std::optional<XmlElement> root;
    std::string fault;  // Japanese, with the parser's own words, when the bytes are no document
};

XmlDocument ParseXml(std::string_view bytes);
