// What a kit folder says about itself, in one constant record: the weapon number it fills, the
// name the weapon table gives that number, the template mounted on a fighter and the effect
// templates its abilities make. The build gathers the records of every kit folder into one
// table (see src/weapons/kits/gathered.h), so a new kit is a new folder and nothing else.
#pragma once

#include <span>

namespace hf {

class GameObject;

// An object template a kit authors: its engine name and the builder that makes it under `parent`.
struct TemplateDef {
  const char* name;
  GameObject* (*build)(GameObject* parent);
};

struct KitRecord {
  int number;        // weapon number, 1 to 48
  const char* name;  // the weapon table's name of that number
  TemplateDef kit;   // its root carries the controller (a WEAPON_CLASS)
  std::span<const TemplateDef> effects;
};

}  // namespace hf
