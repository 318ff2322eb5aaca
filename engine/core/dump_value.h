// One value of the automation protocol's state dump, a JSON value. The game makes its parts of
// the dump with these and the protocol reads them out as the JSON library's values, so that no
// game file has to read that library's header, the costliest there is to compile.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class DumpValue {
 public:
  DumpValue();  // null
  DumpValue(bool value);  // NOLINT: the dump's values convert as JSON's do
  DumpValue(int value);   // NOLINT
  DumpValue(float value);  // NOLINT
  DumpValue(std::string value);  // NOLINT
  DumpValue(const char* value);  // NOLINT: without it a text would turn into a bool
  DumpValue(DumpValue&&) noexcept;
  DumpValue& operator=(DumpValue&&) noexcept;
  ~DumpValue();

  static DumpValue list();    // []
  static DumpValue record();  // {}
  // Adds an item at the end of a list (null becomes a list).
  DumpValue& add(DumpValue item) &;
  DumpValue&& add(DumpValue item) &&;
  // Sets a field of a record (null becomes a record).
  DumpValue& set(const std::string& key, DumpValue value) &;
  DumpValue&& set(const std::string& key, DumpValue value) &&;
  // The value as the JSON library holds it; this one is left empty.
  nlohmann::json toJson() &&;

 private:
  std::unique_ptr<nlohmann::json> value_;
};

}  // namespace engine
