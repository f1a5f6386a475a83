import { cataloguesFor } from "./app/i18n/catalogues";
import { storedLanguage } from "./app/i18n/languages";
import { setupTranslations } from "./app/i18n/setup";
import { mountAppRoot } from "./app/AppRoot";

const language = storedLanguage();
void cataloguesFor(language).then((catalogues) => {
  setupTranslations(catalogues, language);
  mountAppRoot();
});
