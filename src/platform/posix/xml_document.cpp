/*
 * Parses XML held in memory with libxml2 and copies it into the program's own element tree, so
 * nothing of the library's document outlives the call. The result carries either a root or a fault
 * text for the user.
 */
#include "check/xml_document.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>

namespace {

// Null becomes an empty string, so callers can pass on what libxml2 returns unchecked.
std::string Text(const xmlChar* text) {
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// Recurses once per nesting level. Names come without their namespace prefix, so of two attributes
// differing only in prefix the later one stays.
XmlElement ElementOf(const xmlNode* node) {
    XmlElement element;
    element.name = Text(node->name);
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        // libxml2 allocates this string for the caller, hence xmlFree.
        std::unique_ptr<xmlChar, void (*)(void*)> value(
            xmlNodeListGetString(node->doc, attribute->children, 1), xmlFree);
        element.attributes[Text(attribute->name)] = Text(value.get());
    }
    for (const xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            element.children.push_back(ElementOf(child));
        } else if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            // Text on both sides of a child is joined: `<a>x<b>y</b>z</a>` gives "xz" for a, and
            // "y" for b.
            element.text += Text(child->content);
        }
    }
    return element;
}

}  // namespace

XmlDocument ParseXml(std::string_view bytes) {
    XmlDocument document;
    // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD or XML_PARSE_DTDATTR: entities stay unexpanded and no
    // document type is loaded; no network either.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, options),
        xmlFreeDoc);
    if (!doc) {
        const xmlError* error = xmlGetLastError();
        document.fault = "XML として読めません";
        if (error && error->message) {
            // libxml2 ends its messages with a newline, which would break the sentence built here.
            std::string message = error->message;
            while (!message.empty() && message.back() == '\n') message.pop_back();
            document.fault += "（" + std::to_string(error->line) + " 行目: " + message + "）";
        }
        document.fault += "。";
        return document;
    }
    // Checked before the tree is copied, so a document with a DOCTYPE leaves no root.
    if (doc->intSubset || doc->extSubset) {
        document.fault = "文書型宣言（DOCTYPE）のある XML は読みません。";
        return document;
    }
    document.root = ElementOf(xmlDocGetRootElement(doc.get()));
    return document;
}
