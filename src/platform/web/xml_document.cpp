#include "check/xml_document.h"

// The page makes no quiz files (its window offers no file to make one from), so it carries no
// XML reader: a document handed to it all the same is refused, with the reason.
XmlDocument ParseXml(std::string_view) {
    return {std::nullopt, "このページでは XML ファイルを読めません。"};
}
