/*
 * Finds the one manager that the static methods share, and announces each language set through it.
 */
#include "core/localization/localization_manager.h"

#include "core/context/qv_project_context.h"
#include "engine/assets/fields.h"

namespace Quorvil {

REGISTER_TYPE(LocalizationManager);

LocalizationManager& LocalizationManager::Instance() {
    static Ref<LocalizationManager> instance;
    if (!instance) instance = QVProjectContext::Resolve<LocalizationManager>();
    if (!instance) instance = &Assets::Load<LocalizationManager>(Path);
    return *instance;
}

void LocalizationManager::SetCurrentLanguage(Language language) {
    // Stored before the signal is raised, because listeners such as `LocalizeText::Refresh` ignore
    // the argument and read `CurrentLanguage`.
    Instance()._current = language;
    LanguageChanged().Emit(language);
}

void LocalizationManager::Describe(Fields& fields) {
    // Data without the list keeps English and Russian.
    fields.Optional("Languages", _languages).NotEmpty();
}

}  // namespace Quorvil
