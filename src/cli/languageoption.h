#pragma once

#include <optional>
#include <string>
#include <vector>

// The --language option of quillane-cli: the language of the words its printouts, reports and
// graphs write. Without it they are English; the environment's language is never taken, as
// scripts read what the commands write.
namespace LanguageOption
{
// The languages with a translation of the printouts' words, English first.
inline const std::vector<std::string> languages = {"en", "de", "fr", "es"};

// Takes "--language VALUE" out of `words` (wherever it stands) and gives VALUE; nothing when
// the option is absent. Throws UsageError when the value is missing or the option is given
// twice.
std::optional<std::string> take(std::vector<std::string> &words);

// The language code of `given`, a code ("de") or a locale ("de_DE", "de_DE.UTF-8", "de-DE");
// throws UsageError for a language without a translation.
std::string languageOf(const std::string &given);
} // namespace LanguageOption
