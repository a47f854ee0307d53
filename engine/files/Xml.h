#pragma once
// XML through pugixml.
#include <string>

#include <pugixml.hpp>

#include "files/Files.h"

namespace eng {

// Parses `text` into `doc`; on failure logs one line naming `label` and the parser's reason.
bool parseXml(const std::string& text, pugi::xml_document& doc, const std::string& label = "xml");
// Reads and parses a file; false when it is missing (no log line) or malformed (one log line).
bool readXml(const std::string& relative, pugi::xml_document& doc, Folder folder = Folder::Resource);

}  // namespace eng
