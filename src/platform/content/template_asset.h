#pragma once
// Template: a ready-made object tree from content/resources, parsed once and copied on
// every Instantiate.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct Template {
  std::string path;  // resource path, "Levels/Level 1"
  std::string file;  // file it came from, for error lines
  nlohmann::json root;
};

}  // namespace engine
