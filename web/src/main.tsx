import { CATALOGUES } from "./app/i18n/catalogues";
import { setupTranslations } from "./app/i18n/setup";
import { mountAppRoot } from "./app/AppRoot";

setupTranslations(CATALOGUES);
mountAppRoot();
