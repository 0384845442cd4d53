#pragma once

namespace Quorvil {

/// Each supported one has its texts in "Texts/<name>".
enum class Language { English, Russian, German, Spanish, ChineseSimplified = 40, Unknown };

/// The language that the user's locale asks for.
Language SystemLanguage();

}  // namespace Quorvil
