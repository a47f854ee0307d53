/*
 * Turns one frame of a polygon sheet into a textured mesh. The load reads the sheet's text, has it
 * parsed and checked into a plain frame, then centres the vertices and hands everything to the
 * mesh factory. Parsing walks key and value pairs, and small helpers split and convert the number
 * lists. Each failed check ends in the same logging and throwing helper, so code after a check can
 * rely on it.
 */
#include "sources/other/MeshSprite.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>

#include <pugixml.hpp>

#include "core/Log.h"
#include "files/Files.h"
#include "files/Xml.h"

namespace tiptoe {

namespace {

// Being noreturn, it lets callers use a value right after the check without an else branch.
[[noreturn]] void fail(const std::string& label, const std::string& what) {
  const std::string message = label + ": " + what;
  eng::log("MeshSprite: " + message);
  throw MeshSheetError(message);
}

// The value element of the first `key` named `name` among the children of `dict`.
pugi::xml_node lookup(const pugi::xml_node& dict, const std::string& name) {
  // Walks the siblings because a property list ties a key to its value by position, not by
  // nesting. Returns a null node when the key is absent or nothing follows it.
  for (pugi::xml_node child = dict.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || std::string(child.name()) != "key") continue;
    if (child.child_value() != name) continue;
    pugi::xml_node value = child.next_sibling();
    while (value && value.type() != pugi::node_element) value = value.next_sibling();
    return value;
  }
  return {};
}

// Like lookup, but a missing entry or a value of another element type throws, so the returned node
// can be read at once.
pugi::xml_node need(const pugi::xml_node& dict, const std::string& name, const char* kind,
                    const std::string& label) {
  pugi::xml_node value = lookup(dict, name);
  if (!value) fail(label, "no \"" + name + "\"");
  if (std::string(value.name()) != kind) fail(label, "\"" + name + "\" is not a " + kind);
  return value;
}

// Splits at any run of white space, so line breaks and double spaces give no empty pieces.
std::vector<std::string> pieces(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : text) {
    if (std::isspace(static_cast<unsigned char>(ch))) {
      if (!cur.empty()) out.push_back(std::move(cur));
      // A moved-from string has an unspecified value, so it is emptied before the next piece is
      // gathered.
      cur.clear();
    } else {
      cur += ch;
    }
  }
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

std::vector<float> numbers(const std::string& text, const std::string& what, const std::string& label) {
  std::vector<float> out;
  for (const auto& p : pieces(text)) {
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(p.c_str(), &end);
    // The end pointer catches trailing characters, as in "12px"; the other two tests refuse values
    // out of float range and the words "inf" and "nan", which strtof accepts.
    if (end != p.c_str() + p.size() || errno == ERANGE || !std::isfinite(v))
      fail(label, "\"" + what + "\" holds \"" + p + "\", not a number");
    out.push_back(v);
  }
  return out;
}

std::vector<uint16_t> vertexNumbers(const std::string& text, size_t vertexCount, const std::string& label) {
  std::vector<uint16_t> out;
  for (const auto& p : pieces(text)) {
    bool digits = !p.empty();
    // Digits only, because stoul would also take a sign and turn "-1" into a huge number.
    for (char ch : p) digits = digits && std::isdigit(static_cast<unsigned char>(ch));
    if (!digits) fail(label, "\"triangles\" holds \"" + p + "\", not a vertex number");
    // Pieces longer than six characters skip stoul, which could throw its own exception, and get a
    // value that the range check below refuses. This also rejects zero-padded numbers such as
    // "0000001".
    const unsigned long n = p.size() > 6 ? std::numeric_limits<unsigned long>::max() : std::stoul(p);
    if (n >= vertexCount) fail(label, "\"triangles\" names vertex " + p + " of " + std::to_string(vertexCount));
    // The cast loses nothing: the number is below vertexCount, which readFrame has limited to the
    // uint16_t range.
    out.push_back(static_cast<uint16_t>(n));
  }
  // An empty list would make the mesh a plain triangle list of its vertices.
  if (out.empty()) fail(label, "no triangles");
  if (out.size() % 3 != 0) fail(label, "\"triangles\" holds " + std::to_string(out.size()) + " numbers, not threes");
  return out;
}

// "{W,H}": the first and last characters dropped, the first two runs of digits.
std::pair<int, int> sheetSize(const std::string& text, const std::string& label) {
  std::vector<long> runs;
  if (text.size() > 2) {
    const std::string inner = text.substr(1, text.size() - 2);
    std::string cur;
    // The added space ends the last run of digits, which would otherwise never be stored. For
    // "{512,256}" the loop sees "512,256 " and stores 512 and 256.
    for (char ch : inner + " ") {
      if (std::isdigit(static_cast<unsigned char>(ch))) {
        cur += ch;
      } else if (!cur.empty()) {
        // A run of more than six digits becomes 0, which keeps stol from overflowing and fails the
        // size check below.
        runs.push_back(cur.size() > 6 ? 0 : std::stol(cur));
        cur.clear();
      }
    }
  }
  if (runs.size() < 2 || runs[0] <= 0 || runs[1] <= 0) fail(label, "\"size\" \"" + text + "\" gives no texture size");
  return {static_cast<int>(runs[0]), static_cast<int>(runs[1])};
}

}  // namespace

namespace MeshSprite {

// Checks the sheet-wide entries first, then the frame. Errors inside the frame carry both the
// sheet's label and the frame's name.
MeshSheetFrame readFrame(const std::string& sheetText, const std::string& frameName, const std::string& label) {
  pugi::xml_document doc;
  if (!eng::parseXml(sheetText, doc, label)) fail(label, "not a readable property list");
  pugi::xml_node root = doc.child("plist").child("dict");
  if (!root) fail(label, "no plist dict");
  pugi::xml_node frames = need(root, "frames", "dict", label);
  pugi::xml_node metadata = need(root, "metadata", "dict", label);

  MeshSheetFrame out;
  std::tie(out.textureWidth, out.textureHeight) =
      sheetSize(need(metadata, "size", "string", label).child_value(), label);
  out.textureFileName = need(metadata, "textureFileName", "string", label).child_value();
  if (out.textureFileName.empty()) fail(label, "empty \"textureFileName\"");

  pugi::xml_node frame = lookup(frames, frameName);
  if (!frame) fail(label, "no frame \"" + frameName + "\"");
  if (std::string(frame.name()) != "dict") fail(label, "frame \"" + frameName + "\" is not a dict");
  const std::string where = label + " frame " + frameName;
  const auto xy = numbers(need(frame, "vertices", "string", where).child_value(), "vertices", where);
  const auto uv = numbers(need(frame, "verticesUV", "string", where).child_value(), "verticesUV", where);
  if (xy.empty()) fail(where, "no vertices");
  if (xy.size() % 2 != 0) fail(where, "\"vertices\" holds an odd count of coordinates");
  // Equal lengths let the loop at the end index both lists with the same i.
  if (uv.size() != xy.size())
    fail(where, "\"verticesUV\" holds " + std::to_string(uv.size()) + " numbers for " + std::to_string(xy.size()));
  const size_t count = xy.size() / 2;
  // Must come before the triangles are read, since their numbers are stored in 16 bits.
  if (count > std::numeric_limits<uint16_t>::max()) fail(where, "too many vertices");
  out.triangles = vertexNumbers(need(frame, "triangles", "string", where).child_value(), count, where);

  const float w = static_cast<float>(out.textureWidth), h = static_cast<float>(out.textureHeight);
  for (size_t i = 0; i < count; ++i) {
    out.vertices.push_back({xy[2 * i], xy[2 * i + 1]});
    // Pixels become fractions of the texture: 128 across a width of 512 gives 0.25. The sizes were
    // checked to be above zero, so the division is sound.
    out.uvs.push_back({uv[2 * i] / w, uv[2 * i + 1] / h});
  }
  return out;
}

// The parent is first touched by newMesh at the end, after everything that can throw over the
// sheet.
eng::MeshPtr load(eng::ParentRef parent, const std::string& folder, const std::string& sheetPath,
                  const std::string& frameName, float x, float y) {
  auto text = eng::files().read(sheetPath, eng::Folder::Resource);
  if (!text) fail(sheetPath, "cannot be read");
  MeshSheetFrame frame = readFrame(*text, frameName, sheetPath);

  eng::Bounds box;
  for (const auto& p : frame.vertices) box.add(p);
  // Shifts the vertices so that the box's middle is the mesh's origin: x from 10 to 30 has its
  // centre at 20 and becomes -10 to 10. readFrame guarantees at least one vertex.
  const eng::Vec2 centre{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2};
  eng::MeshData data;
  for (const auto& p : frame.vertices) data.vertices.push_back({p.x - centre.x, p.y - centre.y});
  data.uvs = std::move(frame.uvs);
  data.indices = std::move(frame.triangles);
  // Joined without a separator, so the folder must bring its own trailing slash.
  data.texture = folder + frame.textureFileName;
  data.x = x;
  data.y = y;
  return eng::newMesh(parent, data);
}

}  // namespace MeshSprite

}  // namespace tiptoe
