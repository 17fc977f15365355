// The one table of strings: object names, tags, store keys, texts and links. Everything the
// game shows or stores by name comes from here. It is kept in three parts so that a new text
// rebuilds only what shows texts: include the part you use.
#pragma once

#include "core/names.h"       // scenes, objects and tags
#include "core/store_keys.h"  // store keys, records and stored defaults
#include "core/texts.h"       // shown texts, links and advertising identifiers
