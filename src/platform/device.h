#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillo::platform {

enum class Language {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

/// The language of a locale name such as "pt_BR.UTF-8".
Language languageOfLocale(std::string_view locale);

/// The two capital letters of a locale name's region, or empty.
std::string regionOfLocale(std::string_view locale);

Language systemLanguage();

/// The player's region as two capital letters, or empty.
const std::string& region();

/// The system's name and release, such as "Linux 6.1.0 (x86_64)".
std::string operatingSystem();

/// Hands a web or mail address to the desktop. Returns whether something took it.
bool openUrl(const std::string& url);

using UrlOpener = std::function<bool(const std::string& url)>;

/// Sends the running platform's links to `opener` in place of the desktop.
void setUrlOpener(UrlOpener opener);

}  // namespace quillo::platform
