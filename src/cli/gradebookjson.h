#pragma once

#include "gradebook.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

// JSON whose numbers keep the single precision of the records, so 0.1f prints as 0.1.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// The whole gradebook; every record is an object keyed by its member names.
Json gradebookToJson(const Gradebook &gradebook);
