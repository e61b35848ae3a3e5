#include "check/xml_document.h"

#include <objidl.h>
#include <shlwapi.h>
#include <windows.h>
#include <xmllite.h>

#include <vector>

#include "platform/windows/wide_text.h"

namespace {

// XmlLite comes with every Windows since XP but MinGW-w64 has no import library for it, so its
// one entry point is looked up when needed.
using CreateXmlReaderFunction = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

template <typename Interface>
struct Released {
    Interface* pointer = nullptr;
    ~Released() {
        if (pointer) pointer->Release();
    }
};

std::string Text(LPCWSTR text, UINT length) {
    return text ? Narrow(std::wstring_view(text, length)) : std::string();
}

// Adds the attributes of the element the reader is on.
void ReadAttributes(IXmlReader& reader, XmlElement& element) {
    for (HRESULT hr = reader.MoveToFirstAttribute(); hr == S_OK;
         hr = reader.MoveToNextAttribute()) {
        LPCWSTR name = nullptr;
        LPCWSTR value = nullptr;
        UINT nameLength = 0;
        UINT valueLength = 0;
        reader.GetQualifiedName(&name, &nameLength);
        reader.GetValue(&value, &valueLength);
        element.attributes[Text(name, nameLength)] = Text(value, valueLength);
    }
    reader.MoveToElement();
}

// The elements as they open and close: the open ones on a stack, each closed one added to its
// parent. Returns the reader's last result.
HRESULT ReadTree(IXmlReader& reader, std::vector<XmlElement>& open, XmlDocument& document) {
    XmlNodeType type;
    HRESULT hr;
    auto close = [&] {
        XmlElement done = std::move(open.back());
        open.pop_back();
        if (open.empty()) {
            document.root = std::move(done);
        } else {
            open.back().children.push_back(std::move(done));
        }
    };
    while ((hr = reader.Read(&type)) == S_OK) {
        if (type == XmlNodeType_Element) {
            XmlElement element;
            LPCWSTR name = nullptr;
            UINT length = 0;
            reader.GetQualifiedName(&name, &length);
            element.name = Text(name, length);
            const bool empty = reader.IsEmptyElement();
            ReadAttributes(reader, element);
            open.push_back(std::move(element));
            if (empty) close();
        } else if (type == XmlNodeType_EndElement && !open.empty()) {
            close();
        } else if ((type == XmlNodeType_Text || type == XmlNodeType_CDATA ||
                    type == XmlNodeType_Whitespace) &&
                   !open.empty()) {
            LPCWSTR value = nullptr;
            UINT length = 0;
            reader.GetValue(&value, &length);
            open.back().text += Text(value, length);
        }
    }
    return hr;
}

}  // namespace

XmlDocument ParseXml(std::string_view bytes) {
    XmlDocument document;
    // From the system's folder only, never from beside the program or the current folder.
    HMODULE library = LoadLibraryExW(L"xmllite.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    const auto create =
        library
            ? reinterpret_cast<CreateXmlReaderFunction>(GetProcAddress(library, "CreateXmlReader"))
            : nullptr;
    Released<IXmlReader> reader;
    Released<IStream> stream;
    stream.pointer = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()),
                                       static_cast<UINT>(bytes.size()));
    if (!create || !stream.pointer ||
        FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader.pointer), nullptr))) {
        document.fault = "XML を読む Windows の部品（XmlLite）が使えません。";
        return document;
    }
    // A document type is refused outright, so no entity is ever expanded.
    reader.pointer->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
    reader.pointer->SetInput(stream.pointer);
    std::vector<XmlElement> open;
    const HRESULT hr = ReadTree(*reader.pointer, open, document);
    if (FAILED(hr) || !document.root) {
        UINT line = 0;
        reader.pointer->GetLineNumber(&line);
        document.root.reset();
        document.fault = "XML として読めません（" + std::to_string(line) + " 行目）。";
    }
    return document;
}
