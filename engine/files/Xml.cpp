/*
 * Loads XML text or files into a caller's document, turning parser failures into one log line and
 * false.
 */
#include "files/Xml.h"

namespace eng {

bool parseXml(const std::string& text, pugi::xml_document& doc, const std::string& label) {
  pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
  if (!r) {
    log("xml: " + label + " at byte " + std::to_string(r.offset) + ": " + r.description());
    // pugixml keeps what it parsed before the error; callers get an empty document.
    doc.reset();
    return false;
  }
  return true;
}

bool readXml(const std::string& relative, pugi::xml_document& doc, Folder folder) {
  auto text = files().read(relative, folder);
  if (!text) return false;
  return parseXml(*text, doc, relative);
}

}  // namespace eng
