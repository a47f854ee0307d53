/*
 * Builds a SkeletonData from skeleton JSON. readFile loads the text and hands it to readText,
 * which parses it and runs one Reader over the tree. The Reader appends straight into the shared
 * data in a fixed order (bones, slots, skins, events, animations), because later steps resolve
 * names against what earlier ones stored. Linked meshes wait in a list until all skins are in. A
 * failed check throws SkeletalError, and the half-filled data goes away with its shared_ptr, so
 * the caller never receives it.
 */
#include "skeletal/SkeletonJson.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "files/Json.h"
#include "skeletal/Animation.h"
#include "skeletal/SkeletalError.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// State for one load. The atlas and data pointers are borrowed from readText, which keeps both
// alive while the Reader runs. Member functions share the data under construction, so they depend
// on the call order in read().
struct Reader {
  std::string file;
  float scale = 1;
  Atlas* atlas = nullptr;
  SkeletonData* data = nullptr;
  bool warnedConstraints = false;
  // A linked mesh whose parent is still to be found. The raw mesh pointer stays good because the
  // skin that receives the attachment owns it by shared_ptr.
  struct PendingLink {
    MeshAttachment* mesh;
    std::string skin, parent;
    int slot;
  };
  std::vector<PendingLink> links;

  [[noreturn]] void fail(const std::string& what) const { throw SkeletalError(file + ": " + what); }

  // A missing key and an explicit null both give the default; a value of another type fails the
  // load rather than being converted.
  float num(const Json& j, const char* key, float def) const {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_number()) fail(std::string("\"") + key + "\" is not a number");
    return it->get<float>();
  }
  // A whole number, checked against [lo, hi] before it is converted, so that a value past the
  // range (or past what an int holds) fails the load instead of wrapping round.
  long long whole(const Json& j, const char* key, long long def, long long lo, long long hi,
                  const std::string& what) const {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_number()) fail(std::string("\"") + key + "\" is not a number");
    double d = it->get<double>();
    if (!std::isfinite(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi))
      fail(what + ": \"" + key + "\" out of range");
    // The cast drops the fraction after the range check: 2.9 becomes 2, while -0.5 against a lower
    // bound of 0 has already failed.
    return static_cast<long long>(d);
  }
  // Guards a float that is about to be cast to an integer, such as a count or bone index mixed
  // into a vertex list. NaN and infinity never fit, and a fraction does: 2.5 passes for 1 to 10
  // and the caller's cast makes it 2.
  static bool fits(float f, long long lo, long long hi) {
    return std::isfinite(f) && f >= static_cast<float>(lo) && f <= static_cast<float>(hi);
  }
  std::string str(const Json& j, const char* key, const std::string& def = "") const {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (!it->is_string()) fail(std::string("\"") + key + "\" is not a string");
    return it->get<std::string>();
  }
  // Takes rrggbbaa or rrggbb; six digits mean alpha 1, and a missing key means opaque white. Each
  // pair is divided by 255, so "80" becomes 128 / 255, about 0.5.
  Color color(const Json& j, const char* key) const {
    std::string s = str(j, key, "ffffffff");
    if (s.size() != 8 && s.size() != 6) fail("bad colour \"" + s + "\"");
    auto part = [&](size_t i) {
      try {
        return std::stoi(s.substr(i * 2, 2), nullptr, 16) / 255.f;
      } catch (const std::exception&) {
        fail("bad colour \"" + s + "\"");
      }
    };
    return {part(0), part(1), part(2), s.size() == 8 ? part(3) : 1.f};
  }
  // A missing key gives an empty list, but unlike in num() a null fails, as it is not an array.
  // mul lets positions be scaled while they are read.
  std::vector<float> floats(const Json& j, const char* key, float mul = 1) const {
    std::vector<float> out;
    auto it = j.find(key);
    if (it == j.end()) return out;
    if (!it->is_array()) fail(std::string("\"") + key + "\" is not a list");
    out.reserve(it->size());
    for (const auto& v : *it) {
      if (!v.is_number()) fail(std::string("\"") + key + "\" holds a non-number");
      out.push_back(v.get<float>() * mul);
    }
    return out;
  }
  const Json& arrayOf(const Json& j, const char* key) const {
    // Static, so that the reference returned for a missing key outlives the call. objectOf does
    // the same.
    static const Json empty = Json::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) fail(std::string("\"") + key + "\" is not a list");
    return *it;
  }
  const Json& objectOf(const Json& j, const char* key) const {
    static const Json empty = Json::object();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_object()) fail(std::string("\"") + key + "\" is not an object");
    return *it;
  }

  // Every bone after the first must name a parent that comes earlier in the list. This keeps
  // data->bones in parent-before-child order, so one forward pass can handle each parent before
  // its children.
  void bones(const Json& root) {
    for (const auto& b : arrayOf(root, "bones")) {
      BoneData bd;
      bd.index = static_cast<int>(data->bones.size());
      bd.name = str(b, "name");
      if (bd.name.empty()) fail("bone without a name");
      std::string parent = str(b, "parent");
      if (!parent.empty()) {
        // The bone itself is not in the list yet, so one that names itself as parent fails here
        // too.
        bd.parent = data->boneIndex(parent);
        if (bd.parent < 0) fail("bone \"" + bd.name + "\": parent \"" + parent + "\" not found before it");
      } else if (!data->bones.empty()) {
        fail("bone \"" + bd.name + "\" has no parent (only the first bone may be the root)");
      }
      // Lengths and positions take the load scale; angles, shear and scale factors have no length
      // in them and stay as written.
      bd.length = num(b, "length", 0) * scale;
      bd.x = num(b, "x", 0) * scale;
      bd.y = num(b, "y", 0) * scale;
      bd.rotation = num(b, "rotation", 0);
      bd.scaleX = num(b, "scaleX", 1);
      bd.scaleY = num(b, "scaleY", 1);
      bd.shearX = num(b, "shearX", 0);
      bd.shearY = num(b, "shearY", 0);
      std::string mode = str(b, "transform", "normal");
      if (mode == "normal") bd.mode = BoneTransformMode::Normal;
      else if (mode == "onlyTranslation") bd.mode = BoneTransformMode::OnlyTranslation;
      else if (mode == "noRotationOrReflection") bd.mode = BoneTransformMode::NoRotationOrReflection;
      else if (mode == "noScale") bd.mode = BoneTransformMode::NoScale;
      else if (mode == "noScaleOrReflection") bd.mode = BoneTransformMode::NoScaleOrReflection;
      else fail("bone \"" + bd.name + "\": unknown transform \"" + mode + "\"");
      data->bones.push_back(bd);
    }
    if (data->bones.empty()) fail("no bones");
  }

  // List order gives the slot indices, and the draw order keys in animation() are worked out
  // against that order. Bones must be loaded by now.
  void slots(const Json& root) {
    for (const auto& s : arrayOf(root, "slots")) {
      SlotData sd;
      sd.index = static_cast<int>(data->slots.size());
      sd.name = str(s, "name");
      std::string bone = str(s, "bone");
      sd.bone = data->boneIndex(bone);
      if (sd.bone < 0) fail("slot \"" + sd.name + "\": bone \"" + bone + "\" not found");
      sd.color = color(s, "color");
      // Kept as a name and not checked here, since the skins that hold the attachments are read
      // later.
      sd.attachmentName = str(s, "attachment");
      std::string blend = str(s, "blend", "normal");
      if (blend == "normal") sd.blend = BlendMode::Normal;
      else if (blend == "additive") sd.blend = BlendMode::Add;
      else if (blend == "multiply") sd.blend = BlendMode::Multiply;
      else if (blend == "screen") sd.blend = BlendMode::Screen;
      else fail("slot \"" + sd.name + "\": unknown blend \"" + blend + "\"");
      data->slots.push_back(sd);
    }
  }

  // A reader without an atlas fails just like a missing region, so the result is never null. The
  // region belongs to the atlas, which SkeletonData holds on to; the page texture goes out through
  // tex.
  const AtlasRegion* region(const std::string& path, const std::string& what, TexturePtr& tex) const {
    const AtlasRegion* r = atlas ? atlas->findRegion(path) : nullptr;
    if (!r) fail(what + ": region \"" + path + "\" not in the atlas");
    tex = atlas->page(r->page).texture;
    return r;
  }

  // Handles both vertex layouts. A list as long as the uvs is plain x, y pairs. Otherwise each
  // vertex is a count n followed by n groups of bone, x, y, weight. As n is at least 1, that takes
  // 5 or more floats per vertex against 2 uvs, so a valid weighted list cannot be mistaken for a
  // plain one.
  void meshGeometry(MeshAttachment& m, const Json& j, const std::string& what) {
    m.regionUVs = floats(j, "uvs");
    if (m.regionUVs.size() % 2) fail(what + ": odd number of uvs");
    m.vertexCount = static_cast<int>(m.regionUVs.size() / 2);
    // Triangle indices are stored as uint16_t, so the count is capped before they are narrowed;
    // the largest index accepted is then 65534.
    if (m.vertexCount > 65535) fail(what + ": too many vertices");
    for (const auto& t : arrayOf(j, "triangles")) {
      if (!t.is_number_integer() || t.get<long>() < 0 || t.get<long>() >= m.vertexCount) fail(what + ": bad triangle index");
      m.triangles.push_back(static_cast<uint16_t>(t.get<long>()));
    }
    if (m.triangles.size() % 3) fail(what + ": triangle list not a multiple of 3");
    // Read without the scale, because in the weighted layout the same list also holds counts, bone
    // indices and weights, which must not be multiplied.
    std::vector<float> v = floats(j, "vertices");
    if (v.size() == m.regionUVs.size()) {
      for (float& f : v) f *= scale;
      m.vertices = std::move(v);
    } else {
      size_t i = 0;
      // Splits each vertex over two arrays. One with two influences uses 1 + 2 * 4 = 9 floats and
      // adds 3 ints to bones (the count and two indices) and 6 floats to vertices. deformLength()
      // relies on those 3 floats per influence: 6 / 3 * 2 = 4.
      for (int vi = 0; vi < m.vertexCount; ++vi) {
        if (i >= v.size()) fail(what + ": weighted vertices end early");
        if (!fits(v[i], 1, static_cast<long long>(v.size()))) fail(what + ": bad weighted vertex");
        int n = static_cast<int>(v[i++]);
        // i is already past the count here, so this proves that all n groups lie inside the list
        // before the loop reads them without further length checks.
        if (static_cast<size_t>(n) * 4 > v.size() - i) fail(what + ": bad weighted vertex");
        m.bones.push_back(n);
        for (int k = 0; k < n; ++k) {
          if (!fits(v[i], 0, static_cast<long long>(data->bones.size()) - 1)) fail(what + ": bad bone index in weights");
          int bone = static_cast<int>(v[i]);
          m.bones.push_back(bone);
          m.vertices.push_back(v[i + 1] * scale);
          m.vertices.push_back(v[i + 2] * scale);
          m.vertices.push_back(v[i + 3]);
          i += 4;
        }
      }
      if (i != v.size()) fail(what + ": extra weighted vertex data");
    }
    m.hullLength = static_cast<int>(whole(j, "hull", 0, 0, 2LL * m.vertexCount, what));
  }

  // Names fall back in steps: path to name, name to the key in the skin. With key "head", name
  // "head-big" and no path, region "head-big" is looked up, yet the attachment is still stored and
  // named as "head".
  std::shared_ptr<Attachment> attachment(const Json& j, const std::string& key, int slot, const std::string& skin) {
    std::string name = str(j, "name", key);
    std::string path = str(j, "path", name);
    std::string type = str(j, "type", "region");
    std::string what = "attachment \"" + key + "\" of slot \"" + data->slots[static_cast<size_t>(slot)].name + "\"";
    if (type == "region") {
      auto r = std::make_shared<RegionAttachment>();
      r->name = key;
      r->path = path;
      r->x = num(j, "x", 0) * scale;
      r->y = num(j, "y", 0) * scale;
      r->scaleX = num(j, "scaleX", 1);
      r->scaleY = num(j, "scaleY", 1);
      r->rotation = num(j, "rotation", 0);
      r->width = num(j, "width", 32) * scale;
      r->height = num(j, "height", 32) * scale;
      r->color = color(j, "color");
      r->region = region(path, what, r->texture);
      // Has to come last: it reads the scaled placement, the size and the region set above.
      r->updateOffsets();
      return r;
    }
    if (type == "mesh" || type == "linkedmesh") {
      auto m = std::make_shared<MeshAttachment>();
      m->name = key;
      m->path = path;
      m->color = color(j, "color");
      m->width = num(j, "width", 0) * scale;
      m->height = num(j, "height", 0) * scale;
      m->region = region(path, what, m->texture);
      if (type == "mesh") {
        meshGeometry(*m, j, what);
        m->updateUVs();
      } else {
        auto it = j.find("deform");
        // On unless the file holds a boolean false; a missing or non-boolean value leaves it on.
        m->inheritDeform = it == j.end() || !it->is_boolean() || it->get<bool>();
        // The parent may sit in a skin or entry not read yet, so the geometry is filled in at the
        // end of skins().
        links.push_back({m.get(), str(j, "skin", "default"), str(j, "parent"), slot});
        if (links.back().parent.empty()) fail(what + ": linked mesh without a parent");
      }
      return m;
    }
    if (!warnedConstraints) log(file + ": attachments of type \"" + type + "\" are not drawn");
    (void)skin;
    // Null makes skinAttachments leave the entry out while loading goes on. A linked mesh or
    // deform key that names it later fails, because the skin has nothing under that key.
    return nullptr;
  }

  void skinAttachments(Skin& skin, const Json& slotsObj) {
    for (auto it = slotsObj.begin(); it != slotsObj.end(); ++it) {
      int slot = data->slotIndex(it.key());
      if (slot < 0) fail("skin \"" + skin.name + "\": slot \"" + it.key() + "\" not found");
      if (!it->is_object()) fail("skin \"" + skin.name + "\": slot entry is not an object");
      for (auto a = it->begin(); a != it->end(); ++a) {
        if (!a->is_object()) fail("skin \"" + skin.name + "\": attachment entry is not an object");
        if (auto att = attachment(*a, a.key(), slot, skin.name)) skin.set(slot, a.key(), std::move(att));
      }
    }
  }

  // Accepts two layouts: a list of objects with "name" and "attachments", or an object that maps
  // each skin name straight to its slots. In the second, skins come out sorted by name, as
  // nlohmann::json keeps object keys in a sorted map.
  void skins(const Json& root) {
    auto it = root.find("skins");
    if (it == root.end()) return;
    if (it->is_array()) {
      for (const auto& s : *it) {
        auto skin = std::make_unique<Skin>();
        skin->name = str(s, "name");
        skinAttachments(*skin, objectOf(s, "attachments"));
        data->skins.push_back(std::move(skin));
      }
    } else if (it->is_object()) {
      for (auto s = it->begin(); s != it->end(); ++s) {
        auto skin = std::make_unique<Skin>();
        skin->name = s.key();
        skinAttachments(*skin, *s);
        data->skins.push_back(std::move(skin));
      }
    } else {
      fail("\"skins\" is neither a list nor an object");
    }
    // Runs after all skins are stored, so a link can point to a skin that comes later in the file.
    // The parent is looked up in the link's own slot and must be a mesh.
    for (const auto& l : links) {
      Skin* skin = data->findSkin(l.skin);
      if (!skin) fail("linked mesh: skin \"" + l.skin + "\" not found");
      Attachment* p = skin->get(l.slot, l.parent);
      if (!p || p->type != AttachmentType::Mesh) fail("linked mesh: parent mesh \"" + l.parent + "\" not found");
      auto* parent = static_cast<MeshAttachment*>(p);
      if (parent->parentMesh) parent = const_cast<MeshAttachment*>(parent->parentMesh);
      l.mesh->parentMesh = parent;
      // The uvs are copied so that updateUVs can map them into this mesh's own region, which may
      // differ from the parent's. Triangles, vertices and bones are not copied; parentMesh leads
      // to them.
      l.mesh->regionUVs = parent->regionUVs;
      l.mesh->vertexCount = parent->vertexCount;
      l.mesh->updateUVs();
    }
  }

  // The declared values serve as defaults for the event keys in animations. Events are stored in
  // name order, not file order, for the same sorted-map reason as skins.
  void events(const Json& root) {
    const Json& ev = objectOf(root, "events");
    for (auto it = ev.begin(); it != ev.end(); ++it) {
      EventData e;
      e.name = it.key();
      e.intValue = static_cast<int>(whole(*it, "int", 0, INT32_MIN, INT32_MAX, "event \"" + it.key() + "\""));
      e.floatValue = num(*it, "float", 0);
      e.stringValue = str(*it, "string");
      data->events.push_back(e);
    }
  }

  // Reads the forms a curve can take: "stepped", a number with its partners in c2, c3 and c4
  // (defaults 0, 1, 1), or a list of four. A missing or null curve, or another string, leaves the
  // default Curve.
  Curve curve(const Json& key) const {
    Curve c;
    auto it = key.find("curve");
    if (it == key.end() || it->is_null()) return c;
    if (it->is_string()) {
      if (*it == "stepped") c.kind = Curve::Stepped;
      return c;
    }
    if (it->is_number()) {
      c.kind = Curve::Bezier;
      c.cx1 = it->get<float>();
      c.cy1 = num(key, "c2", 0);
      c.cx2 = num(key, "c3", 1);
      c.cy2 = num(key, "c4", 1);
    } else if (it->is_array() && it->size() == 4) {
      c.kind = Curve::Bezier;
      c.cx1 = (*it)[0].get<float>();
      c.cy1 = (*it)[1].get<float>();
      c.cx2 = (*it)[2].get<float>();
      c.cy2 = (*it)[3].get<float>();
    } else {
      fail("bad curve");
    }
    // With both x handles within 0..1 the curve never runs backwards in time, so each moment has
    // one value. The y handles stay free, which lets a curve overshoot.
    c.cx1 = std::clamp(c.cx1, 0.f, 1.f);
    c.cx2 = std::clamp(c.cx2, 0.f, 1.f);
    return c;
  }

  // Adds one time and one curve together, and the caller then adds the key's value, so the arrays
  // of a timeline stay in step by index. Equal times are allowed, but a smaller one fails; a
  // missing time counts as 0, so it fails after a key at 0.5.
  template <class T>
  void keyTimes(T& tl, const Json& key) {
    float t = num(key, "time", 0);
    if (!tl.times.empty() && t < tl.times.back()) fail("keys out of time order");
    tl.times.push_back(t);
    tl.curves.push_back(curve(key));
  }

  // Turns one animation into timelines and event keys. Names are resolved to indices or pointers
  // here, so a bad one stops the load instead of showing up in play. Timelines without keys are
  // dropped.
  void animation(const std::string& name, const Json& a) {
    auto anim = std::make_unique<Animation>();
    anim->name = name;
    const Json& boneMap = objectOf(a, "bones");
    for (auto b = boneMap.begin(); b != boneMap.end(); ++b) {
      int bone = data->boneIndex(b.key());
      if (bone < 0) fail("animation \"" + name + "\": bone \"" + b.key() + "\" not found");
      for (auto t = b->begin(); t != b->end(); ++t) {
        const std::string& type = t.key();
        TimelineKind kind;
        // Defaults for x and y: a scale key that leaves one out means 1, the others mean 0. Only
        // translate values are lengths, so only they take the load scale.
        float def = 0, mul = 1;
        if (type == "rotate") kind = TimelineKind::Rotate;
        else if (type == "translate") { kind = TimelineKind::Translate; mul = scale; }
        else if (type == "scale") { kind = TimelineKind::Scale; def = 1; }
        else if (type == "shear") kind = TimelineKind::Shear;
        else fail("animation \"" + name + "\": unknown bone timeline \"" + type + "\"");
        auto tl = std::make_unique<BoneTimeline>(kind, bone);
        for (const auto& key : *t) {
          keyTimes(*tl, key);
          // Rotate stores one float per key, the other kinds two, so the stride of values depends
          // on the kind. The angle may be under "angle" or "value".
          if (kind == TimelineKind::Rotate) {
            tl->values.push_back(num(key, key.contains("angle") ? "angle" : "value", 0));
          } else {
            tl->values.push_back(num(key, "x", def) * mul);
            tl->values.push_back(num(key, "y", def) * mul);
          }
        }
        if (!tl->times.empty()) anim->timelines.push_back(std::move(tl));
      }
    }
    const Json& slotMap = objectOf(a, "slots");
    for (auto s = slotMap.begin(); s != slotMap.end(); ++s) {
      int slot = data->slotIndex(s.key());
      if (slot < 0) fail("animation \"" + name + "\": slot \"" + s.key() + "\" not found");
      for (auto t = s->begin(); t != s->end(); ++t) {
        if (t.key() == "attachment") {
          auto tl = std::make_unique<AttachmentTimeline>(slot);
          for (const auto& key : *t) {
            keyTimes(*tl, key);
            // Names cannot be blended, so whatever curve the key carries is overridden.
            tl->curves.back().kind = Curve::Stepped;
            tl->names.push_back(str(key, "name"));
          }
          if (!tl->times.empty()) anim->timelines.push_back(std::move(tl));
        } else if (t.key() == "color" || t.key() == "twoColor") {
          // A twoColor key contributes just its "light" colour; its other colour data is not read.
          const char* field = t.key() == "color" ? "color" : "light";
          auto tl = std::make_unique<ColorTimeline>(slot);
          for (const auto& key : *t) {
            keyTimes(*tl, key);
            tl->values.push_back(color(key, field));
          }
          if (!tl->times.empty()) anim->timelines.push_back(std::move(tl));
        } else {
          fail("animation \"" + name + "\": unknown slot timeline \"" + t.key() + "\"");
        }
      }
    }
    // Deform keys are nested as skin, slot, mesh, under "deform" or else "ffd". The meshes must be
    // complete by now, since their float count sets the size of each key.
    const Json* deform = a.contains("deform") ? &a["deform"] : (a.contains("ffd") ? &a["ffd"] : nullptr);
    if (deform && deform->is_object()) {
      for (auto sk = deform->begin(); sk != deform->end(); ++sk) {
        Skin* skin = data->findSkin(sk.key());
        if (!skin) fail("animation \"" + name + "\": deform skin \"" + sk.key() + "\" not found");
        for (auto s = sk->begin(); s != sk->end(); ++s) {
          int slot = data->slotIndex(s.key());
          if (slot < 0) fail("animation \"" + name + "\": deform slot \"" + s.key() + "\" not found");
          for (auto m = s->begin(); m != s->end(); ++m) {
            Attachment* att = skin->get(slot, m.key());
            if (!att || att->type != AttachmentType::Mesh) fail("animation \"" + name + "\": deform mesh \"" + m.key() + "\" not found");
            auto* mesh = static_cast<MeshAttachment*>(att);
            int len = mesh->deformLength();
            auto tl = std::make_unique<DeformTimeline>(slot, mesh);
            for (const auto& key : *m) {
              keyTimes(*tl, key);
              // Each key is widened to the full length, with zeros where the file gives nothing.
              // For len 8, offset 2 and three values a, b, c the result is 0, 0, a, b, c, 0, 0, 0.
              // A key without vertices is all zeros.
              std::vector<float> off(static_cast<size_t>(len), 0.f);
              std::vector<float> v = floats(key, "vertices", scale);
              const std::string where = "animation \"" + name + "\": deform key";
              // The offset is held within 0..len first, so that len - start in the next check
              // cannot wrap below zero.
              auto start = static_cast<size_t>(whole(key, "offset", 0, 0, len, where));
              if (v.size() > static_cast<size_t>(len) - start) fail(where + " too long");
              std::copy(v.begin(), v.end(), off.begin() + static_cast<std::ptrdiff_t>(start));
              tl->offsets.push_back(std::move(off));
            }
            if (!tl->times.empty()) anim->timelines.push_back(std::move(tl));
          }
        }
      }
    }
    const Json* order = a.contains("drawOrder") ? &a["drawOrder"] : (a.contains("draworder") ? &a["draworder"] : nullptr);
    if (order) {
      if (!order->is_array()) fail("animation \"" + name + "\": drawOrder is not a list");
      auto tl = std::make_unique<DrawOrderTimeline>();
      int n = static_cast<int>(data->slots.size());
      for (const auto& key : *order) {
        keyTimes(*tl, key);
        tl->curves.back().kind = Curve::Stepped;
        std::vector<int> result;
        const Json& offsets = arrayOf(key, "offsets");
        // Moved slots go to their new places and the rest fill the gaps in their old order. With 4
        // slots and slot 1 moved by 2, result[3] = 1 and unchanged is 0, 2, 3, which gives 0, 2,
        // 3, 1. A key without offsets keeps an empty list, not a written-out 0, 1, 2, 3.
        if (!offsets.empty()) {
          result.assign(static_cast<size_t>(n), -1);
          std::vector<int> unchanged;
          int original = 0;
          for (const auto& o : offsets) {
            int slot = data->slotIndex(str(o, "slot"));
            // Entries must come in rising slot order, because original only moves forward; a
            // repeated slot fails here as well.
            if (slot < 0 || slot < original) fail("animation \"" + name + "\": bad draw order slot");
            while (original != slot) unchanged.push_back(original++);
            long long to = original + whole(o, "offset", 0, -n, n, "animation \"" + name + "\": draw order");
            if (to < 0 || to >= n || result[static_cast<size_t>(to)] != -1) fail("animation \"" + name + "\": bad draw order offset");
            result[static_cast<size_t>(to)] = original++;
          }
          while (original < n) unchanged.push_back(original++);
          // Filling from the top while taking from the back of unchanged keeps the unmoved slots
          // in their relative order.
          for (int i = n - 1; i >= 0; --i)
            if (result[static_cast<size_t>(i)] == -1) {
              if (unchanged.empty()) fail("animation \"" + name + "\": bad draw order");
              result[static_cast<size_t>(i)] = unchanged.back();
              unchanged.pop_back();
            }
        }
        tl->orders.push_back(std::move(result));
      }
      if (!tl->times.empty()) anim->timelines.push_back(std::move(tl));
    }
    for (const auto& key : arrayOf(a, "events")) {
      EventKey ek;
      ek.time = num(key, "time", 0);
      std::string en = str(key, "name");
      // Points into data->events, so that list must be complete before animations are read and
      // must not grow afterwards. Values a key leaves out come from the declaration.
      ek.data = data->findEvent(en);
      if (!ek.data) fail("animation \"" + name + "\": event \"" + en + "\" not declared");
      ek.intValue = static_cast<int>(whole(key, "int", ek.data->intValue, INT32_MIN, INT32_MAX, "animation \"" + name + "\": event key"));
      ek.floatValue = num(key, "float", ek.data->floatValue);
      ek.stringValue = str(key, "string", ek.data->stringValue);
      anim->events.push_back(ek);
    }
    for (const char* skipped : {"ik", "transform", "path"})
      if (a.contains(skipped) && !warnedConstraints) {
        warnedConstraints = true;
        log(file + ": constraint timelines are not played");
      }
    anim->finish();
    data->animations.push_back(std::move(anim));
  }

  // The order of the calls matters: slots look up bones, skins look up slots and check weights
  // against the bone count, and animations look up all of these and the events.
  void read(const Json& root) {
    if (!root.is_object()) fail("not a JSON object");
    if (root.contains("skeleton") && root["skeleton"].is_object()) {
      const Json& s = root["skeleton"];
      data->version = str(s, "spine");
      data->width = num(s, "width", 0) * scale;
      data->height = num(s, "height", 0) * scale;
    }
    bones(root);
    slots(root);
    for (const char* c : {"ik", "transform", "path"})
      if (root.contains(c) && !root[c].empty() && !warnedConstraints) {
        warnedConstraints = true;
        log(file + ": constraints are not supported and are ignored");
      }
    skins(root);
    events(root);
    const Json& anims = objectOf(root, "animations");
    for (auto it = anims.begin(); it != anims.end(); ++it) {
      if (!it->is_object()) fail("animation \"" + it.key() + "\" is not an object");
      animation(it.key(), *it);
    }
  }
};

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::readText(const std::string& json, const std::string& name) {
  auto data = std::make_shared<SkeletonData>();
  data->name = name;
  // Attachments keep plain pointers to atlas regions, so the data shares ownership of the atlas to
  // keep them valid after the loader is gone.
  data->atlas = atlas_;
  Reader r;
  r.file = name;
  r.scale = scale;
  r.atlas = atlas_.get();
  r.data = data.get();
  Json root;
  // Measured on the raw text, before the parser builds a tree from it.
  if (!jsonDepthWithin(json, kMaxJsonDepth)) throw SkeletalError(name + ": malformed JSON: nested too deep");
  try {
    root = Json::parse(json);
  } catch (const Json::exception& ex) {
    throw SkeletalError(name + ": malformed JSON: " + ex.what());
  }
  // Catches type errors that the library raises while values are read, such as a string inside a
  // curve list, and rethrows them as SkeletalError with the file name. Errors from fail() pass
  // through unchanged.
  try {
    r.read(root);
  } catch (const Json::exception& ex) {
    throw SkeletalError(name + ": " + ex.what());
  }
  return data;
}

// The part after the last slash becomes the data's name and the prefix of error messages:
// "a/hero.json" gives "hero.json". Errors from opening the file carry the full path instead.
std::shared_ptr<SkeletonData> SkeletonJson::readFile(const std::string& path) {
  std::string name = path;
  size_t slash = name.find_last_of('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  return readText(readSkeletalFile(path), name);
}

}  // namespace eng
